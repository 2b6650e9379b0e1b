
/*
 * Checks the building blocks of the interface on an otherwise empty view: placement, hiding and
 * fading, scrolling panels, clipping, counters, buttons and text wrapping. Tests add controls to
 * the bench, call Refresh where layout or enabling matters, and step the game where the effect
 * comes with a frame update. Commands that reach the view are read back from its Heard list. The
 * fading and wrapping tests work on bare text objects instead.
 */
#include "core/Rules.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/Text.h"
#include "presentation/AssetManager.h"
#include "ui/framework/BenchTest.h"

namespace QuillonAdventures {
namespace {

using ControlsTest = BenchTest;

TEST_F(ControlsTest, AChildIsPlacedByItsAnchorAndOffset) {
    auto& parent = bench.Add<ViewControl>("Parent");
    auto& child = parent.Add<ViewImage>("Child", ViewControl::BlankSprite, View::BotRight, Vector3(1, 2, -3));
    parent.Width = 200;
    parent.Height = 100;
    child.SetSize(50, 30);
    Refresh();
    // Positions are centres with y pointing up. The parent's bottom right corner is at (100, -50),
    // the offset moves it to (101, -48), and half the child's size brings its centre back inside
    // to (76, -33).
    EXPECT_EQ(child.Element("ButtonFace").Position() - parent.Position(), Vector3(76, -33, -3));
}

TEST_F(ControlsTest, HidingSparesExemptPicturesButNoText) {
    auto& plain = bench.Add<ViewImage>("Plain", "BaseAtlas1,check");
    auto& exempt = bench.Add<ViewImage>("Exempt", "BaseAtlas1,check");
    auto& brown = bench.Add<ViewLabel>("Brown", "Text", View::Small).SetBrown();
    exempt.SetNoTweenSerious();
    Refresh();
    bench.Panel->SetHidden(true);
    EXPECT_EQ(plain.Sprite().Alpha(), 0);
    EXPECT_EQ(exempt.Sprite().Alpha(), 1);
    EXPECT_FALSE(brown.Font().Enabled);
    bench.Panel->SetHidden(false);
    EXPECT_EQ(plain.Sprite().Alpha(), 1);
    EXPECT_TRUE(brown.Font().Enabled);
    // Showing the panel again must restore the text without giving the brown label an outline.
    EXPECT_FALSE(brown.Font().Outlined);
}

// The face of the text takes the alpha as given, while at 0.5 the outline and shadow are already
// down to 0.25. Both rims take the outline's red, so the shadow's own blue is lost. The exempt tag
// protects only the rims: the face fades either way.
TEST_F(ControlsTest, FadingATextFadesItsRimFasterInTheOutlinesColourUnlessExempt) {
    constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};
    for (const bool exempt : {false, true}) {
        const engine::Object object = AssetManager::MediumFontInstance();
        auto& text = object.Require<engine::Text>();
        text.SetGradient(Green, Blue);
        text.OutlineColor = Red;
        text.ShadowColor = Blue;
        if (exempt) object.SetTag(NoTweenSeriousTag);
        ViewControl::SetAlpha(object, 0.5f);
        EXPECT_EQ(text.TopColor, Green.WithAlpha(0.5f)) << exempt;
        // The gradient's blue bottom gives way to the top colour, so a faded text has a single
        // colour.
        EXPECT_EQ(text.BottomColor, text.TopColor) << exempt;
        EXPECT_EQ(text.OutlineColor, exempt ? Red : Red.WithAlpha(0.25f)) << exempt;
        EXPECT_EQ(text.ShadowColor, exempt ? Blue : Red.WithAlpha(0.25f)) << exempt;
        object.Destroy();
    }
}

TEST_F(ControlsTest, AControlMayClearThePanelThatItStandsIn) {
    auto& panel = bench.Add<ViewPanel>("Panel");
    // The callback runs during the panel's own update and removes the very control that it belongs
    // to, along with the sibling still waiting for its turn.
    panel.Add<ViewControl>("First").After(0, [&] { panel.Clear(); });
    auto& second = panel.Add<ViewButtonLabel>("Second", "Text", View::Small, View::MidCenter, Vector3(), "Command-X");
    second.After(0, [] { ADD_FAILURE() << "a removed control was updated"; });
    // Selecting the doomed control shows that clearing the panel also drops the view's selection,
    // which would otherwise point at a removed control.
    bench.Select(&second, false);
    game.Step(2);
    EXPECT_EQ(bench.CurrentlySelected, nullptr);
}

TEST_F(ControlsTest, ADraggedPanelResistsBeyondItsEndAndSpringsBack) {
    auto& panel = bench.Add<ViewPanel>("Panel", ViewPanelScrolling::Vertical);
    panel.SetScrollMax(500);
    views.OnDragBegin({});
    views.OnDragMove({}, {0, 520});
    // The two moves add up to 620, but the offset only gets to 535, because movement past the end
    // at 500 is damped.
    views.OnDragMove({}, {0, 100});
    game.Step();
    EXPECT_FLOAT_EQ(panel.Offset.y, 535);
    views.OnDragEnd({});
    game.Step();
    // One step after the release the offset is exactly the scroll limit again.
    EXPECT_EQ(panel.Offset.y, 500);
}

TEST_F(ControlsTest, AHorizontalPanelSnapsToTheEvenColumnOnATie) {
    auto& panel = bench.Add<ViewPanel>("Panel", ViewPanelScrolling::Horizontal);
    panel.SetScrollMax(100);
    // Columns are 16 apart. 24 lies midway between 16 and 32 and goes to column 2; 8 lies midway
    // between 0 and 16 and goes to column 0. 400 ends at the limit of 100, although that is no
    // multiple of 16.
    for (const auto& [released, rests] : {std::pair{24.0f, 32.0f}, {8.0f, 0.0f}, {400.0f, 100.0f}}) {
        // Scroll takes a distance, so the offset left by the pass before is subtracted to release
        // at the intended place.
        panel.Scroll(released - panel.Offset.x, 0);
        game.Step();
        EXPECT_EQ(panel.Offset.x, rests);
    }
}

TEST_F(ControlsTest, AFramedListCutsWhatItHoldsAtTheFrameWhereverItScrolls) {
    auto& list = bench.Add<ViewPanel>("List", ViewPanelScrolling::Vertical, View::TopLeft);
    list.FrameMargins = engine::Border{40, 50, 40, 60};
    list.SetScrollMax(1000);
    auto& card = list.Add<ViewControl>("Card", View::TopLeft, Vector3(100, -100, 0));
    auto& face = card.Add<ViewImage>("Face", "BaseAtlas1,check");
    auto& caption = card.Add<ViewLabel>("Caption", "Text", View::Small);
    auto& loose = bench.Add<ViewImage>("Loose", "BaseAtlas1,check");
    Refresh();

    const Rect screen = engine::Camera::Interface().VisibleArea();
    // The second margin comes off the top and the fourth off the bottom, which is why 60 is added
    // to the minimum and 50 taken from the maximum.
    const Rect inside = Rect::Between(screen.Min() + Vector2(40, 60), screen.Max() - Vector2(40, 50));
    // False both for a different clip and for none at all, so the control outside the list is
    // checked for having no clip directly.
    const auto cutAtFrame = [&](const ViewControl& control, std::string_view element) {
        const std::optional<Rect> clip = control.Element(element).Require<engine::Drawable>().Clip;
        return clip && clip->Min() == inside.Min() && clip->Max() == inside.Max();
    };
    EXPECT_TRUE(cutAtFrame(face, "ButtonFace"));
    EXPECT_TRUE(cutAtFrame(caption, "Text"));
    EXPECT_FALSE(loose.Element("ButtonFace").Require<engine::Drawable>().Clip);

    list.Scroll(0, 300, true);
    // Added after the scroll and without a Refresh, so the step alone has to give the newcomer its
    // clip. The clip stays at the frame on screen and does not travel with the content.
    card.Add<ViewImage>("Badge", "BaseAtlas1,check");
    game.Step();
    EXPECT_TRUE(cutAtFrame(card["Badge"], "ButtonFace"));
    EXPECT_TRUE(cutAtFrame(face, "ButtonFace"));
}

TEST_F(ControlsTest, AReadoutCountsARiseUpAndShowsAFallAtOnce) {
    game.NewGame();
    Rules::SetResource("Gold", 120);
    const engine::Text& number =
        bench.Add<ViewResource>("Gold", "Gold", View::TopLeft, Vector3()).Text.Require<engine::Text>();
    Refresh();

    std::vector<std::string> shown{number.GetText()};
    for (const int gold : {1620, 20}) {
        Rules::SetResource("Gold", gold);
        for (int frame = 0; frame < 30; ++frame, game.Step()) {
            // Only changes are noted, so the expected list does not depend on how many frames each
            // number stays up. The rise of 1500 appears in three steps of 500, the fall of 1600 in
            // one.
            if (number.GetText() != shown.back()) shown.push_back(number.GetText());
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre("120", "620", "1120", "1620", "20"));
}

TEST_F(ControlsTest, AButtonFiresOnceOnItsHotkeys) {
    bench.Add<ViewGenericButton>("Go", "Go", 100, 50, View::MidCenter, Vector3(), "Command-Go", "Accept,Wait");
    game.PressKey(engine::Key::Space);
    // The view hears the command without its "Command-" prefix, and a single time although the
    // button lists two actions as hotkeys.
    EXPECT_THAT(bench.Heard, testing::ElementsAre("Go"));
}

TEST_F(ControlsTest, HighlightingLeavesATextButtonWithoutTextAsItIs) {
    auto& label = bench.Add<ViewButtonLabel>("Empty", "", View::Small, View::MidCenter, Vector3(), "Command-Go");
    // Taken before any highlighting, as the colour that both passes must leave unchanged.
    const Color resting = label.Font().GetColor();
    for (const bool on : {true, false}) {
        label.Highlight(on, false);
        EXPECT_EQ(label.Font().GetColor(), resting) << on;
        EXPECT_EQ(label.Child<ViewImage>("arrow").Image(), ViewControl::BlankSprite) << on;
    }
}

TEST_F(ControlsTest, AButtonGetsOneHoverColliderHoweverOftenItsHoverPictureChanges) {
    auto& button = bench.Add<ButtonControl>("Plain", "BaseAtlas1,Look", View::MidCenter, Vector3(), "Command-Go");
    // A button without a hover picture has no collider; setting the first one brings it, and it
    // hangs below the face.
    EXPECT_FALSE(button.bHasCollider);
    for (const char* hover : {"BaseAtlas1,button_investigate_selected", "BaseAtlas1,InventoryButton"}) {
        button.SetHighlightImage(hover);
        EXPECT_EQ(button.HoverSprite, hover);
    }
    EXPECT_TRUE(button.bHasCollider);
    EXPECT_EQ(button.Element("_Collider").Parent(), button.Element("ButtonFace"));
}

TEST_F(ControlsTest, TextWrapsBetweenWordsAtTheObjectsScale) {
    const engine::Object object = NewText(View::Small);
    const auto& font = object.Require<engine::Text>();
    // The limit includes the space after the second word, since wrapped text keeps a space behind
    // each word.
    const float twoWords = static_cast<float>(font.GetFont().LineWidth("aa aa "));

    EXPECT_EQ(ClipText("aa aa aa", font, twoWords), "aa aa \naa ");
    // A word wider than the limit is not split, but it still gets a line break in front, even at
    // the very start.
    EXPECT_EQ(ClipText("aaaaaaaaaa", font, twoWords), "\naaaaaaaaaa ");
    // A break already in the text starts the width count anew, so the two words after it still
    // fit.
    EXPECT_EQ(ClipText("aa\naa aa", font, twoWords), "aa\naa aa ");
    // With the last argument false, the line break turns into a space, which joins the one already
    // there.
    EXPECT_EQ(ClipText("a\n b", font, twoWords, false), "a  b ");
    EXPECT_EQ(ClipText("", font, twoWords), "");
    object.SetLocalScale({2, 2, 1});
    // At double scale each word takes twice the room, so the same limit holds one word a line.
    EXPECT_EQ(ClipText("aa aa", font, twoWords), "aa \naa ");
}

}  // namespace
}  // namespace QuillonAdventures
