/*
 * Plays the story that the town tells between dungeons and checks which dialogs are heard, which
 * arrows show and which quests are active. Arrive enters the town and hears its talk out; Continue
 * restarts on the same save slot and arrives again; WinAndTakeThePrize marks a dungeon as won and
 * uses both on its way to the mega chest. Progress is counted by the tutorial stage, which a test
 * reaches by play or moves on with NextTutorialStage.
 */
#include "story/TownStory.h"

#include <map>

#include "core/Rules.h"
#include "story/DialogFactory.h"
#include "story/StoryTest.h"
#include "story/TutorialArrow.h"
#include "town/TownController.h"
#include "town/quests/QuestManager.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TownStoryTest : public StoryTest {
protected:
    void SetUp() override { game.NewGame(); }

    static int Stage() { return TownController::TutorialStage(); }

    static bool HasArrow(std::string_view name) { return TutorialArrow::IsShown(name, TutorialArrow::TownFlags); }

    // Each dungeon's mega chest has its own arrow; the two isles share one.
    static std::string_view MegaChestArrow(std::string_view dungeon) {
        static const std::map<std::string_view, std::string_view> arrows{
            {"Woods1", "TT8"},  {"Woods2", "TT20"}, {"Woods3", "TT25"}, {"Swamp1", "TT34"}, {"Swamp2", "TT43"},
            {"Swamp3", "TT50"}, {"Hills1", "TT55"}, {"Hills2", "TT55"}, {"Hills3", "TT65"}, {"Ice1", "TT69"}};
        // Throws std::out_of_range for a dungeon without a row, so a campaign dungeon played by
        // these tests needs one above.
        return arrows.at(dungeon);
    }

    std::vector<std::string> Arrive() {
        game.EnterTown();
        return HearOut(3);  // the curtains
    }

    std::vector<std::string> Continue() {
        // Read before the restart, so that the load below does not depend on what Restart leaves
        // in currentGameSlot.
        const int slot = Rules::currentGameSlot;
        game.Restart();
        Rules::LoadGame(slot);
        return Arrive();
    }

    std::vector<std::string> Go(std::string_view command) {
        game.Choose(command);
        return HearOut();
    }

    std::vector<std::string> WinAndTakeThePrize(const std::string& dungeon) {
        Rules::SetWonDungeon(dungeon + "_Easy", "Farmer", true);
        Arrive();
        // The talk about the victory was heard out in Arrive, and a restart must not repeat it.
        EXPECT_THAT(Continue(), IsEmpty());
        EXPECT_TRUE(HasArrow(MegaChestArrow(dungeon))) << dungeon;
        game.Choose("MegaChest" + dungeon);
        game.AwaitView("PickReward");
        game.Wait(1);
        const std::vector<std::string> commands = game.CommandsOnScreen();
        const auto prize = std::ranges::find_if(commands, [](const auto& each) { return each.starts_with("Pick"); });
        // A throw ends the test here; an ASSERT does not compile in a function that returns a
        // value.
        if (prize == commands.end()) throw engine::Error("{} offers no prize", dungeon);
        return Go(*prize);
    }
};

TEST_F(TownStoryTest, ArrowsLeadThroughTheFirstChapterWhereverThePlayerQuits) {
    EXPECT_THAT(Arrive(), ElementsAre("Quest0-0"));
    EXPECT_THAT(Continue(), IsEmpty());
    EXPECT_TRUE(HasArrow("TT1"));
    EXPECT_THAT(Go("Map"), ElementsAre("Quest0-1"));
    EXPECT_TRUE(HasArrow("TT2") && !HasArrow("TT1"));
    EXPECT_THAT(Continue(), ElementsAre("TownTutorialIcky1", "TownTutorialIcky2"));
    EXPECT_THAT(Continue(), IsEmpty());
    Go("SelectDungeon:Woods1");
    EXPECT_THAT(Go("Start"), ElementsAre("TownTutorialIcky3"));

    EXPECT_EQ(WinAndTakeThePrize("Woods1").back(), "TownTutorial_Spencer1");
    // An opened tab must be remembered through a restart: the first pass finds TT13 in the shop
    // and opens Equipment, the second starts again from TT1 but finds TT14.
    for (const auto& [tab, arrow] : {std::pair{"PickTab:Equipment", "TT13"}, {"PickTab:Consumables", "TT14"}}) {
        EXPECT_THAT(Continue(), IsEmpty());
        EXPECT_TRUE(HasArrow("TT1"));
        Go("Map");
        EXPECT_TRUE(HasArrow("TT12") && TownController::Instance->FindVillager("TownSlime"));
        Go("Shop");
        EXPECT_TRUE(HasArrow(arrow));
        Go(tab);
    }
    Continue();
    EXPECT_THAT(QuestManager::ActiveQuests(), ElementsAre("Goat1"));
}

TEST_F(TownStoryTest, EveryVictoryLeadsOnUntilTheCredits) {
    TownController::NextTutorialStage(5);
    for (const std::string& dungeon : Rules::CampaignDungeons) {
        WinAndTakeThePrize(dungeon);
        // Leaves before the quest check, since this victory leads to the ending stage and not to
        // another quest.
        if (dungeon == "Ice1") break;
        if (dungeon == "Woods1") TownController::NextTutorialStage(15);  // past the tour of the shop
        Go("Map");
        EXPECT_EQ(QuestManager::ActiveQuestCount(), 1) << "after " << dungeon;
    }
    ASSERT_EQ(Stage(), TownStory::EndingStage);

    Continue();  // a game that was left during the epilogue plays it again
    game.Choose("Map");
    // HearOut returns at the first silence as long as its limit, so 13 seconds let it sit through
    // long pauses around the two dialogs.
    EXPECT_THAT(HearOut(13), ElementsAre("PostUkku", "Credits"));
    EXPECT_EQ(Stage(), TownStory::FinalStage);
    EXPECT_EQ(game.ViewID(), "WorldMap");
    EXPECT_EQ(QuestManager::ActiveQuestCount(), 0);
}

TEST_F(TownStoryTest, AMissingDialogIsLoggedAndWhatFollowsItStillHappens) {
    // The blueprint belongs to the factory and not to this test, so the lines emptied below have
    // to be put back.
    auto& lines = const_cast<DialogBlueprint&>(DialogFactory::Dialogs().At("PostEnsi3")).Chat;
    TownController::NextTutorialStage(57);
    Arrive();

    // Takes the expected error, which TearDown would otherwise find in game.Logged and fail on.
    const Log::Recorder log;
    const auto kept = std::exchange(lines, {});
    ViewManager::Manager->SetView("Town");
    game.Step(2);
    lines = kept;

    EXPECT_TRUE(log.Saw("PostEnsi3"));
    EXPECT_THAT(HearOut(), ElementsAre("SpencerPostEnsi1"));
    EXPECT_EQ(Stage(), 58);
}

}  // namespace
}  // namespace QuillonAdventures
