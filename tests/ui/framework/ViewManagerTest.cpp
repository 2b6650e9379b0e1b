
/*
 * Checks the view manager on the bench: who is offered a command, which control a touch reaches,
 * how views are registered and switched, and how popups, dialogs and delayed actions behave across
 * a switch. Most tests make a few switches or inputs and then compare the current view's ID, or a
 * record kept by callbacks, with what is expected.
 */
#include "ui/framework/BenchTest.h"
#include "ui/framework/views/Dialogs.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using ViewManagerTest = BenchTest;

TEST_F(ViewManagerTest, CommandsGoToTheViewThenItsControlsThenTheScene) {
    // Counts each command that it is offered, and claims just one of them.
    struct Listener : ViewControl {
        int Offers = 0;
        bool OnCommand(std::string_view command) override { return ++Offers, command == "ForTheControl"; }
    };
    auto& listener = bench.Add<ViewControl>("Outer").Add<Listener>("Inner");
    std::vector<std::string> unclaimed;
    views.OnCommand.Add(this, [&](std::string_view command) { unclaimed.emplace_back(command); });

    for (const char* command : {"ForTheView", "ForTheControl", "ForTheScene"}) views.FireCommand(command);
    views.OnCommand.Remove(this);
    views.FireCommand("ForNobody");

    // "ForTheView" is claimed by the view and never gets here; the other three do, "ForNobody"
    // among them. Only "ForTheScene" reaches the scene's listener, as "ForTheControl" was claimed
    // and the listener was gone before the last.
    EXPECT_EQ(listener.Offers, 3);
    EXPECT_THAT(unclaimed, ElementsAre("ForTheScene"));
}

TEST_F(ViewManagerTest, ATouchFiresTheFrontmostCommandOnce) {
    const auto addButton = [&](std::string_view command, float z) -> ViewControl& {
        return bench.Add<ViewGenericButton>(command, "", 100, 100, View::MidCenter, Vector3(0, 0, z), command);
    };
    // The lower z lies in front. Of this command only "Down:1" is fired: the part before the first
    // dash says how to press, and what follows the next dash is dropped.
    ViewControl& front = addButton("Command{nopunch}-Down:1-ignored", -10);
    ViewControl& back = addButton("TapCommand-Tapped", -5);
    Refresh();

    game.Tap(ScreenPointOf(front));
    front.SetHidden(true);
    game.Tap(ScreenPointOf(front));
    back.SetHidden(true);
    // With both buttons hidden the same point falls through to the view, which hears a plain
    // "tap".
    game.Tap(ScreenPointOf(front));

    EXPECT_THAT(bench.Heard, ElementsAre("Down:1", "Tapped", "tap"));
}

TEST_F(ViewManagerTest, ATakenIdOrNumberFailsOnlyOnceTheViewHasBuiltItsControls) {
    struct Counted : View {
        int Built = 0;
        void CreateControls() override { ++Built; }
    };
    // First a taken ID with a free number, then a free ID with a taken number.
    for (const auto& [id, number] : {std::pair{"Bench", 101}, {"Other", 100}}) {
        Counted& view = *engine::Make<Counted>();
        EXPECT_THROW(views.AddView(id, number, view), engine::Error) << id;
        EXPECT_EQ(view.Built, 1) << id;
    }
    EXPECT_EQ(&views["Bench"], &bench);
}

TEST_F(ViewManagerTest, TheActionsOfASwitchRunRoundTheNextOne) {
    std::vector<std::string> currentAt;
    const auto note = [&] { currentAt.push_back(game.ViewID()); };
    // Neither action runs during this call. The first runs while Credits is still current, the
    // second once Bench is, and the switch to MainMenu adds no third entry.
    views.SetView("Credits", note, note);
    EXPECT_THAT(currentAt, testing::IsEmpty());
    views.SetView("Bench");
    views.SetView("MainMenu");
    EXPECT_THAT(currentAt, ElementsAre("Credits", "Bench"));
}

TEST_F(ViewManagerTest, DelayedActionsRunOneAFrameAndWaitWhileTheViewIsAway) {
    int ran = 0;
    // Both are due at once, yet one frame runs only one of them. The five frames spent on Credits
    // run none and lose none.
    for (int i = 0; i < 2; ++i) bench.After(0, [&] { ++ran; });
    views.SetView("Credits");
    game.Step(5);
    EXPECT_EQ(ran, 0);
    views.SetView("Bench");
    game.Step();
    EXPECT_EQ(ran, 1);
    game.Step();
    EXPECT_EQ(ran, 2);
}

// The action takes its own view off the front while it runs, and the frames that follow must not
// run it again.
TEST_F(ViewManagerTest, ADelayedActionThatOpensADialogRunsOnce) {
    int ran = 0;
    bench.After(0, [&] {
        ++ran;
        views.ShowDialog("Hello", "");
    });
    game.Step(3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(game.ViewID(), "_Dialog");
}

TEST_F(ViewManagerTest, DialogsOverAndAfterDialogsAllCloseAndKeepTheirActions) {
    std::string order;
    views.ShowDialog("One", "", [&] { order += '1'; });
    views.ShowDialog("Two", "", [&] {
        order += '2';
        views.ShowDialog("Three", "", [&] { order += '3'; });
    });
    // Two inputs see off three dialogs: after the tap one is still up, and "Accept" leads back to
    // the bench. Each action has run once, in the order the dialogs were shown.
    game.Tap({5, 5});
    EXPECT_EQ(game.ViewID(), "_Dialog");
    game.Perform("Accept");
    EXPECT_EQ(game.ViewID(), "Bench");
    EXPECT_EQ(order, "123");
}

TEST_F(ViewManagerTest, AnAnswerMayAskAgainOrShowAMessage) {
    ViewGenericYesNo::Show(
        "", "Sure?", [&] { ViewGenericYesNo::Show("", "Really?", {}, [&] { views.ShowDialog("As you wish", ""); }); });
    // A question ignores answers until it has stood this long. The second one, opened from within
    // the first's answer, needs its own wait.
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("Yes");
    EXPECT_EQ(game.ViewID(), "_DialogYesNo");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Perform("Back");
    EXPECT_EQ(game.ViewID(), "_Dialog");
    game.Perform("Back");
    EXPECT_EQ(game.ViewID(), "Bench");
    // The message opened from the "No" action must not leave the question's panel on behind it.
    EXPECT_FALSE(views["_DialogYesNo"].Panel->bEnabled);
    EXPECT_THAT(bench.Heard, testing::IsEmpty());
}

// A popup leaves the view beneath enabled, so the next switch has two panels to turn off, not one.
TEST_F(ViewManagerTest, TheNextSwitchClosesAPopupAndLeavesTheViewBeneath) {
    views.ShowViewAsPopup("Credits");
    EXPECT_TRUE(bench.Panel->bEnabled);
    views.SetView("MainMenu");
    EXPECT_FALSE(bench.Panel->bEnabled);
    EXPECT_FALSE(views["Credits"].Panel->bEnabled);
}

}  // namespace
}  // namespace QuillonAdventures
