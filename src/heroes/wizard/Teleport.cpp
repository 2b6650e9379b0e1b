
/*
 * Moves the hero to a chosen cell in two stages. BeforeWait checks the target and starts a
 * half-second spin that shrinks the hero; when the time is up, the callback restores the picture,
 * checks everything again and only then calls Jump. Jump pays, moves the hero, swaps places with
 * whoever stood at the target, and from level 2 leaves a decoy. BeforeWait returns false on every
 * path, whether or not a jump follows.
 */
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/tween/Tween.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/wizard/ClassWizard.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

namespace {

constexpr float TeleportSeconds = 0.5f;
constexpr int DecoyLevel = 2;
constexpr int ShieldedDecoyLevel = 3;
constexpr int DecoyShieldTurns = 9999;
constexpr int DecoyShieldHits = 2;
constexpr int FarthestDecoy = 2;

AbilitySheet TeleportSheet() {
    const std::string teleports = "Teleports you to a chosen space.";
    const std::string replica = "Leaves behind a replica that attracts enemies, dies in one hit.";
    return {.Name = "Teleport",
            .ID = "UA_WZ_TE",
            .Sprite = "FarmerAbilityAtlas,icon_skill_teleport_highlight",
            .Description = "Press icon to use, then use arrows to select target space, then press center icon.",
            .StaminaCost = 1,
            .LevelLines = {"Teleport to any space you can see.", "Leave behind a replica that dies in one hit.",
                           "Leave behind a replica that dies in three hits."},
            .LevelTexts = {teleports, WithNextLevel(teleports, replica),
                           WithNextLevel(teleports + " " + replica,
                                         "Leaves behind a replica that attracts enemies, dies in two hits."),
                           teleports + " " + replica}};
}

bool CanTeleportTo(const Cell& cell) {
    const Actor* occupant = cell.CombatObject();
    // With the mantle an occupied cell will do, but only if the occupant has a size below 2, since
    // the swap puts it into the single cell that the hero leaves.
    return cell.IsWalkable() && (!occupant || (Hero::Wears("ArmormodEtherealMantle") && occupant->Size() < 2));
}

void LeaveDecoy(Cell& left, bool shielded) {
    // After a swap the displaced fighter stands in the cell just left, so the decoy goes to the
    // nearest free cell at most two away. If there is none, no decoy is made.
    Cell* cell = IsFreeCell(left) ? &left : NearestCell(left, FarthestDecoy, IsFreeCell);
    Actor* decoy = cell ? ActorFactory::CreateActor("WizardDecoy") : nullptr;
    if (!decoy) return;
    if (shielded) decoy->ApplyEffect<TemporaryShielded>(DecoyShieldTurns, DecoyShieldHits, 0.0f);
    decoy->GetSkeleton().ImageRemap = Hero::Self().GetSkeleton().ImageRemap;
    decoy->GetSkeleton().SetColorRemap({1, 1, 1, 0.9f});
    cell->AddActor(*decoy);
    decoy->SetHostile(false);
    decoy->SetVisible(true);
    decoy->After(0.1f, [decoy] { decoy->PlaySpriterAnimation("dararazoz/idle"); });
    Flourish::SmokePuff(left);
}

}  // namespace

ClassWizardTeleport::ClassWizardTeleport() : BaseCellTargetAbility(TeleportSheet()) {}

void ClassWizardTeleport::OnSelected() {
    BaseCellTargetAbility::OnSelected();
    // Aiming starts at the hero's eastern neighbour, and is set after the base class has done its
    // own part of the selection.
    SetTarget(Hero::Neighbor("E"));
    bTeleportAgain = 0;
}

void ClassWizardTeleport::OnDeselected() {
    bTeleportAgain = 0;
    BaseCellTargetAbility::OnDeselected();
}

bool ClassWizardTeleport::BeforeWait() {
    if (!CanAfford() || !Target()) return false;
    if (!CanTeleportTo(*Target())) {
        Hero::Refuse("There's something in the way.");
        return false;
    }

    const engine::Object body = Player().GetSkeleton().BodyObject();
    // The scale and angles are saved before the tweens change them, so that the callback can put
    // back exactly these values.
    const Vector3 scale = body.LocalScale(), angles = body.LocalAngles();
    engine::Tween::RotateBy(body, {0, 0, 360}, TeleportSeconds);
    engine::Tween::ScaleTo(body, {0, 0, 0}, TeleportSeconds);
    Player().After(TeleportSeconds, [this, body, scale, angles] {
        if (body) {
            // The tweens are stopped before the values are restored, so that a last step of theirs
            // cannot overwrite them.
            engine::Tween::Stop(body);
            body.SetLocalScale(scale);
            body.SetLocalAngles(angles);
        }
        // Half a second has passed, so the target, the stamina or the occupant may have changed.
        // If a check fails the hero stays put, but still grows back into view below.
        if (Target() && CanAfford() && CanTeleportTo(*Target())) Jump(*Target());
        Flourish::GrowIn(Player(), TeleportSeconds);
        Player().pPhysics()->HurryWalk();
        Player().FireEvent("AfterWizardTeleport");
    });
    return false;
}

void ClassWizardTeleport::Jump(Cell& destination) {
    // The old cell is fetched before the move, because it is needed afterwards for the swap and
    // the decoy.
    Cell& origin = Hero::Here();
    if (Level == 1) Hero::EndTurn();
    // Payment comes before the counter rises, since GetStaminaCost returns 1 at a count of 0 and 0
    // from a count of 1.
    if (bTeleportAgain == 0) PayStamina();
    if (++bTeleportAgain >= 1) {
        bTeleportAgain = 0;
        Hero::SelectMelee();
    }
    Flourish::TeleportFlash(origin);

    const ActorList displaced = OthersIn({&destination});
    for (Actor* other : displaced) {
        destination.RemoveActor(*other);
        other->pPhysics()->HurryWalk();
    }
    destination.AddActor(Player());
    // The displaced go to the old cell only after the hero has moved out of it.
    for (Actor* other : displaced) origin.AddActor(*other);
    Player().PlaySound("teleport");
    // The decoy comes last, when it is settled whether a displaced fighter has taken the old cell.
    if (Level >= DecoyLevel) LeaveDecoy(origin, Level >= ShieldedDecoyLevel);
}

}  // namespace QuillonAdventures
