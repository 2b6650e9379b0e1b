#include "ui/framework/views/SettingsPage.h"

#include <algorithm>
#include <limits>

#include "presentation/AssetManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

namespace {

constexpr float PlateMargin = 12;
constexpr float ScrollbarRoom = 70;  // from the screen's right edge to the plate's
constexpr float PlateRim = 16;       // from the plate's edge to the inside of its rim
constexpr float NarrowPlateTop = 2;  // from the screen's top, where the first row leaves no room for the whole rim
constexpr float SignWidth = 300, SignHeight = 120;
constexpr float SignTextLift = 40;     // from the sign's lower edge, level with the flowers in its corners
constexpr float SignFootRim = 14;      // the sign's lower rim, at its full size
constexpr float BackButtonSize = 110;  // at scale 1, with the painted sidebar behind it

// The list of a page, which lets no row that it has scrolled upwards stand under the title or the back button:
// once the list has left its resting place, a row whose top has risen into that band is left out, and with it the
// rows kept together with it, such as a heading and its choices.
class PageList : public ViewPanel {
public:
    PageList(float titleReach, float backButtonReach)
        : ViewPanel(ViewPanelScrolling::Vertical, TopLeft),
          titleReach_(titleReach),
          backButtonReach_(backButtonReach) {}

    bool IsLeftOut(const ViewControl& row) const override {
        return View && Offset.y > StartY() + 0.5f && RiseIntoBand(row) > 0;
    }

    void KeepTogether(std::vector<std::string> ids) { groups_.push_back(std::move(ids)); }

    // Scrolls back just far enough for the row that holds the control to stand below the band.
    void BringOutOfBand(const ViewControl& control) {
        const ViewControl* row = &control;
        while (row->Parent && row->Parent != this) row = row->Parent;
        if (row->Parent != this) return;
        if (const float rise = RiseIntoBand(*row); rise > 0) Scroll(0, -rise - BandClearance, true);
    }

private:
    static constexpr float BandClearance = 10;

    // How far the highest top of the row and of those kept together with it stands above the band's lower edge.
    float RiseIntoBand(const ViewControl& row) const {
        const auto group =
            std::ranges::find_if(groups_, [&](const auto& ids) { return std::ranges::find(ids, row.ID) != ids.end(); });
        if (group == groups_.end()) return OwnRiseIntoBand(row);
        float rise = -std::numeric_limits<float>::infinity();
        for (const std::string& id : *group) {
            if (HasChild(id)) rise = std::max(rise, OwnRiseIntoBand((*this)[id]));
        }
        return rise;
    }

    float OwnRiseIntoBand(const ViewControl& row) const {
        const float top = View->Panel->Position().y + View->Panel->Height / 2;
        const float left = View->Panel->Position().x - View->Panel->Width / 2;
        const bool besideBackButton = row.Position().x - row.Width / 2 < left + backButtonReach_;
        const float line = top - (besideBackButton ? std::max(titleReach_, backButtonReach_) : titleReach_);
        return row.Position().y + row.Height / 2 - line;
    }

    float titleReach_;
    float backButtonReach_;
    std::vector<std::vector<std::string>> groups_;
};

ViewPanel& SetUpScrollingList(View& view, ViewPanel& list) {
    list.Width = ViewControl::ScreenWidth();
    list.Height = 3000;
    list.ScrollMin = 0;
    view.Add<ViewPanelScrollbar>("PanelScrollbar", list, View::MidRight, Vector3(-20, 0, -1), 600);
    return list;
}

}  // namespace

void SettingsPage::KeepTogether(std::vector<std::string> ids) {
    static_cast<PageList&>(List()).KeepTogether(std::move(ids));
}

float SettingsPage::RowsLeft() { return PlateMargin + PlateRim; }

float SettingsPage::RowsRight() { return ViewControl::ScreenWidth() - ScrollbarRoom - PlateRim; }

void SettingsPage::KeepSelectionInSight() {
    if (CurrentlySelected) static_cast<PageList&>(List()).BringOutOfBand(*CurrentlySelected);
}

void SettingsPage::ViewLayout(bool resized) {
    if (!resized || builtForWidth_ == ViewControl::ScreenWidth()) return;
    // Shown as the current view or under a question put over it, such as the key bindings' reset.
    const bool shown = Panel->bEnabled;
    // The rows stand as far down the page at any width, so the new list is scrolled as far as the old one was.
    const float scrolled = List().Offset.y - List().StartY();
    Recreate();
    // Entered again, the page fills and shows what it shows on any entry; one that was hidden stays hidden.
    shown ? InternalEnterView() : Panel->Disable();
    if (scrolled > 0) List().Scroll(0, scrolled, true);
}

void SettingsPage::AddPage(float backButtonScale, PageTitle title, float firstRowTop) {
    builtForWidth_ = ViewControl::ScreenWidth();
    Add<ViewBackground>("Background", "TownUIAtlas1,BackDarker");
    // A first row that stands closer to the top than the inside of the plate's rim would lie on the rim: the plate
    // then stands close under the screen's top, and its picture is drawn smaller, so that its rim and the line inside
    // it, thinner, fit in the room above that row.
    const bool roomForRim = firstRowTop >= PlateMargin + PlateRim;
    const float plateTop = roomForRim ? PlateMargin : NarrowPlateTop;
    const float rimScale = roomForRim ? 1 : (firstRowTop - NarrowPlateTop) / PlateRim;
    const Vector2 plateSize(ViewControl::ScreenWidth() - PlateMargin - ScrollbarRoom,
                            ViewControl::ScreenHeight() - PlateMargin - plateTop);
    auto& plate = Add<ImagePanelControl>("Plate", "BuildingBackplate", TopLeft, Vector3(PlateMargin, -plateTop, 20), "",
                                         plateSize.x / rimScale, plateSize.y / rimScale);
    plate.Plate.SetLocalScale({rimScale, rimScale, 1});
    plate.Width = plateSize.x;
    plate.Height = plateSize.y;
    Add<ViewImage>("TopSide", "TownBaseAtlas1,shop_sidebar_top", engine::Anchor::MiddleCenter, TopLeft,
                   Vector3(0, 0, -3), false, backButtonScale);
    Add<ButtonControl>("BackButton", "TownUIAtlas1,button_arrow", "BaseAtlas1,cr_button_arrow_highlight", TopLeft,
                       Vector3(2, -2, -5), "Command-Back", backButtonScale);
    // A smaller sign is the whole picture drawn smaller, so that its rims and flowers keep their shape.
    const float signWidth = title.Width > 0 ? title.Width : SignWidth * title.Scale;
    const float signHeight = SignHeight * title.Scale;
    auto& sign = Add<BorderControl>("TitleBox", AssetManager::NewBorder("Prefabs/ShopTitleBorder"), TopLeft,
                                    Vector3(title.CentreX - signWidth / 2, signHeight - title.Reach, -150), "",
                                    signWidth / title.Scale, SignHeight);
    sign.Plate.SetLocalScale({title.Scale, title.Scale, 1});
    sign.Width = signWidth;
    sign.Height = signHeight;
    // Measured from the sign's middle. Of a sign cut by the screen's top, only the part below it reads.
    const float textY = title.Scale < 1 ? (title.Reach - signHeight + SignFootRim * title.Scale) / 2
                                        : (SignTextLift - SignHeight / 2) * title.Scale;
    sign.Add<ViewLabel>("TitleBoxText", title.Text, Medium, MidCenter, Vector3(0, textY, -1))
        .SetBrown()
        .SetFontScale(title.Scale);
    auto& list = Add<PageList>("Settings", title.Reach, BackButtonSize * backButtonScale);
    // The rows are cut at the inside of the plate's rim, but for the top, where the title band hides them instead:
    // the first row stands close under the rim.
    list.FrameMargins = engine::Border{
        .left = PlateMargin + PlateRim, .right = ScrollbarRoom + PlateRim, .bottom = PlateMargin + PlateRim};
    SetUpScrollingList(*this, list);
}

ViewPanel& AddScrollingList(View& view, std::string_view id, float scrollMax) {
    ViewPanel& list = SetUpScrollingList(view, view.Add<ViewPanel>(id, ViewPanelScrolling::Vertical, View::TopLeft));
    list.SetScrollMax(scrollMax);
    return list;
}

}  // namespace QuillonAdventures
