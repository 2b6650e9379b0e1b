// Decoration mode's screen: its tabs and its catalogue.
#include "town/decorate/ViewDecorate.h"

#include <algorithm>
#include <array>

#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "ui/framework/Controls.h"
#include "ui/store/ShopControls.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {

namespace {

struct DecorateTab {
    // Matches ViewDecorate::Tab, and forms both the button's name and the argument of its PickTab
    // command.
    std::string_view ID;
    std::string_view Title;
    std::string_view Icon;
    // Called when the tab is filled and not before, so the list reflects what is unlocked at that
    // moment.
    std::vector<DecorationEntry> (*Entries)();

    std::string ButtonID() const { return fmt::format("Button:{}", ID); }
};

// The order counts twice: it is the order of the buttons from the top down, and the order in which
// StepTab moves.
constexpr std::array<DecorateTab, 3> DecorateTabs{{
    {"Move", "Decorations", "TownBaseAtlas1,shop_icon_house_deco", DecorationCatalogue::Decorations},
    {"Road", "Roads and Grass", "TownBaseAtlas1,shop_icon_house_road", DecorationCatalogue::Grounds},
    {"Build", "Buildings", "TownBaseAtlas1,shop_icon_house", DecorationCatalogue::Buildings},
}};

}  // namespace

void ViewDecorate::CreateControls() {
    CreateSidebar();
    CreatePicker();
    // Comes last, because it presses the buttons and fills the labels that the two calls above
    // create.
    Populate();
}

void ViewDecorate::CreateSidebar() {
    const float scale = ControlScale();
    const float extraLength = ByFormFactor(0, 200);
    AddSignboard(*this, "Decorate", "Command-OtherBack");
    auto& post = Add<ViewImage>("Extender1", "TownUIAtlas1,storagesidebar", TopLeft, Vector3(-6, -43, 0));
    // The post grows by the same length that the bottom piece is moved down, so the two stay
    // joined. With 200 extra, the bottom goes from -484 to -684.
    post.SetSize(post.Width, post.Height + extraLength);
    Add<ViewImage>("BottomSide", "TownBaseAtlas1,shop_sidebar_bottom", TopLeft, Vector3(0, -484 - extraLength, 0));

    Vector3 place(ByFormFactor(-14, 6), -100 * scale, -10);
    for (const DecorateTab& tab : DecorateTabs) {
        Add<ShopButtonControl>(tab.ButtonID(), tab.Icon, TopLeft, place, fmt::format("Command-PickTab:{}", tab.ID),
                               scale);
        // At scale 1 the buttons stand at -100, -220 and -340.
        place.y -= 120 * scale;
    }
}

void ViewDecorate::CreatePicker() {
    constexpr float PickX = -80, PickY = 100;
    constexpr std::string_view Arrow = "dararazoz_animation,chatarrow_dialog_arrow";
    const float scale = ControlScale();
    const float arrowY = PickY + 30;
    Add<ButtonControl>("ScrollLeft", Arrow, BotRight, Vector3(PickX - ByFormFactor(250, 275), arrowY, 0),
                       "Command-ScrollLeft", scale)
        .Sprite()
        .FlipHorizontally();
    Add<ButtonControl>("ScrollRight", Arrow, BotRight, Vector3(PickX - ByFormFactor(50, 5), arrowY, 0),
                       "Command-ScrollRight", scale);
    auto& backdrop =
        Add<ViewImage>("PickBackground", "TownUIAtlas1,deco_bg", BotRight, Vector3(PickX - 45, PickY - 50, 55), 0.5f);
    backdrop.Add<ViewLabel>("PickText", "", scale > 1 ? Medium : Small, BotCenter, Vector3(0, 10, 0));
    // Starts blank; UpdateDecoration gives it a picture. It and the label are children of the
    // backdrop and must be looked up through it.
    backdrop.Add<ViewImage>("PickImage", ViewControl::BlankSprite, engine::Anchor::BottomCenter, MidCenter);
}

void ViewDecorate::Populate() {
    // Visits every tab, since the buttons of the others have to be released as well.
    for (const DecorateTab& tab : DecorateTabs) {
        Child<ShopButtonControl>(tab.ButtonID()).SetPressed(tab.ID == Tab);
        if (tab.ID != Tab) continue;
        (*this)["TitleBox"].Child<ViewLabel>("TitleBoxText").SetText(tab.Title);
        DecorationList = tab.Entries();
    }
    // The old index may lie beyond the end of the new list.
    Selected = 0;
    UpdateDecoration();
}

void ViewDecorate::StepTab(int step) {
    const auto next = std::ranges::find(DecorateTabs, Tab, &DecorateTab::ID) - DecorateTabs.begin() + step;
    // Tabs stop at both ends, unlike the entries in Scroll, which wrap around.
    if (next < 0 || next >= std::ssize(DecorateTabs)) return;
    Tab = DecorateTabs[next].ID;
    Populate();
}

void ViewDecorate::Scroll(int step) {
    const int count = static_cast<int>(DecorationList.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative: with 8 entries, a step of -1 from 0 gives 7
    // % 8 = 7.
    Selected = (Selected + step + count) % count;
    UpdateDecoration();
}

void ViewDecorate::UpdateDecoration() {
    constexpr float PreviewScale = 0.812f;
    // Stands in when the list is empty, so that the picker is cleared. It has its own name because
    // `entry` is a reference and needs something that outlives the choice.
    const DecorationEntry nothing{std::string(ViewControl::BlankSprite)};
    const DecorationEntry& entry = DecorationList.empty() ? nothing : DecorationList[Selected];
    auto& preview = (*this)["PickBackground"].Child<ViewImage>("PickImage");
    preview.SetImageNoSize(entry.Sprite);
    // The offset shrinks with the picture, so both keep their proportions: a ground's -24 becomes
    // about -19.5 and its scale of 1.5 about 1.22. The extra -1 is added after scaling.
    preview.Offset = PreviewScale * entry.Offset + Vector3(0, 0, -1);
    preview.Sprite().Scale = Vector2(PreviewScale * entry.Scale);
    preview.Width = preview.Height = 0;
    // Kinds of ground have no blueprint, so their own name is shown.
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(entry.Name);
    (*this)["PickBackground"]
        .Child<ViewLabel>("PickText")
        .SetText(blueprint ? blueprint->GetTag("DisplayName", entry.Name) : entry.Name);
    // Show does nothing when the cell is unchanged, so without this the ghost would keep the
    // picture of the previous entry.
    ghost_.Hide();
    UpdateGhost();
    InternalLayout();
}

void ViewDecorate::EnterView() {
    // Closes any menu left open from the screen before.
    ClickBuilding(nullptr);
    cursor_.Show();
}

void ViewDecorate::LeaveView() {
    // The ghost's sprites are separate objects in the town and not controls of this view, so they
    // are taken down here.
    ghost_.Hide();
    ClickBuilding(nullptr);
    cursor_.Hide();
}

void ViewDecorate::Update() {
    // The shortcuts below, the E and Q keys included, work only while a controller is connected.
    if (!InputManager::ControllerConnected()) return;
    if (cursor_.Idle()) ghost_.Hide();
    if (InputManager::GetInputDown("RightTrigger(H)") || InputManager::GetKeyDown(engine::Key::E)) Scroll(+1);
    if (InputManager::GetInputDown("LeftTrigger(H)") || InputManager::GetKeyDown(engine::Key::Q)) Scroll(-1);
    if (cursor_ && InputManager::GetInputDown("Accept")) ClickCursor();
}

bool ViewDecorate::LateUpdate() {
    // Takes the same way out as the signboard's button.
    if (InputManager::GetInputDown("Back")) OnCommand("OtherBack");
    return true;
}

bool ViewDecorate::OnUINavigate(std::string_view direction) {
    if (direction == "East" || direction == "West") {
        Scroll(direction == "East" ? +1 : -1);
    } else if (direction == "North" || direction == "South") {
        // South is the next tab because the tabs run down the sidebar.
        StepTab(direction == "South" ? +1 : -1);
    } else {
        return false;
    }
    return true;
}

bool ViewDecorate::OnCommand(std::string_view command) {
    if (command == "ScrollLeft") {
        Scroll(-1);
    } else if (command == "ScrollRight") {
        Scroll(+1);
    } else if (const auto tab = engine::AfterPrefix(command, "PickTab:")) {
        // "PickTab:Road" leaves "Road", which Populate looks for among the tab IDs.
        Tab = *tab;
        Populate();
    } else if (command == "OtherBack") {
        Manager->SetView(WorldmapView::BackTo);
    } else {
        // Whatever is not the screen's own may come from a building's menu. The result tells
        // whether anyone took the command.
        return OnBuildingCommand(command);
    }
    return true;
}

}  // namespace QuillonAdventures
