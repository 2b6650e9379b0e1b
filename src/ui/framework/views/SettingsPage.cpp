#include "ui/framework/views/SettingsPage.h"

#include "ui/framework/Controls.h"

namespace QuillonAdventures {

void SettingsPage::AddPage(float scrollMax, float backButtonScale) {
    Add<ViewBackground>("Background", "TownUIAtlas1,BackDarker");
    Add<ViewImage>("TopSide", "TownBaseAtlas1,shop_sidebar_top", engine::Anchor::MiddleCenter, TopLeft,
                   Vector3(0, 0, -3), false, backButtonScale);
    Add<ButtonControl>("BackButton", "TownUIAtlas1,button_arrow", "BaseAtlas1,cr_button_arrow_highlight", TopLeft,
                       Vector3(2, -2, -5), "Command-Back", backButtonScale);
    AddScrollingList(*this, "Settings", scrollMax);
}

ViewPanel& AddScrollingList(View& view, std::string_view id, float scrollMax) {
    auto& list = view.Add<ViewPanel>(id, ViewPanelScrolling::Vertical, View::TopLeft);
    list.Width = ViewControl::ScreenWidth();
    list.Height = 3000;
    list.ScrollMin = 0;
    list.SetScrollMax(scrollMax);
    view.Add<ViewPanelScrollbar>("PanelScrollbar", list, View::MidRight, Vector3(-20, 0, -1), 600);
    return list;
}

}  // namespace QuillonAdventures
