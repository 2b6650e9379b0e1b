/*
 * Heaps leaf pictures onto an actor when it enters a cell and, when the hero walks in, settles
 * whether the pile held loot, an ambush or nothing. FireEvent drives both halves: EnteredCell
 * builds the heap on the actor's skeleton, while PlayerEnteringCell uncovers the contents, throws
 * loose leaves about and destroys the actor. The heap and the flying leaves both take their
 * pictures from LeafSprite, which follows the current dungeon and level.
 */
#include "monsters/features/Leaves.h"

#include <array>
#include <utility>

#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

constexpr int LeavesInPile = 20;
constexpr int LeavesScattered = 15;
constexpr int LeafPictures = 10;

struct LeafStyle {
    std::string_view Region;
    std::string_view Outdoors;  // the first level
    std::string_view Below;
};

constexpr std::array<LeafStyle, 4> LeafStyles{
    {{"Woods", "f_", "fc_"}, {"Swamp", "s_", "sc_"}, {"Hills", "h_", "h_"}, {"Ice", "i_", "ic_"}}};

// The first region found in the dungeon's name wins, so Woods1 takes f_ on level 1 and fc_ from
// level 2 on. A dungeon that matches no region gets g_.
std::string_view LeafPrefix() {
    for (const LeafStyle& style : LeafStyles) {
        if (!engine::Contains(AdventureController::CurrentDungeon(), style.Region)) continue;
        return AdventureController::CurrentLevel() < 2 ? style.Outdoors : style.Below;
    }
    return "g_";
}

std::string LeafSprite(int picture) { return fmt::format("LeafAtlas1,{}leaf{}", LeafPrefix(), picture); }

// Likelier near the middle than near either end.
float Heaped(int low, int high) { return Rules::Random(low, high) + Rules::Random(low, high); }

// The float scale keeps the division from truncating: 147 with a spread of 20 over 235 gives about
// 0.54 to 0.71.
float Channel(int middle, int spread, float scale) { return (middle + Rules::Random(-spread, spread)) / scale; }

}  // namespace

REGISTER_PART(Leaves);

void Leaves::Describe(PartType<Leaves>& type) {
    type.Field("CreatureEasy", &Leaves::CreatureEasy)
        .Field("CreatureHard", &Leaves::CreatureHard)
        .Field("CreatureSavage", &Leaves::CreatureSavage)
        .Dice("Number", &Leaves::Number, MostCopies)
        .Field("LootChance", &Leaves::LootChance, Percent)
        .Field("SpawnChance", &Leaves::SpawnChance, Percent)
        .Field("Visible", &Leaves::Visible)
        .Field("Fired", &Leaves::Fired);
}

void Leaves::Register(Actor&) { Subscribe(*this, {"PlayerEnteringCell", "EnteredCell"}); }

bool Leaves::FireEvent(ActorEvent& event) {
    if (event.ID == "EnteredCell" && Visible) PileUp();
    if (event.ID == "PlayerEnteringCell") {
        Hero().FireEvent("ClearedLeaves");
        // Uncover and BlowAway read the actor's cell, so Destroy comes after both. An unseen pile
        // skips the flying leaves and their sound but still gives up its contents.
        Uncover();
        if (Visible) BlowAway();
        ParentObject().Destroy();
    }
    return true;
}

Color Leaves::GetRandomLeafColor() {
    if (engine::Contains(AdventureController::CurrentDungeon(), "Hills")) {
        return {Channel(147, 20, 235), Channel(141, 30, 235), Channel(20, 4, 455), 1};
    }
    if (Rules::Random(2, 3) == 3) return {Channel(117, 10, 255), Channel(111, 20, 255), Channel(20, 4, 255), 1};
    return {Channel(59, 10, 255), Channel(61, 20, 255), Channel(4, 4, 255), 1};
}

void Leaves::PileUp() const {
    std::array<std::string, LeafPictures + 1> pictures;  // each name written once for the whole pile
    Skeleton& skeleton = ParentObject().GetSkeleton();
    std::string name = "leaf_";
    for (int index = 0; index < LeavesInPile; ++index) {
        const int picture = Rules::Random(1, LeafPictures);
        // Pictures are numbered from 1, hence the array's extra slot; slot 0 stays empty.
        std::string& sprite = pictures.at(picture);
        if (sprite.empty()) sprite = LeafSprite(picture);
        const engine::Object leaf = SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter);
        // Cuts the name back to the five characters of leaf_ before the next number goes on, so
        // leaf_9 is followed by leaf_10 and not leaf_910.
        name.resize(5);
        name += std::to_string(index);
        // The sums put a leaf between -20 and 20 across and 30 and 50 up. Leaves with the same
        // picture share a depth.
        skeleton.AddNamedBone(name, leaf)->SetOffset({Heaped(-10, 10), Heaped(15, 25), -picture});
        leaf.SetLocalAngles({0, 0, Rules::Random(1, 360)});
    }
}

void Leaves::Uncover() {
    Cell& cell = *ParentObject().CurrentCell();
    // Loot ends the matter, so one pile never yields both loot and an ambush.
    if (Rules::Chance(LootChance)) return Dungeon().SpawnLoot(cell, 1, "Leaves");

    const bool inhabited = Rules::WonDungeonOnAnyLevel("Woods1") || Rules::GetGamestateInt("forcemushroom") == 1;
    // Fired is exchanged last, so only an ambush that goes ahead sets it. With the default chances
    // 25 piles in 100 hold loot, and half of the other 75 spring an ambush if the inhabited test
    // passes.
    if (Rules::Chance(SpawnChance) && inhabited && !std::exchange(Fired, true)) {
        SpringAmbush(cell, ByDifficulty(CreatureEasy, CreatureHard, CreatureSavage), Number);
    }
}

void Leaves::BlowAway() const {
    const Vector3 start = ParentObject().CurrentCell()->Center + Vector3(0, 0, -300);
    for (int index = 0; index < LeavesScattered; ++index) {
        const std::string sprite = LeafSprite(Rules::Random(1, LeafPictures));
        const int angle = Rules::Random(0, 180);
        const int speed = Rules::Random(150, 400);
        const int spin = Rules::Random(-720, 720);
        ParticleManager::AddProjectile(sprite, Colors::White, start, angle, speed, {0, 150, 0}, {0, -700, 0}, 0.6f,
                                       spin, Rules::Random(650, 800), 1);
    }
    SoundManager::PlaySound("Leaves");
}

}  // namespace QuillonAdventures
