#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures {

// A goal and its rewards. Whether it is done is never stored: it follows from the dungeons won.
struct AchivementInfo {
    std::string ID;
    std::string Awards;  // codes separated by ";": "J", "G:1000", "I:item", "M:villager", "S:ability", "B:building"
    std::string Test;    // "D:dungeon,class", "D?:dungeon" (any class) or "D*:dungeon" (every class)

    std::string DisplayName() const;
    std::string Dungeon() const;
    std::vector<std::string> AwardCodes() const;

    // Hands the awards to the results screen of the running dungeon, if there is one.
    void AddAwardsToCompleteDisplay() const;
};

class AchivementManager {
public:
    static void Init();                      // reads the catalogue the first time
    static void Load(std::string_view xml);  // in place of what was read before
    static const std::vector<AchivementInfo>& Achivements();

    static bool TestAchivement(std::string_view id);
    static bool IsDone(const AchivementInfo& achivement);

    // Those whose test mentions the id, so "Woods1" finds all its difficulties.
    static std::vector<const AchivementInfo*> GetAchivementsForDungeon(std::string_view dungeon);
    static std::string GetDungeonName(std::string_view dungeon);

    static void SetPlatformAchivement(std::string_view id, float percent = 100);
};

}  // namespace QuillonAdventures
