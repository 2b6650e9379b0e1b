/*
 * Covers dialogs from their XML to the chat screen. One test parses a small document and checks
 * which entries are kept; the others open dialogs in the running game and press through them.
 * These look at the view that is showing, the backdrop, and the size and place of the text box
 * while a line is being typed. They share one chat view, so what one dialog leaves behind could
 * show in the next.
 */
#include <set>

#include "core/Rules.h"
#include "engine/render/Drawable.h"
#include "story/DialogFactory.h"
#include "story/ViewChat.h"
#include "support/GameTest.h"
#include "ui/framework/Controls.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

TEST(DialogFile, GrantsBelongToTheLineBeforeThemAndBadEntriesAreSkipped) {
    Log::Recorder log;
    // Two entries are faulty: "early" grants a quest before any line has been spoken, and the
    // second "gifts" repeats an ID. Each costs one error, and the first "gifts" stays as it was
    // read.
    const auto dialogs = DialogFactory::LoadDialogs(R"(<dialogs>
        <dialog ID="gifts" nobackground="no">
          <chat Speaker="Ann" Emote="AnnGlad" DisplayName="?">One</chat><givejewel Amount="5"/><givejewel Amount="10"/>
          <chat>Two</chat><givequest ID="q"/>
        </dialog>
        <dialog ID="early"><givequest ID="q"/></dialog>
        <dialog ID="gifts"/>
      </dialogs>)");

    ASSERT_THAT(dialogs.Keys(), testing::ElementsAre("gifts"));
    const DialogBlueprint& gifts = dialogs.At("gifts");
    EXPECT_FALSE(gifts.nobackground);
    EXPECT_THAT(gifts.Chat.at(0).GiveJewel, testing::ElementsAre(5, 10));
    // The display name takes the place of the speaker, and the emote names the portrait. The
    // second line has neither, so its name line is empty and the portrait is ChatThink's
    // counterpart in the file, "Chat/ThinkChat".
    EXPECT_EQ(gifts.Chat.at(0).NameLine() + gifts.Chat.at(0).Portrait(), "?:\nChat/AnnGlad");
    EXPECT_EQ(gifts.Chat.at(1).NameLine() + gifts.Chat.at(1).Portrait(), "Chat/ThinkChat");
    EXPECT_EQ(log.Errors.size(), 2u);
}

using ChatTest = GameTest;

TEST_F(ChatTest, AChainedQuickChatEndsAsOne) {
    ViewManager& views = *ViewManager::Manager;
    bool finished = false;
    // The second chat is started from the completion of the first. The view must stay on Chat
    // through all three lines and return to the menu only after the last.
    views.QuickChat("PostEnsi2", [&] { views.QuickChat("SpencerPostEnsi1", [&] { finished = true; }); });
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(game.ViewID(), "Chat");
        game.Wait(0.1f);
        game.Perform("Accept");
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(game.ViewID(), "MainMenu");
}

// The council's dialogs and the opening one ask for the dimmed, framed screen; most others leave the scene in plain
// sight.
TEST_F(ChatTest, EachDialogShowsOrHidesTheBackdropAnew) {
    ViewManager& views = *ViewManager::Manager;
    // Counts the drawables of every control whose id starts with "Background". They have to be all
    // on or all off; a mixture fails here, whatever the caller expects.
    const auto backdropShown = [&] {
        int shown = 0, hidden = 0;
        for (const auto& [id, control] : views.GetView<ViewChat>()->Controls()) {
            if (!id.starts_with("Background")) continue;
            for (const auto& [name, element] : control->Elements) {
                if (const auto* picture = element.Get<engine::Drawable>()) ++(picture->Enabled ? shown : hidden);
            }
        }
        EXPECT_TRUE(shown == 0 || hidden == 0) << shown << " shown, " << hidden << " hidden";
        return shown > 0;
    };
    // A plain dialog stands between framed ones, so a backdrop left on or off by the previous
    // dialog would be noticed.
    for (const auto& [dialog, framed] :
         {std::pair{"CouncilMoot1", true}, {"Tutorial1_2b", false}, {"Tutorial1", true}, {"CouncilMoot2", true}}) {
        SCOPED_TRACE(dialog);
        views.ShowChat(dialog);
        game.Step(2);
        EXPECT_EQ(backdropShown(), framed);
        game.Perform("Back");
        EXPECT_EQ(game.ViewID(), "MainMenu");
    }
}

// The box grows upwards with the text as it is typed, and the name and the first line keep their place under its top;
// from line to line, typed or not, its width, its left edge and its bottom stay where they were.
TEST_F(ChatTest, TheBoxGrowsWithItsTypedTextUnderAStillTopLine) {
    ViewManager& views = *ViewManager::Manager;
    const auto& box = views.GetView<ViewChat>()->Child<ImagePanelControl>("Dialog");
    const engine::Border& borders = box.Face().Borders;
    // The box's position is its centre, so half the height leads to the top edge. The result is
    // the distance from there down to the text.
    const auto textBelowTop = [&] { return box.Position().y + box.Height / 2 - box.Font().Owner().Position().y; };
    // Packs three separate measures into one vector: the left edge, the bottom edge and the width
    // of the face.
    const auto footing = [&] {
        return Vector3(box.Position().x - box.Width / 2, box.Position().y - box.Height / 2, box.Face().Size().x);
    };
    const auto expectStill = [&](Vector3 first) {
        EXPECT_NEAR(footing().x, first.x, 0.01f);
        EXPECT_NEAR(footing().y, first.y, 0.01f);
        EXPECT_FLOAT_EQ(footing().z, first.z);
    };
    int grown = 0, heights = 0;
    for (const char* dialog : {"Tutorial1", "CouncilMoot1", "Tutorial1_2b"}) {
        SCOPED_TRACE(dialog);
        views.ShowChat(dialog);
        game.Step(2);
        const Vector3 first = footing();
        std::set<float> seen;
        // The limit of 40 lines keeps a dialog that does not close from looping for ever; the
        // check after the loop then fails.
        for (int line = 0; line < 40 && game.ViewID() == "Chat"; ++line) {
            SCOPED_TRACE(line);
            const std::string begun = box.Font().GetText();
            const float height = box.Height, below = textBelowTop();
            EXPECT_FLOAT_EQ(height, box.Font().Height() + borders.top + borders.bottom + 40);
            expectStill(first);
            game.Wait(4);
            // The text must have grown during the wait, which proves that the measures above were
            // taken while the line was still being typed.
            ASSERT_LT(begun.size(), box.Font().GetText().size());
            EXPECT_FLOAT_EQ(box.Height, box.Font().Height() + borders.top + borders.bottom + 40);
            EXPECT_GE(box.Height, height);
            // Adds one for each line whose box grew while it was typed.
            grown += box.Height > height;
            EXPECT_NEAR(textBelowTop(), below, 0.01f);
            expectStill(first);
            seen.insert(box.Height);
            game.Perform("Accept");
            game.Step(2);
        }
        EXPECT_NE(game.ViewID(), "Chat");
        heights = std::max(heights, int(seen.size()));
    }
    // Without these two checks the test would also pass if the box kept a single height
    // throughout.
    EXPECT_GT(grown, 0);
    EXPECT_GT(heights, 1);
}

TEST_F(ChatTest, AnUnknownDialogChangesNothing) {
    ViewManager& views = *ViewManager::Manager;
    EXPECT_THROW(views.QuickChat("NoSuchDialog"), engine::Error);
    EXPECT_THROW(views.ShowChat("NoSuchDialog"), engine::Error);
    EXPECT_EQ(game.ViewID(), "MainMenu");

    // A known dialog must still open and close after the two failures, so neither may leave the
    // chat half started.
    views.ShowChat("Tutorial1");
    game.Perform("Back");
    EXPECT_EQ(game.ViewID(), "MainMenu");
}

}  // namespace
}  // namespace QuillonAdventures
