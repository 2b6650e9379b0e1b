/*
 * Records dungeon wins as gamestate keys and answers questions about them by testing whether a key
 * is present. SetWonDungeon notes which achievements are still open, writes the keys, and then
 * grants the awards of those that have become done. After that it reports platform achievements,
 * some of which ask the same win queries and so depend on the keys being written first. Keys are
 * built by WinKey both when recording and when asking, which keeps the two sides in step.
 */
#include "core/rules/DungeonWins.h"

#include <algorithm>

#include "core/Prelude.h"
#include "core/rules/Economy.h"
#include "core/rules/Items.h"
#include "core/rules/SaveSlots.h"
#include "dungeon/run/Combat.h"
#include "frontend/AchivementManager.h"

namespace QuillonAdventures::Rules {
namespace {

// In capitals because WinKey puts the whole key in capitals.
constexpr std::array<std::string_view, 3> DifficultySuffixes{"_EASY", "_HARD", "_SAVAGE"};

// Tests the three suffixed keys and not the bare one, which callers test themselves where it
// matters.
bool HasWinAtSomeDifficulty(const std::string& key) {
    return std::ranges::any_of(DifficultySuffixes,
                               [&](std::string_view suffix) { return HasGamestate(key + std::string(suffix)); });
}

// Under the key itself, and under the key without its difficulty.
void RecordWin(const std::string& key) {
    SetGamestateInt(key, 1);
    // Winning "DW_WOODS1_HARD" also sets "DW_WOODS1", so the base id has a key of its own.
    for (const std::string_view suffix : DifficultySuffixes) {
        if (engine::Contains(key, suffix)) SetGamestateInt(engine::ReplaceAll(key, suffix, ""), 1);
    }
}

// Other kinds of award are granted by the screens that show them.
void GrantAward(std::string_view award) {
    Log::Info("Awarding {}", award);
    // The prefixes exclude one another, so one code grants one thing at most: "G:50" adds 50 Gold.
    if (const auto villager = engine::AfterPrefix(award, "M:")) UnlockVillager(*villager);
    if (const auto item = engine::AfterPrefix(award, "I:")) UnlockItem(*item);
    if (const auto gold = engine::AfterPrefix(award, "G:")) AddResource("Gold", engine::ParseInt(*gold));
}

void GrantAchievement(const AchivementInfo& achievement) {
    Log::Info("Achivement won: {}", achievement.ID);
    // The guard covers the award codes alone. An error in one code ends the loop, so the codes
    // after it are not granted.
    engine::Guarded(fmt::format("Data/Achivements: the awards of {}: ", achievement.ID), [&] {
        for (const std::string& award : achievement.AwardCodes()) GrantAward(award);
    });
    achievement.AddAwardsToCompleteDisplay();
}

void ReportMilestones(std::string_view variant) {
    const auto is = [variant](std::string_view id) { return engine::Contains(variant, id); };
    const auto report = [](bool earned, std::string_view id) {
        if (earned) AchivementManager::SetPlatformAchivement(id);
    };
    const bool tutorial = engine::Contains(engine::ToUpper(variant), "TUTORIAL");
    // A single kill still counts as PACIFIST, and tutorials are left out however their name is
    // capitalised.
    report(!tutorial && Combat::KilledThisDungeon <= 1, "PACIFIST");
    // A win on a harder level earns the easier milestone too: "Woods1_Savage" reports both
    // DUNGEON1_EASY and DUNGEON1_HARD. These tests are case-sensitive, unlike the saved keys.
    report(is("Woods1_Easy") || is("Woods1_Hard") || is("Woods1_Savage"), "DUNGEON1_EASY");
    report(is("Woods1_Hard") || is("Woods1_Savage"), "DUNGEON1_HARD");
    report(is("Ice1_Easy") || is("Ice1_Hard"), "ICE1_EASY");
    report(is("Ice1_Hard"), "ICE1_HARD");
}

// SAVAGE_n is for winning the nth dungeon with every class; the last one asks that of all ten.
void ReportSavageMastery(std::string_view variant) {
    for (std::size_t i = 0; i < CampaignDungeons.size(); ++i) {
        const std::string savage = CampaignDungeons[i] + "_Savage";
        // The class check reads the saved keys, so the win being reported must already be recorded
        // to count.
        if (!engine::Contains(variant, savage) || !WonDungeonWithEveryClass(savage)) continue;
        if (CampaignDungeons[i] == CampaignDungeons.back()) {
            if (!WonAllSavageDungeonsWithEveryClass()) return;
            AchivementManager::SetPlatformAchivement("ICE1_EASY");
            AchivementManager::SetPlatformAchivement("ICE1_HARD");
        }
        // The list starts at 0 and the achievements at 1: Swamp1 has index 3 and gives SAVAGE_4.
        AchivementManager::SetPlatformAchivement(fmt::format("SAVAGE_{}", i + 1));
    }
}

}  // namespace

// "Woods1_Hard" with "Thief" gives "DW_THIEF_WOODS1_HARD", and without a class "DW_WOODS1_HARD".
// These names are stored in saves, so a change of format would hide the wins already recorded.
std::string WinKey(std::string_view id, std::string_view heroClass) {
    return engine::ToUpper(heroClass.empty() ? fmt::format("DW_{}", id) : fmt::format("DW_{}_{}", heroClass, id));
}

void SetWonDungeon(std::string_view variant, std::string_view heroClass, bool bDungeonComplete) {
    // Has to be gathered before the keys are written, or a newly completed achievement could not
    // be told from an old one and old awards would be granted again. The pointers lead into the
    // manager's list, which must stay in place until the second loop ends.
    std::vector<const AchivementInfo*> unearned;
    for (const AchivementInfo& achievement : AchivementManager::Achivements()) {
        if (!AchivementManager::IsDone(achievement)) unearned.push_back(&achievement);
    }
    RecordWin(WinKey(variant));
    RecordWin(WinKey(variant, heroClass));
    for (const AchivementInfo* achievement : unearned) {
        if (AchivementManager::IsDone(*achievement)) GrantAchievement(*achievement);
    }
    ReportMilestones(variant);
    // The flag holds back the savage achievements alone; keys, awards and milestones are handled
    // either way.
    if (bDungeonComplete) ReportSavageMastery(variant);
}

bool WonDungeon(std::string_view id) { return HasGamestate(WinKey(id)) || WonDungeonOnAnyLevel(id); }

bool WonDungeonOnAnyLevel(std::string_view baseId) { return HasWinAtSomeDifficulty(WinKey(baseId)); }

// The bare key answers for a full variant id, and the suffixed keys let a base id match a win at
// any difficulty.
bool WonDungeonWithClass(std::string_view id, std::string_view heroClass) {
    const std::string key = WinKey(id, heroClass);
    return HasGamestate(key) || HasWinAtSomeDifficulty(key);
}

// Needs a base id, as the suffix is added here; "Woods1_Hard" would look for a key ending in
// "_HARD_HARD".
bool WonDungeonHardWithClass(std::string_view baseId, std::string_view heroClass) {
    return HasGamestate(WinKey(baseId, heroClass) + "_HARD");
}

bool WonDungeonSavageWithClass(std::string_view baseId, std::string_view heroClass) {
    return HasGamestate(WinKey(baseId, heroClass) + "_SAVAGE");
}

bool WonDungeonWithEveryClass(std::string_view id) {
    return std::ranges::all_of(HeroClasses, [id](const std::string& hero) { return WonDungeonWithClass(id, hero); });
}

// Ten dungeons with six classes each, so 60 separate wins are needed.
bool WonAllSavageDungeonsWithEveryClass() {
    return std::ranges::all_of(CampaignDungeons,
                               [](const std::string& id) { return WonDungeonWithEveryClass(id + "_Savage"); });
}

}  // namespace QuillonAdventures::Rules
