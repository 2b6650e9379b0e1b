// Every input that an action is bound to, and the button on screen that does the same, change the screen alike.
// Some screens read a few keys of their own as well, which are given beside the bindings.

#include "dungeon/run/RunTest.h"
#include "engine/input/Bindings.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/ShopView.h"
#include "ui/town/TownScreenTest.h"

namespace QuillonAdventures {
namespace {

// The inputs of the action as the game defines them, and of its parts for a direction.
std::vector<std::string> InputsOf(std::string_view action) {
    std::vector<std::string> inputs;
    for (int i = 0; i < engine::Bindings::Count(); ++i) {
        const std::string name = engine::Bindings::Text(i, 0);
        if (name != action && !name.starts_with(std::string(action) + " (")) continue;
        for (const int slot : {1, 2}) {
            const std::string input = engine::Bindings::Text(i, slot);
            if (!input.empty() && input != "None") inputs.push_back(input);
        }
    }
    return inputs;
}

// An action on a screen: how the screen is made ready, how to tell what the action did, and what it should do.
struct ScreenAction {
    const char* Action;
    std::string Button;  // the command of the control on screen that does the same
    std::function<void()> Ready;
    std::function<std::string()> Outcome;
    std::string Expected;
    std::vector<std::string> AlsoKeys = {};  // read by the screen itself, outside the bindings
};

// Each way of giving the action, from a ready screen: every bound input, the keys that the screen reads, then a tap.
template <class Test>
void ExpectEveryWayAlike(Test& test, Playtest::Driver& game, const ScreenAction& row) {
    std::vector<std::string> ways = InputsOf(row.Action);
    ASSERT_FALSE(ways.empty()) << row.Action;
    ways.insert(ways.end(), row.AlsoKeys.begin(), row.AlsoKeys.end());
    ways.push_back("tap " + row.Button);
    for (const std::string& way : ways) {
        SCOPED_TRACE(fmt::format("{} by {}", row.Action, way));
        row.Ready();
        if (const auto button = engine::AfterPrefix(way, "tap ")) {
            game.Press(*button);
        } else {
            game.PressInput(way);
        }
        game.Step(3);
        EXPECT_EQ(row.Outcome(), row.Expected);
        (void)test;
    }
}

class DungeonBindingTest : public RunTest {
protected:
    void BackToTheMiddle() {
        Dungeon().Views->SetView("Dungeon");
        game.Step(2);
        if (Dungeon().DungeonView().bTapLooking()) Dungeon().Views->FireCommand("CommandLook");
        Dungeon().SetItemSlot("HealthPotion");
        Dungeon().UpgradePoints = 1;
        At(0, 0).AddActor(Hero());
        Hero().pPhysics()->HurryWalk();
        AwaitHeroTurn();
        firstTurn_ = Dungeon().CurrentTurn;
    }

    std::string Where() const {
        const Cell& here = *Hero().CurrentCell();
        return fmt::format("{},{} after {} turns", here.x - Middle.x, here.y - Middle.y,
                           Dungeon().CurrentTurn - firstTurn_);
    }

    std::int64_t firstTurn_ = 0;
};

TEST_F(DungeonBindingTest, EveryInputOfAnActionDoesWhatItsButtonDoes) {
    const auto ready = [this] { BackToTheMiddle(); };
    const auto view = [this] { return game.ViewID(); };
    const auto moved = [this] {
        AwaitHeroTurn();
        return Where();
    };
    const ScreenAction rows[] = {
        {"Use Item", "Item", ready, view, "UseItem"},
        {"Inventory", "Inventory", ready, view, "Inventory"},
        {"Level Up", "LevelUp", ready, view, "LevelUp"},
        {"Look", "CommandLook", ready,
         [this] { return Dungeon().DungeonView().bTapLooking() ? std::string("looking") : "not looking"; }, "looking"},
        {"Wait", "CommandWait", ready, moved, "0,0 after 1 turns"},
        {"North", "CommandMoveN", ready, moved, "0,1 after 1 turns"},
        {"South", "CommandMoveS", ready, moved, "0,-1 after 1 turns"},
        {"East", "CommandMoveE", ready, moved, "1,0 after 1 turns"},
        {"West", "CommandMoveW", ready, moved, "-1,0 after 1 turns"},
    };
    for (const ScreenAction& row : rows) ExpectEveryWayAlike(*this, game, row);
}

TEST_F(DungeonBindingTest, TheItemDialogAnswersItsInputsAsItsButtons) {
    const auto opened = [this] {
        BackToTheMiddle();
        CombatOf(Hero()).SetHealthForced(CombatOf(Hero()).MaxHealth_ - 5);
        Dungeon().Views->FireCommand("Item");
        game.Step(2);
        ASSERT_EQ(game.ViewID(), "UseItem");
    };
    const auto outcome = [this] {
        const Combat& vitals = CombatOf(Hero());
        return fmt::format("{} with [{}], {} hurt", game.ViewID(), Dungeon().ItemSlot(),
                           vitals.MaxHealth_ - vitals.Health());
    };
    const ScreenAction rows[] = {
        {"Use", "Use", opened, outcome, "Dungeon with [], 0 hurt"},
        {"Keep", "Keep", opened, outcome, "Dungeon with [HealthPotion], 5 hurt"},
        {"Cash", "Discard", opened, outcome, "Dungeon with [], 5 hurt"},
    };
    for (const ScreenAction& row : rows) ExpectEveryWayAlike(*this, game, row);
}

using ShopBindingTest = TownScreenTest;

// The shop steps through the classes that are open, on the triggers and on Q and E alike.
TEST_F(ShopBindingTest, TheClassesStepByTriggerKeyAndTap) {
    for (const char* heroClass : {"Warrior", "Archer"}) ClassManager::UnlockClass(heroClass);
    ShopView::Tab = "Equipment";
    Open("Shop");
    const auto from = [this](const char* heroClass) {
        return [this, heroClass] {
            game.Press(fmt::format("ClickClass:{}", heroClass));
            ASSERT_EQ(ShopView::Class, heroClass);
        };
    };
    const auto shown = [] { return ShopView::Class; };
    const ScreenAction rows[] = {
        {"RightTrigger(H)", "ClickClass:Warrior", from("Farmer"), shown, "Warrior", {"E"}},
        {"LeftTrigger(H)", "ClickClass:Farmer", from("Warrior"), shown, "Farmer", {"Q"}},
    };
    for (const ScreenAction& row : rows) ExpectEveryWayAlike(*this, game, row);
}

// The shop's question says No to Back and to the second power alike, on keys and pad. (Its Accept takes the answer
// that a controller has chosen, and none is chosen without one.)
TEST_F(ShopBindingTest, TheQuestionAnswersItsInputsAsItsButtons) {
    constexpr int Purse = 10'000;
    Rules::UnlockItem("HealthPotion");
    ShopView::Tab = "Consumables";
    Open("Shop");
    const auto asked = [this] {
        Rules::SetResource("Gold", Purse);
        game.Press("BuyItem:HealthPotion");
        ASSERT_EQ(game.ViewID(), "_DialogYesNo");
        game.Wait(ViewGenericYesNo::SettleSeconds);
    };
    const auto answered = [this] {
        return fmt::format("{} {}", game.ViewID(), Rules::GetResource("Gold") < Purse ? "paid" : "not paid");
    };
    const ScreenAction rows[] = {
        {"Back", "No", asked, answered, "Shop not paid", InputsOf("Ability 2")},
    };
    for (const ScreenAction& row : rows) ExpectEveryWayAlike(*this, game, row);
}

}  // namespace
}  // namespace QuillonAdventures
