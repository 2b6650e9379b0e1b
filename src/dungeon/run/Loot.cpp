/*
 * Pays out gold and items at a dungeon cell, and unlocks equipment for the shop. SpawnLoot is the
 * way in for a cell's loot: gold drops first, then a chest or a named table also gives an item,
 * which DropItem rolls, unlocks if it is new, and sends flying to the hero. RollRandomItem goes
 * another way: it draws from the fixed lists in LootTables and only unlocks, with nothing flying.
 * Both item rolls stop after a set number of tries, so either can end with nothing. Fractions of a
 * coin carry over between drops in GoldAccumulator_.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/EncounterManager.h"
#include "dungeon/run/LaunchPoint.h"
#include "dungeon/run/LootTables.h"
#include "engine/base/Strings.h"
#include "engine/render/Template.h"
#include "engine/tween/Tween.h"
#include "frontend/Platform.h"
#include "heroes/ClassManager.h"
#include "presentation/ParticleManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

// Logs an id that has no blueprint and returns null, so the rolling loops can pass over it and
// carry on.
const ActorBlueprint* FindRolledItem(const std::string& id) {
    const ActorBlueprint* item = ActorFactory::FindBlueprint(id);
    if (!item) Log::Info("Invalid item rolled: {}", id);
    return item;
}

// Rolls until the table gives something that the hero is not wearing.
const ActorBlueprint* RollUnwornItem(const std::string& table) {
    constexpr int Attempts = 300;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The first usable id wins, so without the shuffle the order of the generated list would
        // decide which item drops.
        const std::vector<std::string> items = Rules::Shuffled(EncounterManager::Generate(table));
        if (!items.empty()) Log::Info("Items: {}", items.size());
        for (const std::string& id : items) {
            const ActorBlueprint* item = FindRolledItem(id);
            if (!item) continue;
            // Rolling something already worn gives up the whole batch, not just this id: the break
            // leaves the inner loop, and the next attempt generates a new list.
            if (id == PickEquipmentView::Weapon || id == PickEquipmentView::Armor || id == PickEquipmentView::Accessory)
                break;
            return item;
        }
    }
    return nullptr;
}

// A draw of 2 to 31 where 2 to 6 are rare: five chances in thirty.
const LootTables::Table& ChooseShopTable(std::string_view type) {
    using namespace LootTables;
    constexpr int HighestRare = 6;
    // Starting at 1 forces a first roll, and each later 1 is thrown back, which leaves thirty
    // equally likely draws.
    int draw = 1;
    while (draw == 1) draw = Rules::Random(1, 31);
    const bool rare = draw <= HighestRare;
    // Weapon is tested before armour, and a type that names neither falls through to the accessory
    // tables.
    if (engine::Contains(type, "Weapon")) return rare ? WeaponLootTable2 : WeaponLootTable1;
    if (engine::Contains(type, "Armor")) return rare ? ArmorLootTable2 : ArmorLootTable1;
    return rare ? AccessoryLootTable2 : AccessoryLootTable1;
}

void RiseAndVanish(engine::Object object, Vector3 start) {
    constexpr float Seconds = 3;
    object.SetPosition(start);
    // The callback runs long after this function has returned, so it must capture the object by
    // value, not by reference.
    engine::Tween::MoveBy(object, {0, 64, 0}, Seconds, {.OnComplete = [object] { object.Destroy(); }});
}

}  // namespace

void AdventureController::SetItemSlot(std::string item) {
    // The comparison needs the old ItemSlot_, so it comes before the slot is overwritten. Setting
    // the same potion again gives one use, even with the vial.
    const bool twoSips =
        item != ItemSlot_ && engine::Contains(item, "Potion") && Player()->HasPart("AccessorymodAlchemistsVial");
    UsesLeft = twoSips ? 2 : 1;
    // The view is told before the move below, which leaves item without a dependable value.
    DungeonView().SetItem(item);
    ItemSlot_ = std::move(item);
}

void AdventureController::SpawnLoot(Cell& cell, int goldRolls, const std::string& specialType) {
    constexpr int BossGoldRolls = 5, DeepestChestTable = 3;
    // A boss's five rolls replace the caller's goldRolls; they are not added to it.
    DropGold(cell, specialType == "Boss" ? BossGoldRolls : goldRolls, specialType);

    if (const auto table = engine::AfterPrefix(specialType, "Table:")) {
        DropItem(cell, *table);
    } else if (specialType == "Chest" || specialType == "GoldChest") {
        // Levels outside 1 to 3 use the nearest table: an Archer on level 7 draws from
        // ChestContents_Archer_3.
        const int depth = std::clamp(CurrentLevel_, 1, DeepestChestTable);
        DropItem(cell, fmt::format("ChestContents_{}_{}", PickClassView::SelectedClass, depth));
    }
}

// The gold is counted for the results now, and paid into the purse coin by coin as it arrives.
void AdventureController::DropGold(const Cell& cell, int rolls, const std::string& source) {
    constexpr float CoinScale = 0.6f;
    float gold = 0;
    // GoldBonus multiplies the number of rolls, not their value: 5 rolls with a bonus of 2 make
    // ten rolls of 2 or 3, so 20 to 30 gold.
    for (auto left = rolls * Player()->GetLongProperty("GoldBonus", 1); left > 0; --left) gold += Rules::Random(2, 3);
    gold *= CurrentDungeonBlueprint().GoldMultiplier;

    int coins = static_cast<int>(std::floor(gold));
    // Rolls of 10 at a multiplier of 1.25 give 12.5: 12 coins and 0.5 carried. If 0.75 was
    // waiting, the sum of 1.25 pays a 13th coin and leaves 0.25. The fraction is stored even when
    // the drop itself pays nothing.
    for (GoldAccumulator_ += gold - coins; GoldAccumulator_ > 1; --GoldAccumulator_) ++coins;
    if (coins < 1) return;

    ResourceBanners.push_back(fmt::format("Gold:{}", coins));
    (source == "Jar" ? JarGoldCollected : source == "Leaves" ? LeafGoldCollected : MonsterGoldCollected) += coins;
    TotalGoldCollected += coins;
    for (int i = 0; i < coins; ++i)
        ParticleManager::AddSpliner(ParticleManager::CoinSprite, LaunchPoint(cell.Center), {}, CoinScale);
}

void AdventureController::DropItem(const Cell& cell, const std::string& table) {
    constexpr float NewsDelay = 1.25f, NewsSeconds = 5;
    MetricsManager::LogEvent("GoldChest:Looted");
    const ActorBlueprint* item = nullptr;
    engine::Guarded(" Exception rolling item [" + table + "]: ", [&] { item = RollUnwornItem(table); });
    if (!item) return;

    // News is swept across the screen only the first time an item is unlocked, but the item flies
    // to the hero either way.
    if (std::ranges::count(Rules::UnlockedItems(), item->Name) == 0) {
        Rules::UnlockItem(item->Name);
        const std::string news = fmt::format("{} {} now available in the shop!", item->GetTag("DisplayName"),
                                             item->GetTag("BannerVerb", "is"));
        DungeonView().After(NewsDelay, [news] { ViewEffects::SweepText(news, NewsSeconds); });
    }
    FlyItemToHero(cell, item->Name);
}

void AdventureController::FlyItemToHero(const Cell& from, const std::string& item) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    if (!blueprint) return;
    const bool consumable = blueprint->HasTag("IsConsumable");
    ParticleManager::AddSpliner(blueprint->GetTag("Image"), LaunchPoint(from.Center),
                                consumable ? "CollectLog" : "Clang2", 1,
                                (consumable ? "Consumable:" : "Equipment:") + item);
}

// Unlocks a piece of equipment that the player does not own, for the shop's lucky dip.
bool AdventureController::RollRandomItem(const std::string& heroClass, const std::string& type) {
    constexpr int Attempts = 600;
    Log::Info("Roll {} {}", heroClass, type);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        bool found = false;
        engine::Guarded("Exception rolling item: ", [&] {
            // The table is chosen anew on each try, so one call can draw from both the common and
            // the rare list.
            const LootTables::Table& table = ChooseShopTable(type);
            // Checked before Pick, which needs at least one entry; AccessoryLootTable1 is empty
            // and ends up here.
            if (table.empty()) throw std::out_of_range(fmt::format("no {} to draw from", type));
            const ActorBlueprint* item = FindRolledItem(Rules::Pick(table));
            // This return leaves only the lambda, so the outer loop goes on to its next try.
            if (!item || Rules::HasItem(item->Name)) return;
            const std::string itemClass = item->GetTag("Class");
            if (!ClassManager::IsClassUnlocked(itemClass) || !engine::EqualsIgnoringCase(itemClass, heroClass)) return;
            Log::Info("Found good item: {}", item->Name);
            Rules::UnlockItem(item->Name);
            found = true;
        });
        if (found) return true;
    }
    return false;
}

// Draws afresh on each call, so a caller that needs the same monster twice must keep the first
// answer.
const std::string& AdventureController::GetRandomMonster() { return Rules::Pick(LootTables::RandomMonsters); }

const std::string& AdventureController::GetRandomFeature() { return Rules::Pick(LootTables::RandomFeatures); }

void AdventureController::ShowItemCollected(const Cell& cell, const std::string& image) {
    ShowItemCollected(cell.Center, image);
}

void AdventureController::ShowItemCollected(Vector3 position, const std::string& image) {
    const engine::Object picture = SpriteManager::CreateSprite(image);
    picture.SetLocalScale({3, 3, 1});
    // Both objects rise by 64. The picture starts 64 below the position and ends level with it,
    // while the aura climbs from 64 to 128 above.
    RiseAndVanish(picture, position + Vector3(0, -64, -3000));
    RiseAndVanish(engine::Instantiate("Particles/GoldAura"), position + Vector3(0, 64, -1000));
}

}  // namespace QuillonAdventures
