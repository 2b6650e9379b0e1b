/*
 * Builds the pieces that the town's screens share: title bars, signboards, dialog plates, marked
 * buttons and the map backdrop. The Add functions attach children under fixed or given names to
 * the view or control they receive, so a later lookup must use the same name, as CentreDialogPlate
 * does with the plate from AddDialogPlate. Two further helpers work on commands, and ByFormFactor
 * picks the sizes that differ between large and small devices.
 */
#include "ui/town/ScreenPieces.h"

#include "core/Rules.h"
#include "engine/render/Sprite.h"
#include "presentation/AssetManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr float WiderThanAnyScreen = 4096;

// Common to the tick and the cross, which differ only in the mark. The mark is a child of the
// button at z -1, and a smaller z lies nearer, so it shows on top of the plate.
ViewControl& AddMarkedButton(ViewControl& parent, std::string_view id, ViewControlAnchor anchor, Vector3 offset,
                             std::string_view command, std::string_view markID, std::string_view mark) {
    auto& button = parent.Add<ButtonControl>(id, "TownUIAtlas1,placement_button_bg", anchor, offset, command);
    button.Add<ViewImage>(markID, mark, ViewControlAnchor::MidCenter, Vector3(0, 0, -1));
    return button;
}

}  // namespace

float ByFormFactor(float large, float small) { return Rules::IsSmallFormFactor() ? small : large; }

// Without a colon the result is empty. Only colons split, so "PickBuilding:Forge;Warrior" yields
// "Forge;Warrior".
std::string CommandArgument(std::string_view command) {
    const auto pieces = engine::Split(command, ':');
    return pieces.size() > 1 ? pieces[1] : "";
}

// True means that the InfoCommand was sent, not that the control acted on it. On false the caller
// is free to treat the press as an ordinary command.
bool SendInfoCommand(const View& view) {
    ViewControl* selected = view.CurrentlySelected;
    if (!selected || selected->InfoCommand.empty()) return false;
    selected->OnCommand(CommandOf(selected->InfoCommand));
    return true;
}

void AddTitleBar(View& view, float lift) {
    // The strip lies at 1.1 and the corners at 1, so the corners cover it where they overlap.
    auto& middle =
        view.Add<ViewImage>("TitleBarMid", "TownUIAtlas1,top_bar_middle", View::TopCenter, Vector3(0, lift, 1.1f));
    middle.Sprite().SetWidth(WiderThanAnyScreen);
    view.Add<ViewImage>("TitleBarUpperLeft", "TownUIAtlas1,top_bar_corner", View::TopLeft, Vector3(0, lift, 1));
    view.Add<ViewImage>("TitleBarUpperRight", "TownUIAtlas1,top_bar_corner", View::TopRight, Vector3(0, lift, 1))
        .Sprite()
        .FlipHorizontally();
}

void AddSignboard(View& view, std::string_view title, std::string_view backCommand) {
    view.Add<ButtonControl>("BackButton", "TownUIAtlas1,button_arrow", "BaseAtlas1,cr_button_arrow_highlight",
                            View::TopLeft, Vector3(2, -2, -5), backCommand, ControlScale());
    view.Add<ViewImage>("TopSide", "TownBaseAtlas1,shop_sidebar_top", engine::Anchor::MiddleCenter, View::TopLeft,
                        Vector3(), false, ControlScale());
    auto& sign = view.Add<BorderControl>("TitleBox", AssetManager::NewBorder("Prefabs/ShopTitleBorder"), View::TopLeft,
                                         Vector3(250, 50, -150), "topTitle", 380, 120);
    sign.Add<ViewLabel>("TitleBoxText", title, View::Medium, View::MidCenter, Vector3(0, -15, -1)).SetBrown();
}

BorderControl& AddDialogPlate(View& view) {
    return view.Add<ImagePanelControl>("DialogBackground", "BuildingBackplate", View::MidCenter, Vector3(0, 0, 1));
}

void CentreDialogPlate(const View& view, float shareOfScreen) {
    // A view that has no plate is left alone. The size is worked out from the panel as it is now,
    // so it has to be set again after the panel changes: a share of 0.5 on a panel of 1000 by 600
    // gives 500 by 300.
    if (!view.HasChild("DialogBackground")) return;
    view.Child<BorderControl>("DialogBackground")
        .SetSize(view.Panel->Width * shareOfScreen, view.Panel->Height * shareOfScreen);
}

ViewControl& AddTickButton(ViewControl& parent, std::string_view id, ViewControlAnchor anchor, Vector3 offset,
                           std::string_view command) {
    return AddMarkedButton(parent, id, anchor, offset, command, "YesTick", "TownUIAtlas1,tick");
}

ViewControl& AddCrossButton(ViewControl& parent, std::string_view id, ViewControlAnchor anchor, Vector3 offset,
                            std::string_view command) {
    return AddMarkedButton(parent, id, anchor, offset, command, "NoTick", "TownUIAtlas1,cross");
}

// The map's sea fills its whole picture, which is as wide as the widest screen.
ViewControl& AddMapBackdrop(View& view, float depth, float zoom) {
    return view.Add<ViewImage>("MapBackground", AssetManager::GetMapSprite("worldmap_wide"), View::MidCenter,
                               Vector3(0, 0, depth), AssetManager::GetMapScale().x * zoom);
}

}  // namespace QuillonAdventures
