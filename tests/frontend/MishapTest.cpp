#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "Catalogues.h"
#include "core/Rules.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/AssetManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/Dialogs.h"

namespace QuillonAdventures {
namespace {

// A game some way into the story, to be continued from the title screen after something has gone wrong.
class MishapTest : public GameTest {
protected:
    MishapTest() {
        constexpr int StoryOver = 9999;
        Rules::currentGameSlot = 0;
        game.EnterTown();
        DebugConsole::Execute("stage 3");
        TownController::NextTutorialStage(StoryOver);
    }

    void Continue() {
        game.Restart();
        game.Wait(0.3f);
        for (const char* line : {"b1", "b1"}) game.Press(line);  // continue, first slot
        game.Await("the town", [] { return TownController::Instance && TownController::Instance->bStarted; });
    }

    void ExpectScreensToOpen() {
        for (const char* view : {"Town", "Quests", "Storage", "Shop", "PickClass", "PickEquipment", "WorldMap"}) {
            ViewManager::Manager->SetView(view);
            game.Step(5);
            EXPECT_EQ(game.ViewID(), view);
        }
    }

    const std::filesystem::path slot = engine::Files::SaveFolder() / Rules::SaveFileName(0);
};

TEST_F(MishapTest, NumbersAtTheEndsOfTheirRangeStillPlay) {
    for (const int extreme : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (const char* key : {"Gold", "Jewel", "UPG_CHEAP", "UPG_MOREHP", "Level_Farm", "Count_Forge", "_BID"}) {
            Rules::SetGamestateInt(key, extreme);
        }
        Continue();
        ExpectScreensToOpen();
    }
}

TEST_F(MishapTest, NonsenseInEveryTextStillPlays) {
    const Log::Recorder log;
    for (const char* key : {"Buildings", "TownGround", "RunningJobs", "BCTimes", "RNodes", "ActiveQuests", "Difficulty",
                            "ItemInventory", "UnlockedItems", "UnlockedVillagers", "ConsumableInventory"}) {
        Rules::SetGamestateString(key, Rules::GetGamestateString(key) + ",9.-9.Farm.{0}|~[x][x]:=,Object");
    }
    Continue();
    ExpectScreensToOpen();
}

// A full disk is told of once, wherever the player is; play goes on, Quit warns with "No" ready, and once the disk has
// room again the game is saved without another change, as it is when its folder is taken away.
TEST_F(MishapTest, ThePlayerIsToldWhenNothingCanBeSavedAndLosesNothingOnceItCanBe) {
    const Log::Recorder log;
    const auto saved = engine::Files::Read(slot, engine::Files::Kind::Data);
    FullDisk full;
    Continue();
    game.AwaitView("_Dialog");
    EXPECT_EQ(ViewManager::Manager->GetView<ViewGenericDialog>()->Title(), "Game Not Saved");
    game.Wait(2);
    game.Perform("Accept");
    game.AwaitView("WorldMap");
    ExpectScreensToOpen();
    EXPECT_EQ(engine::Files::Read(slot, engine::Files::Kind::Data), saved);

    Rules::SetResource("Gold", 4750);
    ViewManager::Manager->SetView("System");
    game.Wait(1);
    EXPECT_EQ(game.ViewID(), "System") << "told once until a save reaches the disk";
    game.Press("Quit");
    EXPECT_EQ(game.ViewID(), "_DialogYesNo");
    const auto& question = *ViewManager::Manager->GetView<ViewGenericYesNo>();
    EXPECT_EQ(question.Title(), "Game Not Saved");
    EXPECT_EQ(question.DefaultSelect, "Dialog,No");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("No");
    EXPECT_FALSE(game.HasQuit());

    full.Free();
    game.Wait(1.5f);
    std::filesystem::remove_all(slot.parent_path());  // and then the folder is taken away, with nothing more to save
    game.Wait(1.5f);
    Continue();
    EXPECT_EQ(Rules::GetResource("Gold"), 4750);
}

TEST_F(MishapTest, EachBrokenDataFileIsNamedWithItsEntry) {
    const Log::Recorder log;
    // A copy, since the folder is changed and then put back.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path broken = slot.parent_path();
    std::filesystem::create_directory(broken / "Data");
    engine::Files::Write(broken / "Data/Classes.xml", R"(<classes><class Image="Nameless"/></classes>)");
    engine::Files::Write(broken / "Data/Buildings.xml", R"(<all><building ID="Inn"/><building ID="Inn"/></all>)");
    engine::Resources::SetFolder(broken);
    LoadCatalogues();
    engine::Resources::SetFolder(resources);
    EXPECT_TRUE(log.Saw(R"(Data/Classes, line 1: <class Image="Nameless">)"));
    EXPECT_TRUE(log.Saw(R"(Data/Buildings, line 1: <building ID="Inn">)"));
    LoadCatalogues();
}

// Each test damages a copy of the resources; the game's own folder is put back however the test ends.
class DataFileTest : public EngineTest {
protected:
    void TearDown() override {
        engine::Resources::SetFolder(resources);
        EngineTest::TearDown();
    }

    // The data files alone are copied, to be written over; what they name is linked.
    void CopyDataFiles() const {
        LinkedCopy([](const std::filesystem::path& file) { return *file.begin() == "Data"; });
    }

    // How many files of that kind the game's own resources hold, which each test must have damaged in turn.
    std::size_t FilesOfKind(std::string_view extension) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            std::filesystem::recursive_directory_iterator(resources),
            [&](const std::filesystem::directory_entry& entry) { return entry.path().extension() == extension; }));
    }

    // Lays out in `copy` a copy of the resources whose files are links, but those that `copied` picks, which are
    // copied to be written over, and plays from it. Gives the picked files' paths in the resources.
    template <class Pick>
    std::vector<std::string> LinkedCopy(Pick copied) const {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
            const std::filesystem::path inside = entry.path().lexically_relative(resources);
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy / inside);
            } else if (copied(inside)) {
                std::filesystem::copy_file(entry.path(), copy / inside);
                paths.push_back(inside.generic_string());
            } else {
                std::filesystem::create_symlink(entry.path(), copy / inside);
            }
        }
        std::ranges::sort(paths);
        engine::Resources::SetFolder(copy);
        return paths;
    }

    // Damages one file of the copy, expects `check` to stop the game with just this message, and mends the file.
    template <class Check>
    void ExpectToStop(Check check, const std::string& file, const std::string& damaged, const std::string& message) {
        SCOPED_TRACE(file);
        const std::string whole = engine::Files::Read(copy / file, engine::Files::Kind::Data);
        engine::Files::Write(copy / file, damaged);
        const Log::Recorder log;
        EXPECT_THAT(check, testing::ThrowsMessage<engine::Error>(testing::StrEq(message)));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        engine::Files::Write(copy / file, whole);
    }

    // A line of a file of the copy written as `Damaged`, or the file cut short where the line begins when that is
    // null, and the message that then stops the game after the file's name; "{line}" in it is the number of the line
    // where the damaged text begins.
    struct Damage {
        const char* File;
        const char* Line;
        const char* Damaged;
        const char* Message;
    };

    // A data file is named without its extension, as the game names it.
    template <class Check>
    void ExpectEachToStop(Check check, std::initializer_list<Damage> damages, bool namedWithExtension = true) {
        for (const auto& [file, line, damaged, message] : damages) {
            const std::string whole = engine::Files::Read(copy / file, engine::Files::Kind::Data);
            const std::size_t at = whole.find(line);
            ASSERT_NE(at, whole.npos) << file << ": " << line;
            const auto number = std::ranges::count(whole.substr(0, at), '\n') + 1;
            ExpectToStop(check, file,
                         damaged ? std::string(whole).replace(at, std::strlen(line), damaged) : whole.substr(0, at + 1),
                         (namedWithExtension ? file : std::filesystem::path(file).replace_extension().string()) +
                             engine::ReplaceAll(message, "{line}", std::to_string(number)));
        }
    }

    // A copy, since the folder is changed and then put back.
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
};

// Without any one of its data files the game cannot be played: a file that is gone or cut short stops it at once.
TEST_F(DataFileTest, EachMissingOrCutShortFileStopsTheGameNamingIt) {
    CopyDataFiles();
    EXPECT_NO_THROW(CheckDataFiles());

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Data")) {
        const std::filesystem::path file = copy / "Data" / entry.path().filename();
        const std::string name = entry.path().stem();
        const std::string whole = engine::Files::Read(file, engine::Files::Kind::Data);
        SCOPED_TRACE(name);
        if (entry.path().extension() == ".xml") {
            engine::Files::Write(file, whole.substr(0, whole.size() / 2));
            EXPECT_THAT(CheckDataFiles,
                        testing::ThrowsMessage<engine::Error>(testing::StartsWith("Data/" + name + ", line ")));
        }
        std::filesystem::remove(file);
        EXPECT_THAT(CheckDataFiles, testing::ThrowsMessage<engine::Error>(
                                        testing::HasSubstr("Could not load " + entry.path().filename().string())));
        engine::Files::Write(file, whole);
        ++files;
    }
    EXPECT_EQ(files, std::distance(std::filesystem::directory_iterator(resources / "Data"), {}));
    EXPECT_GT(files, 0);
}

// A bad entry stops the game too, with one message that tells where it is: the entries that follow from it, such as
// every child of a nameless parent, add nothing.
TEST_F(DataFileTest, EachBadEntryStopsTheGameWithOneMessageGivingItsLineAndId) {
    CopyDataFiles();
    ExpectEachToStop(
        CheckDataFiles,
        {
            {"Data/Blueprints.xml", R"(<object Name="Monster" Inherits="Character">)",
             R"(<object Inherits="Character">)", R"(, line {line}: <object Inherits="Character">: Name is missing)"},
            {"Data/Dialogs.xml", R"(<dialog ID="Sapius1">)", "<dialog>", ", line {line}: <dialog>: ID is missing"},
            {"Data/Encounters.xml", R"(<object Blueprint="Magpie_EASY" Chance="15" />)",
             R"(<object Blueprint="Magpie_EASY" Chance="fifteen" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="Magpie_EASY">: bad value "fifteen" for Chance)"},
            {"Data/VillagerChat.xml", R"(<villager ID="TownHen">)",
             R"(<villager ID="TownHen"><saying/></villager><villager>)", ", line {line}: <villager>: ID is missing"},
        },
        false);
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(CheckDataFiles());
}

// Every kind of data file, given a name that nothing has or a number that the game cannot take, stops the game with
// one message naming the file, the line and the entry, where play would otherwise fail, or crash, far from it.
TEST_F(DataFileTest, AnUnknownNameOrAWildNumberInAnyDataFileStopsTheGameWithOneMessage) {
    CopyDataFiles();
    EXPECT_NO_THROW(CheckDataFiles());
    ExpectEachToStop(
        CheckDataFiles,
        {
            {"Data/Blueprints.xml", R"(<object Name="FreezeIdleObject" Inherits="Object">)",
             R"(<object Name="FreezeIdleObject" Inherits="NoSuchParent">)",
             R"(, line {line}: <object Name="FreezeIdleObject"> inherits from an unknown blueprint: NoSuchParent)"},
            {"Data/Blueprints.xml", R"(Damage="1-2" StaminaReward="1" />)",
             R"(Damage="1-2" StaminaReward="99999999999" />)",
             R"(, line {line}: <object Name="BabyYellowSlime"> <part Name="Combat">: StaminaReward: "99999999999" is not a whole number from -2147483648 to 2147483647)"},
            {"Data/Blueprints.xml", R"(Creature="BabyYellowSlime_EASY" Number="2")",
             R"(Creature="BabyYellowSlime_EASY" Number="-2147483648")",
             R"(, line {line}: <object Name="BigYellowSlime"> <part Name="CreatureBurst">: Number: Cannot roll "-2147483648": "2147483648" is not a whole number)"},
            {"Data/Blueprints.xml", R"(<part Name="Brain" Behavior="Charger" />)",
             R"(<part Name="Brain" Behavior="Chargr" />)",
             R"(, line {line}: <object Name="GoatfolkMauler"> <part Name="Brain">: Behavior is "Chargr", not one of Default, Idle, Exploding, Sheep, Skirmish, Charger, Coward, Wanders, Frog, CowardlyCharger)"},
            {"Data/Dungeons.xml", R"(Builders="WoodsMap" Size="18,18")", R"(Builders="NoSuchMap" Size="18,18")",
             R"(, line {line}: <dungeon Name="Woods1_Easy"> <level Name="The Sticky Path">: there is no generator "NoSuchMap")"},
            {"Data/Dungeons.xml", R"(Builders="WoodsMap" Size="18,18")", R"(Builders="WoodsMap" Size="100000,100000")",
             R"(, line {line}: <dungeon Name="Woods1_Easy"> <level Name="The Sticky Path">: Size is 100000, not from 16 to 50)"},
            {"Data/Dungeons.xml", R"(Builders="WoodsMap" Size="18,18")", R"(Builders="WoodsMap" Size="-5,-5")",
             R"(, line {line}: <dungeon Name="Woods1_Easy"> <level Name="The Sticky Path">: Size is -5, not from 16 to 50)"},
            {"Data/Dungeons.xml", R"(Music="Woods Wander" />)", R"(Music="Woods Wonder" />)",
             R"(, line {line}: <dungeon Name="Tutorial1"> <level Name="The Way Home">: there is no sound "Woods Wonder")"},
            {"Data/Encounters.xml", R"(<object Blueprint="MushroomGuy_HARD" Number="5" />)",
             R"(<object Blueprint="MushroomGuy_HRAD" Number="5" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="MushroomGuy_HRAD">: there is no blueprint "MushroomGuy_HRAD")"},
            {"Data/Encounters.xml", R"(<object Blueprint="MushroomGuy_HARD" Number="5" />)",
             R"(<object Blueprint="MushroomGuy_HARD" Number="5000d6" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="MushroomGuy_HARD">: Number: Cannot roll "5000d6": 5000 is not from 0 to 1000)"},
            {"Data/Encounters.xml", R"(<object Blueprint="MushroomGuy_HARD" Number="5" />)",
             R"(<object Blueprint="MushroomGuy_HARD" Number="2d100" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="MushroomGuy_HARD">: Number "2d100" can roll 200, more than 100)"},
            {"Data/Encounters.xml", R"(<object Blueprint="Magpie_EASY" Chance="15" />)",
             R"(<object Blueprint="Magpie_EASY" Chance="1500" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="Magpie_EASY">: Chance is 1500, not from 0 to 100)"},
            {"Data/Classes.xml", R"(Building="Farm")", R"(Building="Frm")",
             R"(, line {line}: <class ID="Farmer">: there is no blueprint "Frm")"},
            {"Data/Classes.xml", R"(Icon="FarmerAbilityAtlas,icon_skill_pull")",
             R"(Icon="FarmerAbilityAtlas,icon_skill_pul")",
             R"(, line {line}: <class ID="Farmer"> <ability ID="UA_F_Hok">: there is no sprite "FarmerAbilityAtlas,icon_skill_pul")"},
            {"Data/Buildings.xml", R"(Icon="TownRadialAtlas,perk_pumpkin")", R"(Icon="TownRadialAtlas,perk_pumpkn")",
             R"(, line {line}: <building ID="Farm"> <ability Name="Pumpkin Patch">: there is no sprite "TownRadialAtlas,perk_pumpkn")"},
            {"Data/Quests.xml", R"(Dungeon="Woods1">)", R"(Dungeon="Wods1">)",
             R"(, line {line}: <quest ID="POBB1">: there is no dungeon "Wods1")"},
            {"Data/Dialogs.xml", R"(<chat Speaker="Sapius">)", R"(<chat Speaker="Sapuis">)",
             R"(, line {line}: <dialog ID="Sapius1"> <chat Speaker="Sapuis">: there is no resource "Chat/Sapuis")"},
            {"Data/Dialogs.xml", R"(<chat Music="Homeward">)", R"(<chat Music="Homewards">)",
             R"(, line {line}: <dialog ID="PostUkku"> <chat Music="Homewards">: there is no sound "Homewards")"},
            {"Data/VillagerChat.xml", R"(<villager ID="TownGranny">)", R"(<villager ID="TownGrany">)",
             R"(, line {line}: <villager ID="TownGrany">: there is no blueprint "TownGrany")"},
            {"Data/Achivements.xml", R"(Test="D?:Woods1" Awards="G:300")", R"(Test="D?:Wods1" Awards="G:300")",
             R"(, line {line}: <achievement ID="Woods1_Any">: there is no dungeon "Wods1")"},
            {"Data/Achivements.xml", R"(Test="D:Woods1,Farmer")", R"(Test="D:Woods1,Framer")",
             R"(, line {line}: <achievement ID="Woods1_Farmer">: there is no class "Framer")"},
            {"Data/Achivements.xml", R"(Test="D?:Woods1" Awards="G:300")", R"(Test="D?:Woods1" Awards="G:3000000")",
             R"(, line {line}: <achievement ID="Woods1_Any">: the gold in Awards is 3000000, not from 0 to 1000000)"},
            {"Data/Achivements.xml", R"(Awards="I:Pitchfork_Freezing")", R"(Awards="I:Pitchfork_Freeze")",
             R"(, line {line}: <achievement ID="Woods1_Normal">: there is no blueprint "Pitchfork_Freeze")"},
        },
        false);
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(CheckDataFiles());
}

// Every number that the data gives has its range, whatever kind of setting holds it, and nan, the infinities and
// numbers past what a float holds are in none: each stops the game with one message, where play would otherwise
// wait for ever, bounce back to the map or stay loading.
TEST_F(DataFileTest, EveryNumberOfTheDataIsHeldToItsRange) {
    CopyDataFiles();
    constexpr const char* Door = R"(<part Name="ExitDoor" ShimmerDelay="0.7" />)";
    ExpectEachToStop(
        CheckDataFiles,
        {
            // A part's whole number, by its type and by a range of its own, a real number, and a text of its own
            // form.
            {"Data/Blueprints.xml", R"(<part Name="Jar" N="1" GoldAward="1-2" />)",
             R"(<part Name="Jar" N="-2000000" GoldAward="1-2" />)",
             R"(, line {line}: <object Name="Jar"> <part Name="Jar">: N is -2000000, not from -1000000 to 1000000)"},
            {"Data/Blueprints.xml", R"(Damage="1-2" StaminaReward="1" />)", R"(Damage="1-2" StaminaReward="-1" />)",
             R"(, line {line}: <object Name="BabyYellowSlime"> <part Name="Combat">: StaminaReward is -1, not from 0 to 100)"},
            // Gold that no run could pay out: each coin flies to the purse on its own.
            {"Data/Blueprints.xml", R"(<part Name="Jar" N="1" GoldAward="1-2" />)",
             R"(<part Name="Jar" N="1" GoldAward="100000" />)",
             R"(, line {line}: <object Name="Jar"> <part Name="Jar">: GoldAward "100000" can roll 100000, more than 100)"},
            {"Data/Blueprints.xml", R"(Damage="1-2" StaminaReward="1" />)", R"(Damage="1-2" StaminaReward="101" />)",
             R"(, line {line}: <object Name="BabyYellowSlime"> <part Name="Combat">: StaminaReward is 101, not from 0 to 100)"},
            {"Data/Blueprints.xml", R"(<part Name="Combat" Health="30" Damage="5-6" />)",
             R"(<part Name="Combat" Health="0" Damage="5-6" />)",
             R"(, line {line}: <object Name="Human1"> <part Name="Combat">: Health is 0, not from 1 to 1000000)"},
            {"Data/Blueprints.xml", R"(<part Name="Combat" Health="30" Damage="5-6" />)",
             R"(<part Name="Combat" Health="30" Damage="6-5-4" />)",
             R"(, line {line}: <object Name="Human1"> <part Name="Combat">: Damage: "6-5-4" is not a whole number)"},
            {"Data/Blueprints.xml", Door, R"(<part Name="ExitDoor" ShimmerDelay="nan" />)",
             R"(, line {line}: <object Name="ExitDoor"> <part Name="ExitDoor">: ShimmerDelay is nan, not from -1000000 to 1000000)"},
            {"Data/Blueprints.xml", Door, R"(<part Name="ExitDoor" ShimmerDelay="-inf" />)",
             R"(, line {line}: <object Name="ExitDoor"> <part Name="ExitDoor">: ShimmerDelay is -inf, not from -1000000 to 1000000)"},
            {"Data/Blueprints.xml", Door, R"(<part Name="ExitDoor" ShimmerDelay="1e30" />)",
             R"(, line {line}: <object Name="ExitDoor"> <part Name="ExitDoor">: ShimmerDelay is 1e30, not from -1000000 to 1000000)"},
            {"Data/Blueprints.xml", R"(<part Name="ActorPhysics" WalkSpeed="410" />)",
             R"(<part Name="ActorPhysics" WalkSpeed="-1" />)",
             R"(, line {line}: <object Name="Human1"> <part Name="ActorPhysics">: WalkSpeed is -1, not from 1 to 1000000)"},
            // A tag's number, a whole one, and one of several.
            {"Data/Blueprints.xml", R"(<tag Name="HitTimeOffset" Value="0.1" />)",
             R"(<tag Name="HitTimeOffset" Value="-2147483648" />)",
             R"(, line {line}: <object Name="Monster"> <tag Name="HitTimeOffset">: HitTimeOffset is -2147483648, not from -10 to 10)"},
            {"Data/Blueprints.xml", R"(<tag Name="DecorationBubbleScale" Value="1.09" />)",
             R"(<tag Name="DecorationBubbleScale" Value="nan" />)",
             R"(, line {line}: <object Name="Well"> <tag Name="DecorationBubbleScale">: DecorationBubbleScale is nan, not from -100 to 100)"},
            {"Data/Blueprints.xml", R"(<tag Name="YCellOffset" Value="8" />)",
             R"(<tag Name="YCellOffset" Value="1e30" />)",
             R"(, line {line}: <object Name="GreatMonster"> <tag Name="YCellOffset">: YCellOffset is 1e30, not from -1000 to 1000)"},
            {"Data/Blueprints.xml", R"(<tag Name="HPBonus" Value="5" />)", R"(<tag Name="HPBonus" Value="2.5" />)",
             R"(, line {line}: <object Name="ArcherArmor_Fireflare"> <tag Name="HPBonus">: HPBonus is 2.5, not a whole number)"},
            {"Data/Blueprints.xml", R"(<tag Name="BloodColor" Value="1,1,1" />)",
             R"(<tag Name="BloodColor" Value="1,1" />)",
             R"(, line {line}: <object Name="Snowling"> <tag Name="BloodColor">: BloodColor is "1,1", not 3 numbers joined by commas)"},
            {"Data/Blueprints.xml", R"(<tag Name="BloodColor" Value="1,1,1" />)",
             R"(<tag Name="BloodColor" Value="1,1,1" /><tag Name="ExtraBone1Offset" Value="0,nan,0" />)",
             R"(, line {line}: <object Name="Snowling"> <tag Name="ExtraBone1Offset">: ExtraBone1Offset is nan, not from -10000 to 10000)"},
            // A job's duration and cost.
            {"Data/Blueprints.xml", R"(Duration="30s")", R"(Duration="0s")",
             R"(, line {line}: <object Name="Tree"> <property ID="TreeChop">: Duration is 0s, not from 1 to 604800)"},
            // Dice of three pieces, and a range one step backwards that rolls past the bound.
            {"Data/Encounters.xml", R"(<object Blueprint="MushroomGuy_HARD" Number="5" />)",
             R"(<object Blueprint="MushroomGuy_HARD" Number="1d2d3" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="MushroomGuy_HARD">: Number: Cannot roll "1d2d3": a dice string has no more than two pieces)"},
            {"Data/Encounters.xml", R"(<object Blueprint="MushroomGuy_HARD" Number="5" />)",
             R"(<object Blueprint="MushroomGuy_HARD" Number="101-100" />)",
             R"(, line {line}: <encounter Name="Hills1_Easy_1"> <object Blueprint="MushroomGuy_HARD">: Number "101-100" can roll 101, more than 100)"},
            // Another file's real number.
            {"Data/Dungeons.xml", R"(GoldMultiplier="1.5")", R"(GoldMultiplier="inf")",
             R"(, line {line}: <dungeon Name="Woods1_Easy">: GoldMultiplier is inf, not from 0 to 100)"},
            {"Data/Dungeons.xml", R"(Jars="1-2")", R"(Jars="1-2-3")",
             R"(, line {line}: <dungeon Name="Swamp1_Easy"> <level Name="Tadpole Shallows">: Jars: Cannot roll "1-2-3": a range has no more than two ends)"},
            {"Data/Dungeons.xml", R"(GoldMultiplier="2" WinJewel="3-4")", R"(GoldMultiplier="2" WinJewel="1-2-3")",
             R"(, line {line}: <dungeon Name="Swamp1_Easy">: WinJewel="1-2-3" has more than two numbers)"},
        },
        false);
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(CheckDataFiles());
}

// A template stops the game as a data file does, with one message naming it: the screens would otherwise be built
// without their plates, or not at all. Each is emptied in turn, and one or another cut short or made wrong.
TEST_F(DataFileTest, EachDamagedTemplateStopsTheGameWithOneMessage) {
    // The pictures that the templates name are linked, and only the templates copied, to be written over.
    const std::vector<std::string> templates =
        LinkedCopy([](const std::filesystem::path& file) { return file.extension() == ".template"; });
    EXPECT_NO_THROW(AssetManager::CheckTemplates());

    const auto expectToStop = [&](const std::string& name, const std::string& damaged, const std::string& message) {
        ExpectToStop(AssetManager::CheckTemplates, name + ".template", damaged, name + ".template" + message);
    };
    for (const std::string& file : templates) {
        expectToStop(std::filesystem::path(file).replace_extension().generic_string(), "", " is empty");
    }
    EXPECT_EQ(templates.size(), FilesOfKind(".template"));

    ExpectEachToStop(
        AssetManager::CheckTemplates,
        {
            {"Prefabs/GenericDialog.template", "\nsize 512 384", nullptr, ", line 2: cut short"},
            {"Prefabs/GenericDialog.template", "border 56 90 56 44", "border 56 90", ", line 2: a number is missing"},
            {"Prefabs/GenericDialog.template", "collider", "collid", R"(, line 4: unknown setting "collid")"},
            {"Prefabs/GenericButton.template", "genericbutton", "generic",
             ", line 1: unknown sprite BaseAtlas1,generic"},
            {"Prefabs/GenericDialog.template", "border 56 90 56 44\n", "",
             " makes a Sprite, where the game needs a Plate"},
            {"Particles/GoldAura.template", "size", "border 8 8 8 8\nsize",
             " makes a Plate, where the game needs a Sprite"},
            {"Particles/GoldAura.template", "sprite dararazoz_animation,effect_ring\n", "",
             " has no sprite, which the game needs"},
            {"Images/UI/CardBackBorderPrefab.template", "collider\n", "", " has no collider, which the game needs"},
        });
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(AssetManager::CheckTemplates());
}

// A font or an atlas's index stops the game as a template does: the title would otherwise come up with its letters
// or its pictures left out and its buttons dead. Each is emptied in turn, and one or another cut short or made wrong.
TEST_F(DataFileTest, EachDamagedFontOrAtlasIndexStopsTheGameWithOneMessage) {
    // The pages are linked, and only the indexes copied.
    const std::vector<std::string> indexes = LinkedCopy(
        [](const std::filesystem::path& file) { return file.extension() == ".font" || file.extension() == ".atlas"; });
    EXPECT_NO_THROW(AssetManager::CheckFontsAndAtlases());

    const auto expectToStop = [&](const std::string& name, const std::string& damaged, const std::string& message) {
        ExpectToStop(AssetManager::CheckFontsAndAtlases, name, damaged, name + message);
    };
    for (const std::string& name : indexes) expectToStop(name, "", " is empty");
    EXPECT_EQ(indexes.size(), FilesOfKind(".font") + FilesOfKind(".atlas"));

    ExpectEachToStop(
        AssetManager::CheckFontsAndAtlases,
        {
            {"Fonts/FontPrefab_Titan32.font", "\nglyph 33 ", nullptr, ", line 3: cut short"},
            {"Fonts/FontPrefab_Titan32.font", "\nline 34 27\n", "\nline 34\n", ", line 2: a number is missing"},
            {"Fonts/FontPrefab_Titan16.font", "\nline ", "\nlean ", R"(, line 2: unknown setting "lean")"},
            {"Fonts/FontPrefab_Titan16.font", "\nglyph 63 ", "\nglyph 64000 ", " has no question mark"},
            {"_Atlases/BaseAtlas1.atlas", "\npage BaseAtlas1.1.png", nullptr, ", line 2: cut short"},
            {"_Atlases/BaseAtlas1.atlas", "\npage BaseAtlas1.2.png 1224 564\n", "\npage BaseAtlas1.2.png 1224\n",
             ", line 4: page BaseAtlas1.2.png: a number is missing"},
            {"_Atlases/BaseAtlas1.atlas", "\nsprite 0 ", "\nsprite 3 ",
             ", line 5: sprite splat1grey: there is no page 3"},
        });
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(AssetManager::CheckFontsAndAtlases());
}

// An animation stops the game as a template does: a creature without its own would stop play at its first move. One
// is emptied and one cut short, and the manifest emptied, cut short at the end of a line, or made to name one that is
// not there.
TEST_F(DataFileTest, EachDamagedAnimationStopsTheGameWithOneMessage) {
    const std::string manifest = "Animations/animationmanifest.txt";
    const std::vector<std::string> copied = LinkedCopy([&](const std::filesystem::path& file) {
        return file == manifest || file == "Animations/sheep/idle.xml" ||
               file == "Animations/chatarrow/dialog_arrow.xml";
    });
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_NO_THROW(SpriterAnimationManager::CheckAnimations());

    const std::string listed = engine::Files::Read(copy / manifest, engine::Files::Kind::Data);
    const std::string arrow =
        engine::Files::Read(copy / "Animations/chatarrow/dialog_arrow.xml", engine::Files::Kind::Data);
    const std::string last = listed.substr(listed.rfind('\n', listed.size() - 2) + 1);
    const struct {
        std::string File, Damaged, Message;
    } cases[] = {
        {"Animations/sheep/idle.xml", "", "Animations/sheep/idle.xml, line 1: No document element found"},
        {"Animations/chatarrow/dialog_arrow.xml", arrow.substr(0, arrow.size() / 2),
         "Animations/chatarrow/dialog_arrow.xml, line 26: Error parsing element attribute"},
        {manifest, "", manifest + " is empty"},
        {manifest, listed.substr(0, listed.size() - last.size()),
         fmt::format("{} does not list Animations/{}.xml", manifest, last.substr(0, last.size() - 1))},
        {manifest, "chatarrow/dialog_arrow\nsheep/id\n", manifest + R"(, line 2: there is no animation "sheep/id")"},
    };
    for (const auto& [name, damaged, message] : cases) {
        ExpectToStop(SpriterAnimationManager::CheckAnimations, name, damaged, message);
    }
}

}  // namespace
}  // namespace QuillonAdventures
