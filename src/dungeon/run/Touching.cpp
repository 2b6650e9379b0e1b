/*
 * Decides what happens when the hero touches a thing. TouchAsHero tries exits, stairs, bumpable
 * parcels and closed chests in that order; the first match acts and picks the Touch that is
 * returned, and a thing that matches nothing gives Passes. Doors and stairs do not change the map
 * here: they set bUsingDoor or bLoadNextMap on the controller, whose Update acts on them in a
 * later step. Chests and parcels are marked as used, so a second touch does not open them again.
 */
#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Movement.h"
#include "monsters/features/Chest.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/dungeon/ViewBlank.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickClassView.h"

namespace QuillonAdventures {
namespace {

constexpr std::string_view ChestBlueprints[] = {"Chest",         "BossChest",     "GoldChest",
                                                "GoldBossChest", "TutorialChest", "AccessoryChest"};

// Moves the hero onto the door's own cell. Once bUsingDoor is set, AdventureController::Update
// does nothing but WaitAtDoor, so no more turns are played while it stays set.
void LeaveThrough(Actor& hero, const Actor& door) {
    AdventureController& run = *AdventureController::Controller();
    hero.SetPosition(door.WorldPosition());
    door.CurrentCell()->AddActor(hero);
    run.bUsingDoor = true;
    ViewEffects::Doorway(hero);
}

void ShowOpen(const Actor& chest, std::string_view sprite) {
    SpriteManager::SetSprite(chest.GetSkeleton().BodyObject(), sprite);
}

// The boss's chest turns into the way out.
void OpenBossChest(Actor& chest) {
    AdventureController& run = *AdventureController::Controller();
    // Fetched before the chest is destroyed, since the exit door and the loot are both placed in
    // this cell afterwards.
    Cell& cell = *chest.CurrentCell();
    chest.Destroy();
    cell.AddActor("ExitDoor");
    if (Rules::WonDungeonWithClass(run.CurrentDungeon(), PickClassView::SelectedClass)) {
        run.SpawnLoot(cell, 10, "Boss");
    } else {
        run.SpawnLoot(cell, 0, "FirstTimeBoss");
    }
}

Touch OpenChest(Actor& chest, Chest& contents) {
    constexpr int GoldChestRolls = 3, PlainChestRolls = 6;
    AdventureController& run = *AdventureController::Controller();
    Cell& cell = *chest.CurrentCell();
    // Set before any loot is given: TouchAsHero looks at this flag and lets the hero pass a chest
    // that is already open.
    contents.Opened = true;

    // The gold chest is told by its blueprint and the rest by contents.Type, so the Type of a
    // GoldChest is not looked at.
    if (chest.Blueprint == "GoldChest") {
        ShowOpen(chest, "BaseItemAtlas1,GoldChestOpen");
        run.SpawnLoot(cell, GoldChestRolls, "GoldChest");
    } else if (contents.Type == "TutorialChest") {
        ShowOpen(chest, "BaseItemAtlas1,ChestOpen");
        Rules::UnlockItem("Pitchfork_Flaming");
        run.FlyItemToHero(cell, "Pitchfork_Flaming");
    } else if (contents.Type == "Accessories") {
        run.FlyItemToHero(cell, "Accessory_AlchemistsVial");
        // Unlike the other chests, this one does not block the step that opens it.
        return Touch::Passes;
    } else if (contents.Type == "Boss") {
        OpenBossChest(chest);
    } else {
        ShowOpen(chest, "BaseItemAtlas1,ChestOpen");
        // An Amount of 2 makes two separate SpawnLoot calls of 6 rolls each; with 0 the chest
        // opens and gives nothing.
        for (int i = 0; i < contents.Amount; ++i) run.SpawnLoot(cell, PlainChestRolls, contents.Type);
    }
    return Touch::Blocks;
}

void ThrowConfetti(const Cell& cell) {
    constexpr int Scraps = 30;
    for (int i = 0; i < Scraps; ++i) {
        const std::string scrap = fmt::format("ChristmasAtlas,confetti{}", Rules::Random(1, 3));
        const int angle = Rules::Random(0, 180), speed = Rules::Random(150, 400);
        const int spin = Rules::Random(-720, 720), pullBack = Rules::Random(650, 900);
        ParticleManager::AddProjectile(scrap, Colors::White, cell.Center + Vector3(0, 0, -300), angle, speed,
                                       {0, 200, 0}, {0, -300, 0}, 0.6f, spin, pullBack, 1);
    }
}

// A parcel springs open the first time that it is bumped, and is gone when its animation ends.
void Unwrap(Actor& parcel) {
    constexpr float ConfettiDelay = 0.45f;
    // The parcel is still there while its animation plays, so this mark, set below, keeps another
    // bump from starting it all again.
    if (parcel.HasProperty("_BumpedOpen")) return;
    parcel.FireEvent("BumpedOpen");
    parcel.SetLongProperty("_BumpedOpen", 1);
    if (parcel.HasTag("BumpOpenSound")) parcel.PlaySound(parcel.GetTag("BumpOpenSound"));
    if (Bone* picture = parcel.PlaySpriterTagAnimation("Animation_BumpOpen", [&parcel] { parcel.Destroy(); })) {
        picture->SetOffset(picture->Offset() + Vector3(1, 30, 0));
    }
    parcel.After(ConfettiDelay, [&parcel] { ThrowConfetti(*parcel.CurrentCell()); });
}

}  // namespace

Touch TouchAsHero(Actor& hero, Actor& thing) {
    AdventureController& run = *AdventureController::Controller();
    if (thing.Blueprint == "TutorialExitDoor") {
        run.Views->GetView<ViewBlank>()->FadeToBlack();
        LeaveThrough(hero, thing);
        return Touch::EndsMove;
    }
    if (thing.Blueprint == "ExitDoor") {
        DungeonFinishState& outcome = run.Views->GetView<DungeonCompleteView>()->bWon;
        // A run already marked Fled keeps that outcome even though the hero leaves by the exit
        // door.
        if (outcome != DungeonFinishState::Fled) outcome = DungeonFinishState::Won;
        LeaveThrough(hero, thing);
        return Touch::EndsMove;
    }
    if (thing.HasPart("Stairs")) {
        run.bLoadNextMap = true;
        hero.CenterCamera();
        return Touch::EndsMove;
    }
    if (thing.HasTag("Animation_BumpOpen")) {
        Unwrap(thing);
        return Touch::Blocks;
    }
    Chest* contents = thing.GetPart<Chest>();
    // A Chest part is not enough: the blueprint must be in ChestBlueprints too, or the thing is
    // passed like any other.
    const bool closedChest = contents && !contents->Opened && std::ranges::count(ChestBlueprints, thing.Blueprint) > 0;
    return closedChest ? OpenChest(thing, *contents) : Touch::Passes;
}

}  // namespace QuillonAdventures
