#include <functional>
#include <vector>

#include "core/Rules.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"
#include "support/Pictures.h"
#include "ui/framework/Controls.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

struct Lettering {
    const char* View;
    const char* Path;
};

// The height of one label, on a desktop and then on a phone, with the views that it needs set up.
std::pair<float, float> DesktopAndPhoneHeights(const Lettering& label) {
    std::pair<float, float> heights;
    for (const bool phone : {false, true}) {
        Playtest::Driver game({.Phone = phone});
        const std::string_view view = label.View;
        if (view != "Credits") game.NewGame();
        if (view == "PickClassAbility") {
            game.EnterTown();
            game.Wait(2);  // the curtains
        } else if (view != "Credits") {
            game.EnterDungeon("Woods1_Easy");
        }
        ViewManager::Manager->SetView(label.View);
        game.Step(2);
        const ViewControl* control = ViewManager::Manager->CurrentView->Panel->FindPath(label.Path);
        if (!control) throw engine::Error("No {} in the view {}", label.Path, label.View);
        (phone ? heights.second : heights.first) = control->Height;
        EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
    }
    return heights;
}

// A phone shows the interface at a desktop's size in units on a far smaller screen: the smallest lettering grows.
TEST(PhoneLettering, TheSmallestLinesAreLetteredLargerOnAPhone) {
    for (const Lettering& label :
         {Lettering{"Credits", "CreditsPanel,CreditsText1"}, Lettering{"Bindings", "Settings,Input0,Text"},
          Lettering{"PickClassAbility", "ClassPanel,PickOptionA,Text"}}) {
        SCOPED_TRACE(label.Path);
        const auto [desktop, phone] = DesktopAndPhoneHeights(label);
        EXPECT_GT(desktop, 0);
        EXPECT_GE(phone, 1.4f * desktop);
    }
}

struct WindowChange {
    const char* View;
    int FromWidth, FromHeight, ToWidth, ToHeight;
    bool Phone = false;
    bool OpenWhileChanging = true;  // else the page is opened on the town after the change
    const char* Asking = nullptr;   // a command of the page that puts a question over it before the change
};

// A view over the town or the dungeon, a while after the window took the size that `change` ends with; with
// `resized` false the window had that size from the start.
engine::Snapshot ViewAfter(const WindowChange& change, bool resized) {
    Playtest::Driver game({.Width = resized ? change.FromWidth : change.ToWidth,
                           .Height = resized ? change.FromHeight : change.ToHeight,
                           .Phone = change.Phone});
    game.NewGame();
    if (std::string_view(change.View) == "LevelUp") {
        game.EnterDungeon("Woods1_Easy");
    } else {
        Rules::SetGamestateInt("TownTutorialStage", 9);  // waiting for the first reward: no chat comes between
        game.EnterTown();
    }
    game.Wait(2);  // the curtains
    const auto open = [&] {
        ViewManager::Manager->SetView(change.View);
        game.Wait(1.5);
        if (change.Asking) {
            ViewManager::Manager->FireCommand(change.Asking);
            game.Wait(1.5);
        }
    };
    if (change.OpenWhileChanging) open();
    engine::Screen::SetDevice({change.ToWidth, change.ToHeight, engine::Screen::Device().Dpi});
    game.Wait(1);
    if (!change.OpenWhileChanging) open();
    EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
    return game.Capture();
}

// A window made narrower or wider while the game runs shows a page as it is shown when opened at that size.
TEST(ResizedPage, APageLooksAsIfOpenedAtTheNewSize) {
    for (const WindowChange& change :
         {WindowChange{"System", 1280, 800, 1024, 768}, WindowChange{"System", 1024, 768, 1280, 800},
          WindowChange{"System", 1280, 800, 1024, 768, false, false},
          WindowChange{"System", 1280, 800, 1024, 768, true}, WindowChange{"Bindings", 1024, 768, 1280, 800, true},
          WindowChange{"Bindings", 1280, 800, 1024, 768, false, true, "Defaults"},
          WindowChange{"LevelUp", 1280, 800, 1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} from {}x{} to {}x{}{}{}{}", change.View, change.FromWidth, change.FromHeight,
                                 change.ToWidth, change.ToHeight, change.Phone ? " on a phone" : "",
                                 change.OpenWhileChanging ? "" : ", opened after", change.Asking ? ", asking" : ""));
        EXPECT_EQ(PixelsThatDiffer(ViewAfter(change, true), ViewAfter(change, false)), 0);
    }
}

// A page scrolled down its list and then built again for a window of another shape shows the same rows in sight:
// the new list stands as far down as the old one did, with or without a question over it.
TEST(ResizedPage, AScrolledListKeepsItsPlace) {
    for (const WindowChange& change :
         {WindowChange{"System", 1024, 768, 1600, 900}, WindowChange{"System", 1920, 1080, 1024, 768, true},
          WindowChange{"Bindings", 1280, 800, 1024, 768}, WindowChange{"Bindings", 1024, 768, 1280, 800, true},
          WindowChange{"Bindings", 1280, 800, 1920, 1080, false, true, "Defaults"}}) {
        SCOPED_TRACE(fmt::format("{} from {}x{} to {}x{}{}{}", change.View, change.FromWidth, change.FromHeight,
                                 change.ToWidth, change.ToHeight, change.Phone ? " on a phone" : "",
                                 change.Asking ? ", asking" : ""));
        Playtest::Driver game({.Width = change.FromWidth, .Height = change.FromHeight, .Phone = change.Phone});
        game.NewGame();
        game.EnterDungeon("Woods1_Easy");
        ViewManager::Manager->SetView(change.View);
        game.Wait(1);
        constexpr float Notches = -25;  // 150 units down: part of the way on every page
        ViewManager::Manager->CurrentView->OnWheel(Notches);
        game.Step(2);
        const View& page = (*ViewManager::Manager)[change.View];
        // The list is made anew with the page, so it is looked for each time.
        const auto scrolled = [&] {
            const auto& list = page.Child<ViewPanel>("Settings");
            return list.Offset.y - list.StartY();
        };
        ASSERT_FLOAT_EQ(scrolled(), -6 * Notches);
        if (change.Asking) {
            ViewManager::Manager->FireCommand(change.Asking);
            game.Wait(1);
        }
        engine::Screen::SetDevice({change.ToWidth, change.ToHeight, engine::Screen::Device().Dpi});
        game.Wait(1);
        EXPECT_FLOAT_EQ(scrolled(), -6 * Notches);
        EXPECT_THAT(game.Logged.Errors, testing::IsEmpty());
    }
}

// Scrolled, the settings and the key bindings keep the band of the title and the back button clear of their rows.
class PageTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    explicit PageTest(Playtest::InputKind input = Playtest::InputKind::Keys)
        : GameTest({.Phone = GetParam(), .Input = input}) {
        game.NewGame();
        game.EnterDungeon("Woods1_Easy");
    }

    View& OpenPage(const char* id) {
        ViewManager::Manager->SetView(id);
        game.Step(2);
        return *ViewManager::Manager->CurrentView;
    }

    // The lowest point of the title sign and of the back button, as far as the rows are concerned.
    static float BandBottom(const View& page, const ViewControl& row) {
        const ViewControl& back = page["BackButton"];
        const float left = page.Panel->Position().x - page.Panel->Width / 2;
        const bool underBackButton = row.Position().x - row.Width / 2 < left + back.Width;
        const ViewControl& sign = page["TitleBox"];
        const float signBottom = sign.Position().y - sign.Height / 2;
        return underBackButton ? std::min(signBottom, back.Position().y - back.Height / 2) : signBottom;
    }
};

TEST_P(PageTest, ScrolledRowsStayOutOfTheTitleBand) {
    for (const char* id : {"System", "Bindings"}) {
        SCOPED_TRACE(id);
        View& page = OpenPage(id);
        auto& list = page.Child<ViewPanel>("Settings");
        int leftOut = 0;
        const auto countLeftOut = [&] {
            leftOut = 0;
            list.ForEachChild([&](ViewControl& row) { leftOut += list.IsLeftOut(row); });
        };
        countLeftOut();
        EXPECT_EQ(leftOut, 0) << "nothing is left out at rest";

        page.OnWheel(-20);
        game.Step(2);
        countLeftOut();
        EXPECT_GT(leftOut, 0);
        list.ForEachChild([&](ViewControl& row) {
            if (list.IsLeftOut(row)) return;
            EXPECT_LE(row.Position().y + row.Height / 2, BandBottom(page, row) + 1) << row.ID;
        });
    }
}

// The key bindings build their rows afresh on each entry: the rows left out under the title before are forgotten
// with them, and only rows of the list are held as left out.
TEST_P(PageTest, RowsThatWentAreNoLongerLeftOut) {
    View& page = OpenPage("Bindings");
    auto& list = page.Child<ViewPanel>("Settings");
    page.OnWheel(-200);
    game.Step(2);
    ASSERT_THAT(list.LeftOut(), testing::Not(testing::IsEmpty()));
    OpenPage("System");
    OpenPage("Bindings");
    std::vector<const ViewControl*> rows;
    list.ForEachChild([&](const ViewControl& row) { rows.push_back(&row); });
    for (const ViewControl* row : list.LeftOut()) EXPECT_THAT(rows, testing::Contains(row));
}

// Scrolled a step at a time, a heading and the choices under it, and a volume's figure and its buttons, are left
// out under the title only together.
TEST_P(PageTest, RowsLeaveWithTheirHeadings) {
    View& page = OpenPage("System");
    auto& list = page.Child<ViewPanel>("Settings");
    const std::vector<std::vector<const char*>> together{{"VLabel", "<", "Volume:", ">"},
                                                         {"MLabel", "m<", "Music:", "m>"},
                                                         {"DLabel", "DEasy", "DSavage"},
                                                         {"CLabel", "C2", "C1", "C3", "C5"}};
    int groupsLeftOut = 0;
    for (int step = 0; list.Offset.y < list.StartY() + list.ScrollMax(); ++step) {
        page.OnWheel(-1);
        game.Step();
        for (const auto& group : together) {
            const bool out = list.IsLeftOut(list[group.front()]);
            groupsLeftOut += out;
            for (const char* id : group) EXPECT_EQ(list.IsLeftOut(list[id]), out) << "step " << step << ": " << id;
        }
    }
    EXPECT_GT(groupsLeftOut, 0);
}

// At rest the settings stand on the plate under their title, which hangs over their middle.
TEST_P(PageTest, TheSettingsStandUnderTheirTitleWithinThePlate) {
    constexpr float Rim = 16;
    View& page = OpenPage("System");
    const ViewControl& plate = page["Plate"];
    const float plateTop = plate.Position().y + plate.Height / 2;
    float left = INFINITY, right = -INFINITY;
    page.Child<ViewPanel>("Settings").ForEachChild([&](ViewControl& row) {
        if (row.bHidden()) return;
        const float top = row.Position().y + row.Height / 2;
        const ViewControl& sign = page["TitleBox"];
        const bool underSign = std::abs(row.Position().x - sign.Position().x) < (row.Width + sign.Width) / 2;
        if (underSign) {
            EXPECT_LE(top, BandBottom(page, row)) << row.ID << " under the title";
        }
        EXPECT_LE(top, plateTop - Rim) << row.ID << " clear of the plate's rim";
        left = std::min(left, row.Position().x - row.Width / 2);
        right = std::max(right, row.Position().x + row.Width / 2);
    });
    // On a tablet it hangs between the two columns' heads instead.
    if (GetParam()) {
        EXPECT_NEAR(page["TitleBox"].Position().x, (left + right) / 2, 20) << "the title over the rows";
    }
}

// Whatever the list holds is cut at the inside of the plate's rim, so that no row runs over it at the foot.
TEST_P(PageTest, TheRowsAreCutWithinThePlate) {
    for (const char* id : {"System", "Bindings"}) {
        SCOPED_TRACE(id);
        View& page = OpenPage(id);
        const ViewControl& plate = page["Plate"];
        const Vector2 centre = plate.Position(), half = Vector2(plate.Width, plate.Height) / 2.0f;
        int cut = 0;
        const std::function<void(ViewControl&)> check = [&](ViewControl& control) {
            for (const engine::Object element : control.Elements.Values()) {
                if (!element) continue;
                for (const engine::Drawable* drawable : element.DrawablesInTree()) {
                    ASSERT_TRUE(drawable->Clip) << control.ID;
                    EXPECT_GT(drawable->Clip->Min().x, centre.x - half.x) << control.ID;
                    EXPECT_GT(drawable->Clip->Min().y, centre.y - half.y) << control.ID;
                    EXPECT_LT(drawable->Clip->Max().x, centre.x + half.x) << control.ID;
                    ++cut;
                }
            }
            control.ForEachChild(check);
        };
        page.Child<ViewPanel>("Settings").ForEachChild(check);
        EXPECT_GT(cut, 10);
    }
}

// A controller walks down the list and back up: the row it stands on is never one that the band hides.
class PadPageTest : public PageTest {
protected:
    PadPageTest() : PageTest(Playtest::InputKind::Pad) {}
};

TEST_P(PadPageTest, TheSelectionIsNeverHiddenUnderTheTitle) {
    for (const char* id : {"System", "Bindings"}) {
        SCOPED_TRACE(id);
        View& page = OpenPage(id);
        for (const char* step : {"South", "North"}) {
            for (int press = 0; press < 12; ++press) {
                game.Perform(step);
                ASSERT_NE(page.CurrentlySelected, nullptr);
                const ViewControl* row = page.CurrentlySelected;
                while (row->Parent && row->Parent->ID != "Settings") row = row->Parent;
                if (!row->Parent) continue;  // the back button
                EXPECT_FALSE(page.Child<ViewPanel>("Settings").IsLeftOut(*row))
                    << step << " " << press << ": " << row->ID;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FormFactors, PadPageTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

INSTANTIATE_TEST_SUITE_P(FormFactors, PageTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace QuillonAdventures
