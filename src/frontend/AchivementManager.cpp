/*
 * Reads the achievements from XML into one shared catalogue and answers questions about them by
 * parsing their test text anew at each call. The catalogue loads itself at the first access.
 * Lookups hand out references and pointers into it, so none may be kept across a later Load. Names
 * for display come from the dungeon blueprints, with the id standing in for the title of an
 * unknown dungeon.
 */
#include "frontend/AchivementManager.h"

#include <algorithm>
#include <optional>

#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/AdventureController.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "frontend/Platform.h"

namespace QuillonAdventures {

namespace {

// No value means not read yet. An empty vector means that reading gave nothing, and Init does not
// try again.
std::optional<std::vector<AchivementInfo>> AchivementCatalogue;

// The first code of a test: "D:Woods1,Archer" is kind "D", dungeon "Woods1", class "Archer".
struct AchivementTest {
    std::string Kind, Dungeon, Class;

    explicit AchivementTest(std::string_view text) {
        std::vector<std::string> halves = engine::Split(text.substr(0, text.find(';')), ':');
        // Missing parts become empty strings: "D?:Woods1" leaves Class empty, and a text without a
        // colon leaves Dungeon empty too.
        halves.resize(2);
        std::vector<std::string> arguments = engine::Split(halves[1], ',');
        arguments.resize(2);
        Kind = halves[0];
        Dungeon = arguments[0];
        Class = arguments[1];
    }
};

std::string DungeonTitle(const std::string& id) {
    const DungeonBlueprint* dungeon = DungeonFactory::Find(id);
    if (!dungeon) Log::Error("An achievement names the unknown dungeon {}", id);
    return dungeon ? dungeon->Title : id;
}

void ReadAchivements(std::string_view xml) {
    const auto document = engine::XmlDocument::Parse(xml, "Data/Achivements");
    for (const engine::XmlNode node : document.Root().Descendants("achievement")) {
        AchivementCatalogue->push_back({node.Required("ID"), node.Required("Awards"), node.Required("Test")});
    }
}

}  // namespace

std::string AchivementInfo::DisplayName() const {
    const AchivementTest test(Test);
    if (test.Kind != "D" && test.Kind != "D?" && test.Kind != "D*") return {};
    std::string goal = "Beat " + AchivementManager::GetDungeonName(test.Dungeon);
    if (test.Kind == "D?") return goal;
    return goal + " with " + (test.Kind == "D" ? test.Class : "every class");
}

std::string AchivementInfo::Dungeon() const { return AchivementTest(Test).Dungeon; }

std::vector<std::string> AchivementInfo::AwardCodes() const { return engine::SplitNonEmpty(Awards, ';'); }

void AchivementInfo::AddAwardsToCompleteDisplay() const {
    AdventureController* run = AdventureController::Controller();
    if (!run) return;
    // AwardCodes returns a fresh vector, so moving its strings out leaves Awards untouched.
    for (std::string& code : AwardCodes()) run->AwardsCollected.push_back(std::move(code));
}

void AchivementManager::Init() {
    if (AchivementCatalogue) return;
    const auto xml = engine::Resources::LoadText("Data/Achivements");
    if (!xml) {
        AchivementCatalogue.emplace();
        return Log::Error("Could not load Achivements.xml...");
    }
    Load(*xml);
}

void AchivementManager::Load(std::string_view xml) {
    // Set before reading, so that Achivements has a value to dereference even if the XML cannot be
    // read to its end.
    AchivementCatalogue.emplace();
    engine::Guarded("", [&] { ReadAchivements(xml); });
}

const std::vector<AchivementInfo>& AchivementManager::Achivements() {
    Init();
    return *AchivementCatalogue;
}

bool AchivementManager::TestAchivement(std::string_view id) {
    const auto found = std::ranges::find(Achivements(), id, &AchivementInfo::ID);
    // Throws instead of returning false, so that a misspelt id is not taken for a goal still open.
    if (found == Achivements().end()) throw engine::Error("Unknown achievement {}", id);
    return IsDone(*found);
}

bool AchivementManager::IsDone(const AchivementInfo& achivement) {
    const AchivementTest test(achivement.Test);
    if (test.Kind == "D") return Rules::WonDungeonWithClass(test.Dungeon, test.Class);
    if (test.Kind == "D*") return Rules::WonDungeonWithEveryClass(test.Dungeon);
    if (test.Kind != "D?") return false;
    // A test on "Woods1_Hard" is also met by a win in "Woods1_Savage". An id without "_Hard" stays
    // as it is, and the second question equals the first.
    return Rules::WonDungeon(test.Dungeon) || Rules::WonDungeon(engine::ReplaceAll(test.Dungeon, "_Hard", "_Savage"));
}

std::vector<const AchivementInfo*> AchivementManager::GetAchivementsForDungeon(std::string_view dungeon) {
    std::vector<const AchivementInfo*> found;
    for (const AchivementInfo& achivement : Achivements()) {
        if (engine::Contains(achivement.Test, dungeon)) found.push_back(&achivement);
    }
    return found;
}

std::string AchivementManager::GetDungeonName(std::string_view dungeon) {
    const std::string id(dungeon);
    // Players see "_Hard" as Normal, and ids of either difficulty get the same ending.
    if (engine::Contains(id, "_Hard") || engine::Contains(id, "_Savage"))
        return DungeonTitle(id) + " on Normal or Savage";
    if (engine::Contains(id, "_Easy")) return DungeonTitle(id) + " on Easy";
    // A bare id carries no difficulty, so the easy variant lends its title: "Woods1" looks up
    // "Woods1_Easy".
    return DungeonTitle(id + "_Easy");
}

void AchivementManager::SetPlatformAchivement(std::string_view id, float) { SteamManager::SetAchivement(id); }

}  // namespace QuillonAdventures
