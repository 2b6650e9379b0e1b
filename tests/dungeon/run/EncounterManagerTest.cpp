/*
 * Loads small encounter tables from XML text and checks the blueprint names they generate, their
 * order, their odds and the errors logged. The tables live in a static member that the whole
 * program shares, so the fixture copies them when it is built and puts them back in TearDown. Roll
 * defines a helper table, Pair, beside the entries under test, then generates from Test.
 */
#include "dungeon/run/EncounterManager.h"

#include <gmock/gmock.h>

#include "core/Prelude.h"

namespace QuillonAdventures {
namespace {

class EncounterManagerTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    void TearDown() override { EncounterManager::Encounters = std::move(Real_); }

    static Names Roll(std::string_view entries) {
        EncounterManager::Load(fmt::format(R"(<t><encounter Name="Pair"><object Blueprint="P" Number="2"/></encounter>
                                                 <encounter Name="Test">{}</encounter></t>)",
                                           entries));
        return EncounterManager::Generate("Test");
    }

    const Log::Recorder log;

private:
    decltype(EncounterManager::Encounters) Real_ = EncounterManager::Encounters;
};

TEST_F(EncounterManagerTest, EntriesYieldInOrder) {
    // Chance is a list with one roll per item: "100,,0,100" gives A twice, as the blank and the 0
    // yield nothing. Number repeats a whole table or group, so Pair twice makes four P. An empty
    // group or an unknown style gives nothing and logs no error.
    const std::pair<const char*, Names> cases[] = {
        {R"(<object Blueprint="A" Chance="100,,0,100"/><object Blueprint="B"/>)", {"A", "A", "B"}},
        {R"(<table Name="Pair" Number="2"/>)", {"P", "P", "P", "P"}},
        {R"(<group Style="PickEach" Number="2"><object Blueprint="A"/><object Blueprint="B"/></group>)",
         {"A", "B", "A", "B"}},
        {R"(<group Style="pickone" Number="3"><object Blueprint="A" Weight="0"/><object Blueprint="B"/></group>)",
         {"B", "B", "B"}},
        {R"(<group Style="pickone"/><group Style="other"><object Blueprint="A"/></group>)", {}},
    };
    for (const auto& [entries, names] : cases) EXPECT_EQ(Roll(entries), names) << entries;
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(EncounterManagerTest, PickOneFollowsTheWeights) {
    // 4,000 picks, as no entry rolls more than a hundred.
    const Names names = Roll(R"(<group Style="PickEach" Number="40"><group Style="pickone" Number="100">
        <object Blueprint="A" Weight="3"/><object Blueprint="B"/></group></group>)");
    // B has no Weight and counts as 1, so A should win 3 of 4 picks. The margin of 150 is over
    // five standard deviations (about 27), so chance alone hardly ever fails this.
    EXPECT_NEAR(std::ranges::count(names, "A"), 3000, 150);
}

TEST_F(EncounterManagerTest, BadTablesAreReportedAndNeverLoop) {
    EXPECT_EQ(Roll(R"(<object Blueprint="A"/><table Name="Test" Number="9"/><table Name="Gone"/>)"), Names{"A"});
    EXPECT_TRUE(log.Saw("names itself") && log.Saw("Unknown encounter table: Gone"));
    EXPECT_EQ(EncounterManager::Find("Test")->GetEachUniqueObjectRoot(), Names{"A"});

    // An empty table is legal and rolls an empty name, but asking directly for a table that
    // doesn't exist throws, where a nested reference to one is only logged.
    Roll("");
    EXPECT_EQ(EncounterManager::RollOneFrom("Test"), "");
    EXPECT_THROW(EncounterManager::Generate("Gone"), engine::Error);
}

}  // namespace
}  // namespace QuillonAdventures
