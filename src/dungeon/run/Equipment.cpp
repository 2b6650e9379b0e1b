/*
 * Puts items on the hero, keeps mods, health and pictures in step with them, and tracks the
 * selected ability. The worn ids live in PickEquipmentView, and EquipmentSlots hands out
 * references to them, so Equip writes there directly. Equip shifts health, swaps mods through
 * Unequip and ends with RebuildImageRemap, which reads the ids just written. SetSelectedAbility
 * notifies the old and the new ability, and the display getters ask that selection before the
 * class.
 */
#include <algorithm>
#include <cstdint>

#include "core/Actor.h"
#include "core/ImageRemap.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/SavedList.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/EquipmentSlots.h"
#include "engine/base/Strings.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/ControlDamageReadout.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

int HealthBonusOf(const std::string& armor) {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(armor);
    return blueprint ? blueprint->GetIntTag("HPBonus") : 0;
}

// Changing clothes never kills.
void ShiftHealth(Combat& combat, int amount) {
    combat.MaxHealth_ += amount;
    const int health = combat.Health() + amount;
    // A loss stops current health at 1 while the maximum takes the full shift: 3 of 20 shifted by
    // -5 becomes 1 of 15.
    combat.SetHealthForced(amount < 0 && health < 1 ? 1 : health);
}

void MarkRangedTargets(const Map& map, bool marked) {
    for (const Cell* cell : map.AllCells()) {
        const Actor* fighter = cell->CombatObject();
        if (!fighter || fighter->IsPlayer()) continue;
        Skeleton& skeleton = fighter->GetSkeleton();
        // Runs for both values of marked, so it clears old marks and keeps a second marking from
        // stacking another.
        skeleton.DestroyNamedBone("RangedTarget");
        if (!marked) continue;
        const engine::Object marker =
            SpriteManager::CreateSprite("AdventureUIAtlas1,range_target", engine::Anchor::MiddleCenter);
        skeleton.AddNamedBone("RangedTarget", marker, true)->SetOffset({0, -32, 3.5f});
    }
}

}  // namespace

// Built anew on each call, yet Worn refers to PickEquipmentView's own strings, so a write through
// even a const slot lasts.
std::array<EquipmentSlot, 3> EquipmentSlots() {
    return {{{"Weapon", "WeaponPart", "Weaponmod", PickEquipmentView::Weapon},
             {"Armor", "ArmorPart", "Armormod", PickEquipmentView::Armor},
             {"Accessory", "AccessoryPart", "Accessorymod", PickEquipmentView::Accessory}}};
}

void AdventureController::UpdatePlayerStats() {
    constexpr int HealthPerUpgrade = 5;
    Combat& combat = *Player()->GetPart<Combat>();
    combat.SetHealthType(0);
    // A class maximum of 20 with three upgrades gives 35. The product is taken in 64 bits, so it
    // cannot overflow before the sum is saturated.
    combat.MaxHealth_ = Rules::SaturatedSum(PlayerClass->GetMaxHealth(),
                                            std::int64_t{HealthPerUpgrade} * Rules::GetUpgradeLevel("MOREHP"));
    // Fills the hero up, so a call in the middle of a run also heals.
    combat.SetHealthForced(combat.MaxHealth_);
    combat.SetDamage("2");
    if (PickClassView::SelectedClass == "Wizard") Player()->Property["BasicMeleeOverride"] = "dararazoz/staff_attack";
}

void AdventureController::Equip(const std::string& item, bool unequipFirst) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    if (!blueprint) return;
    Actor& hero = *Player();

    if (const std::string& worn = PickEquipmentView::Armor; blueprint->HasTag("ArmorPart") && !worn.empty()) {
        // Comes before the loop, which overwrites the id that worn refers to. Swapping a bonus of
        // 5 for one of 8 shifts health by 3.
        ShiftHealth(*hero.GetPart<Combat>(), HealthBonusOf(item) - (unequipFirst ? HealthBonusOf(worn) : 0));
    }
    for (const EquipmentSlot& slot : EquipmentSlots()) {
        if (!blueprint->HasTag(slot.Tag)) continue;
        // Must precede AddPart: it removes parts by the slot's family name, which the new mod's
        // name contains too.
        if (unequipFirst) Unequip(slot.Tag);
        slot.Worn = blueprint->Name;
        if (const std::string mod = blueprint->GetTag(slot.Tag); !mod.empty()) hero.AddPart(mod);
    }
    if (unequipFirst) {
        ViewEffects::FloatingBannerText("You equipped " + blueprint->GetTag("DisplayName") + ".");
        DungeonView().PunchInventoryButton();
    }
    RebuildImageRemap();
}

// Takes off the mods alone; Worn, health and the image remap are left to the caller. A tag of no
// slot does nothing.
void AdventureController::Unequip(std::string_view slotTag) {
    Actor& hero = *Player();
    for (const EquipmentSlot& slot : EquipmentSlots()) {
        if (slot.Tag != slotTag) continue;
        // Walks a copy, so that removing a part cannot upset the loop.
        for (IPart* part : std::vector(hero.Parts())) {
            if (engine::Contains(part->Name(), slot.ModFamily)) hero.RemovePart(part);
        }
    }
}

// True for an item with any slot's tag, whatever the hero wears now; an id without a blueprint
// gives false.
bool AdventureController::HasConflictingEquipment(const std::string& item) {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(item);
    return blueprint &&
           std::ranges::any_of(EquipmentSlots(), [&](const auto& slot) { return blueprint->HasTag(slot.Tag); });
}

// Where two items redraw the same picture, the later one wins.
void AdventureController::RebuildImageRemap() {
    std::string remaps;
    for (const std::string& item : {PickEquipmentView::Weapon, PickEquipmentView::Armor, PickEquipmentView::Accessory,
                                    PickEquipmentView::Consumable}) {
        if (const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(item))
            remaps += ";" + blueprint->GetTag("ImageRemap");
    }
    Player()->GetSkeleton().ImageRemap = ParseImageRemap(remaps);
}

void AdventureController::SetSelectedAbility(BaseAdventuringAbility* ability) {
    if (ability == SelectedAbility_) return;
    // SelectedAbility_ already holds the new ability, or null, when the old one hears of the
    // change.
    if (BaseAdventuringAbility* previous = std::exchange(SelectedAbility_, ability)) {
        previous->OnDeselected();
        previous->RaiseOnToggled();
    }
    if (CurrentMap)
        MarkRangedTargets(*CurrentMap, ability && ability->GetAbilityType() == BaseAdventuringAbilityType::Ranged);
    if (ability) {
        ability->OnSelected();
        ability->RaiseOnToggled();
    }
}

// With melee already selected, SetSelectedAbility returns at once, but the click and the toggle
// still go out.
void AdventureController::SelectDefaultMelee() {
    BaseAdventuringAbility* melee = PlayerClass->GetAbilities()[BaseAdventuringClass::MeleeSlot];
    SetSelectedAbility(melee);
    melee->OnClicked();
    melee->RaiseOnToggled();
}

int AdventureController::GetDisplayLowerDamage() const {
    if (SelectedAbility_) return SelectedAbility_->GetLowerDamage();
    return PlayerClass ? PlayerClass->GetLowerDamage() : 0;
}

int AdventureController::GetDisplayUpperDamage() const {
    if (SelectedAbility_) return SelectedAbility_->GetUpperDamage();
    return PlayerClass ? PlayerClass->GetUpperDamage() : 0;
}

void AdventureController::UpdateDamageReadout() {
    if (!DungeonView().HasChild("DamageTab")) return;
    const std::string range = fmt::format("{}-{}", PlayerClass->GetLowerDamage(), PlayerClass->GetUpperDamage());
    DungeonView().GetChild<ControlDamageReadout>("DamageTab")->SetDamage(range);
}

}  // namespace QuillonAdventures
