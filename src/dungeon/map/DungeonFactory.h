#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures {

// Both ends are included.
struct DungeonRewardRange {
    int Low = 2;
    int High = 3;

    int Roll() const;
};

struct DungeonLevelBlueprint {
    // The sides, in cells, that the data may give. Its fog lies four points a cell over the level and nine cells
    // beyond each edge, and is made for at most 250 points a side; in fewer than 16 some dungeons' encounters find no
    // room, and the hero none.
    static constexpr int SmallestSide = 16;
    static constexpr int LargestSide = 50;

    std::string Name;  // the caption shown as the level starts
    int Level = 0;     // counted from 1
    int Width = 32;
    int Height = 32;
    std::string Builders;    // words that choose the generator, the colours and the fog
    std::string Encounters;  // encounter tables, joined by commas
    std::string Jars;        // dice
    std::string Items;
    std::string Music;

    bool HasWord(std::string_view word) const { return Builders.find(word) != std::string::npos; }
};

// One dungeon at one difficulty.
struct DungeonBlueprint {
    std::string Name;  // its id, such as "Woods1_Easy"
    std::string Title;
    std::string Text;
    int Levels = 0;
    int Width = 32;
    int Height = 32;
    float GoldMultiplier = 0;
    DungeonRewardRange WinJewel;  // for a first win
    DungeonRewardRange Gold;
    DungeonRewardRange Ore;
    DungeonRewardRange Lumber;
    std::map<int, DungeonLevelBlueprint> LevelBlueprints;

    const DungeonLevelBlueprint* FindLevel(int level) const;
};

// The catalogue of "Data/Dungeons".
class DungeonFactory {
public:
    using Table = OrderedMap<DungeonBlueprint>;
    enum class RepeatedName { IsFault, Replaces };

    // Reads the file, the first time only.
    static void LoadBlueprints();

    // By id, in file order.
    static const Table& Dungeons();
    static const DungeonBlueprint* Find(std::string_view id);

    // Adds the dungeons of one XML document to a table. A faulty entry is logged, and ends the reading.
    static void LoadDungeons(std::string_view xml, Table& dungeons, RepeatedName repeated = RepeatedName::IsFault);
};

}  // namespace QuillonAdventures
