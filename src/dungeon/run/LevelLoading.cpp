#include <algorithm>
#include <cmath>

#include "core/Actor.h"
#include "core/GameController.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/LevelGenerator.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/LevelFog.h"
#include "dungeon/run/TutorialLayouts.h"
#include "engine/base/Strings.h"
#include "engine/render/Plate.h"
#include "engine/render/Template.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "frontend/Platform.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "presentation/fog/FogManager.h"
#include "town/buildings/YulePresent.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/TextStyle.h"

namespace QuillonAdventures {
namespace {

constexpr int UsualSight = 4, TutorialSight = 3;

// A chance is a percentage, so an upgrade level beyond the shop's, which only a test or the console sets, stops at
// certainty rather than overflow.
constexpr double Certain = 100;

int ChestChance(const Actor& hero) {
    constexpr double PerUpgrade = 2.8;
    constexpr int WithJewel = 25;
    const double upgraded = std::clamp(std::ceil(Rules::GetUpgradeLevel("CHESTS") * PerUpgrade), -Certain, Certain);
    return static_cast<int>(upgraded) + (hero.HasPart("AccessorymodRumakkosJewel") ? WithJewel : 0);
}

int ShrineChance() {
    constexpr double PerUpgrade = 10;
    return static_cast<int>(std::clamp(Rules::GetUpgradeLevel("SHRINES") * PerUpgrade, -Certain, Certain));
}

bool IsPresentDue() {
    constexpr int PresentChance = 35;
    return Rules::IsMerryChristmas() && Rules::Chance(PresentChance) && !YulePresent::BuildPresentList(false).empty();
}

// The title is the hero's first delayed action: the keys wait until it starts to fade, and a command from the
// compass starts the fade at once before it moves the hero.
engine::Object ShowLevelTitle(const std::string& name, Actor& hero) {
    constexpr float HoldSeconds = 1.5f, FadeSeconds = 3, BehindTitle = 1;
    // Room for the ribbon's rim and tails around the words, and how far its rim reaches above them.
    constexpr Vector2 RibbonMargin{136, 30};
    constexpr float RimAbove = 6;
    const engine::Object title = AssetManager::MediumFontInstance();
    engine::Text& text = title.Require<engine::Text>();
    text.SetText(name);
    // The words hang from the middle of the screen, where the hero stands, so that the ribbon lies at the hero's feet
    // and not across the hero. Lettered like the other plates, it fades from cream, not into a dark smear.
    text.Anchor = engine::Anchor::TopCenter;
    text.Outlined = text.Shadowed = false;
    text.SetColor(BrownText);
    const engine::Object ribbon = engine::Instantiate("Prefabs/LevelTitlePlate");
    ribbon.SetParent(title, {0, RimAbove, BehindTitle});
    auto& plate = ribbon.Require<engine::Plate>();
    plate.Anchor = engine::Anchor::TopCenter;
    plate.SetSize(text.Size() + RibbonMargin);
    title.SetPosition(engine::Camera::Interface().Owner().Position() + Vector3(0, 0, 100));
    title.SetDrawn(true);
    if (Rules::IsSmallFormFactor()) title.SetLocalScale({1.5f, 1.5f, 1});
    hero.PlayOneoffSound("StringStab");
    hero.After(HoldSeconds,
               [title] { engine::Tween::FadeTo(title, 0, FadeSeconds, {.Easing = engine::Ease::Linear}); });
    return title;
}

}  // namespace

// A level that cannot be built ends the run, rather than leave the loading screen up for ever.
engine::Routine AdventureController::LoadMap(std::string newDungeon, int newLevel) {
    Log::Info("Loading {} level {}", newDungeon, newLevel);
    MetricsManager::LogEvent(fmt::format("View:LoadMap:{}:{}", newDungeon, newLevel));
    Log::Info("Loading: {} Level {}", newDungeon, newLevel);
    CurrentDungeon_ = newDungeon;
    CurrentLevel_ = newLevel;
    try {
        DiscardLevel();
        co_yield engine::NextFrame;

        GenerateMap();
        for (engine::Routine cells = CurrentMap->Create(); cells.Step();) co_yield engine::NextFrame;

        PopulateLevel();
        BeginLevel();
    } catch (const std::exception& error) {
        Abandon(error.what());
    }
}

void AdventureController::DiscardLevel() {
    Actor& hero = *Player();
    if (hero.CurrentCell()) hero.CurrentCell()->RemoveActor(hero);
    if (CurrentMap) CurrentMap->Destroy();
    hero.SetCurrentCell(nullptr);
    CurrentMap = nullptr;
    ActionQueue.clear();
}

void AdventureController::GenerateMap() {
    CurrentDungeonLevel = CurrentDungeonBlueprint().FindLevel(CurrentLevel_);
    if (!CurrentDungeonLevel) throw engine::Error("{} has no level {}", CurrentDungeon_, CurrentLevel_);
    Visibility = CurrentDungeonLevel->HasWord("Tutorial1Map") ? TutorialSight : UsualSight;
    CurrentMap = GenerateLevel(*CurrentDungeonLevel);
    if (!CurrentMap) {
        throw engine::Error("Horrifying NULL map: Data/Dungeons: {} level {} has the Builders \"{}\", which make none",
                            CurrentDungeon_, CurrentLevel_, CurrentDungeonLevel->Builders);
    }
}

void AdventureController::PopulateLevel() {
    const DungeonLevelBlueprint& level = *CurrentDungeonLevel;
    Actor& hero = *Player();
    if (level.HasWord("Tutorial1Map")) {
        LayOutFirstTutorial(*CurrentMap, hero);
    } else if (level.Builders == "Tutorial2Map") {
        LayOutSecondTutorial(*CurrentMap, hero);
    } else if (IsPresentDue()) {
        Log::Info("Present placed");
        Place("Present");
    }

    if (level.HasWord("HillsIslandMap")) {
        for (const MapRoom& island : CurrentMap->Rooms) Place("Frog", 1, &island);
    }
    for (const std::string& encounter : engine::SplitNonEmpty(level.Encounters, ',')) PlaceEncounter(encounter);
    if (!level.Jars.empty()) CurrentMap->AddJars(level.Jars);
    if (Rules::Chance(ChestChance(hero))) Place("Chest");
    if (Rules::Chance(ShrineChance())) Place("Shrine");

    if (!level.HasWord("PlayerPlaced") && !hero.CurrentCell()) PlacePlayer();
    if (!hero.CurrentCell()) throw engine::Error("The hero has no place on {} level {}", CurrentDungeon_, level.Level);
}

void AdventureController::BeginLevel() {
    Actor& hero = *Player();
    LayLevelFog(*CurrentMap);
    // Lamps shine from the start, and so do monsters that are already awake. The rest light up when seen.
    for (const Cell* cell : CurrentMap->AllCells()) {
        for (Actor* actor : cell->Actors) {
            if (!actor->HasPart("Brain")) FogManager::AddObject(*actor);
        }
    }
    for (Actor* actor : ActionQueue) FogManager::AddObject(*actor);
    AddActiveActor(hero, true);
    hero.pPhysics()->HurryWalk();
    if (GameController* game = GameController::CurrentController()) game->HeroLead = {};
    hero.CenterCamera();

    LevelText.Destroy();
    LevelText = ShowLevelTitle(CurrentDungeonLevel->Name, hero);
    SoundManager::PlayMusic(CurrentDungeonLevel->Music);
    FogManager::BeginLevel();
    DungeonView().UpdateMinimap();

    bStarted = true;
    SelectDefaultMelee();
    hero.UpdateShadow();
    hero.FireEvent("LevelStarted");
    hero.FireEvent("BeginTurn");
}

}  // namespace QuillonAdventures
