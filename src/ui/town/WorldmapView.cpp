/*
 * Shows the world map with its dungeons and trails, and turns presses and number keys into changes
 * of view. MapNodes is the source for the controls, their trails and the hotkeys, so its order
 * matters to all three. CreateControls builds the nodes once, while EnterView updates them on each
 * visit and notes which have been shown. OnCommand tries the side screens first, then a dungeon,
 * then the way back to the town.
 */
#include "ui/town/WorldmapView.h"

#include <algorithm>

#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "frontend/ViewSystem.h"
#include "presentation/AssetManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/DungeonControl.h"
#include "ui/town/DungeonDetailsView.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/TownButtonControl.h"

namespace QuillonAdventures {
namespace {

using engine::Key;

constexpr float NodeDepth = -10;

// Position and Trail use the same map coordinates, and both depths are absolute; CreateControls
// makes the dots relative to their node.
struct MapNode {
    const char* ID;
    Vector2 Position;
    int MinimumStage;
    std::vector<Vector2> Trail;  // leading here from the node before
    int FirstDot = 1;            // the number of the trail's first dot
    float TrailDepth = -9;       // just behind the nodes, which stand at -10
};

// Eight dots along the long climb from the swamp to the hills: a Catmull-Rom curve through three points.
std::vector<Vector2> TrailToTheHills() {
    // The curve needs a neighbour beyond each end, so each end point is mirrored: 2 * swamp - pass
    // gives (390, -132.5), and the hills give (-350, 397.5).
    const Vector2 swamp(165, -20), pass(-60, 92.5f), hills(-205, 245);
    const Vector2 points[] = {2.0f * swamp - pass, swamp, pass, hills, 2.0f * hills - pass};
    std::vector<Vector2> trail;
    for (int dot = 2; dot <= 9; ++dot) {
        // The climb is cut into 11 steps over two sections, and the dots nearest the nodes are
        // left out. Dot 5 gives 0.91, in the first section; dot 6 gives 1.09, which is 0.09 into
        // the second. Dot 9 ends at 1.64, so section + 3 never passes the last of the five points.
        const float along = 2 * dot / 11.0f;
        const int section = along;
        const float u = along - section;
        const Vector2 a = points[section], b = points[section + 1], c = points[section + 2], d = points[section + 3];
        trail.push_back(b +
                        0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a))));
    }
    return trail;
}

// In the order in which they open.
const MapNode MapNodes[] = {
    {"Woods1", {-225, 60}, 3, {{-347, -5}, {-328, 30}, {-303, 55}}},
    {"Woods2",
     {-230, -210},
     16,
     {{-152, 34}, {-134, 4}, {-126, -27}, {-128, -62}, {-138, -98}, {-152, -129}, {-169, -157}}},
    {"Woods3", {13, -220}, 3, {{-159, -251}, {-130, -269}, {-98, -274}, {-66, -267}}},
    {"Swamp1", {242, -210}, 3, {{91, -205}, {124, -195}, {157, -196}}},
    {"Swamp2", {372, -42}, 3, {{324, -212}, {355, -210}, {384, -200}, {404, -173}, {419, -147}, {426, -116}}},
    {"Swamp3", {165, -20}, 3, {{290, -14}, {252, -14}}},
    {"Hills1", {-205, 245}, 52, TrailToTheHills(), 2, NodeDepth},  // numbered by where they lie on the curve
    {"Hills2", {3, 259}, 58, {{-140, 294}, {-110, 309}, {-78, 311}}},
    {"Hills3", {160, 195}, 3, {{57, 197}, {84, 175}}},
    {"Ice1", {390, 290}, 3, {{238, 201}, {268, 197}, {298, 205}, {325, 223}}},
};

// Of the first ten nodes.
constexpr Key NodeHotkeys[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4, Key::Alpha5,
                               Key::Alpha6, Key::Alpha7, Key::Alpha8, Key::Alpha9, Key::Alpha0};
// AnyKeyDown uses a key's place in this list as an index into MapNodes, so there must not be more
// keys than nodes.
static_assert(std::size(NodeHotkeys) <= std::size(MapNodes));

// The command on the left must match exactly; the view to open is on the right.
constexpr std::pair<std::string_view, std::string_view> SideScreens[] = {
    {"Settings", "System"}, {"Back", "System"}, {"Decorate", "Decorate"},
    {"Storage", "Storage"}, {"Shop", "Shop"},   {"Quests", "Quests"},
};

}  // namespace

bool WorldmapView::OpenSideScreen(ViewManager& views, std::string_view home, std::string_view command) {
    // Set before the lookup, so the home screen is recorded even when the command opens no side
    // screen and the result is false.
    ViewSystem::Mode = BackTo = home;
    const auto screen = std::ranges::find(SideScreens, command, [](const auto& entry) { return entry.first; });
    if (screen == std::end(SideScreens)) return false;
    views.SetView(screen->second);
    return true;
}

void WorldmapView::CreateControls() {
    Add<ViewBackground>("DarkBackground", "TownUIAtlas1,BackSolid", 20);
    AddMapBackdrop(*this, 10);
    Add<ButtonControl>("MapReturnButton", "MapAtlas1,town_button", "MapAtlas1,town_button_light", BotRight,
                       Vector3(-10, 10, 0), "Command-Map", ByFormFactor(0.5f, 0.75f))
        .EnableArrow({-16, 0, 0});
    Add<TownButtonControl>("SettingsButton", "TownBaseAtlas1,icon_settings", "TownBaseAtlas1,icon_settings_highlight",
                           BotLeft, Vector3(25, 25, 0), "Command-Settings", "Settings");

    // Empty only for the first node, which has no predecessor and is told so by the fifth
    // argument.
    std::string_view previous;
    for (const auto& node : MapNodes) {
        auto& control = Add<DungeonControl>(node.ID, node.ID, previous, Vector3(node.Position, NodeDepth),
                                            previous.empty(), node.MinimumStage);
        int dots = node.FirstDot;
        for (const Vector2& dot : node.Trail) {
            // The first dot of Woods1 lies at (-347, -5) and its node at (-225, 60), so the offset
            // is (-122, -65). The depth becomes 1, just behind the node, or 0 for Hills1.
            control.Add<ViewImage>(fmt::format("Dot{}", dots++), "MapAtlas1,dot_white", MidCenter,
                                   Vector3(dot - node.Position, node.TrailDepth - NodeDepth), 0.5f);
        }
        previous = node.ID;
    }
}

// The order is that of DungeonFactory, not of MapNodes. The pointers are to this view's own
// children, so they last no longer than those do.
std::vector<DungeonControl*> WorldmapView::NodesInCatalogueOrder() const {
    std::vector<DungeonControl*> nodes;
    for (const auto& [id, dungeon] : DungeonFactory::Dungeons()) {
        // Only ids with "_Easy" change here, so "Woods1_Easy" yields "Woods1" and the other
        // entries are passed over, which keeps the other levels of a dungeon from adding its node
        // again.
        const std::string baseID = engine::ReplaceAll(id, "_Easy", "");
        if (baseID != id && HasChild(baseID)) nodes.push_back(&Child<DungeonControl>(baseID));
    }
    return nodes;
}

void WorldmapView::EnterView() {
    // The first node counts as reachable, and each later one if the node just before it has been
    // won on any level.
    bool reachable = true;
    for (DungeonControl* node : NodesInCatalogueOrder()) {
        node->CheckMissives();
        node->InternalLayout();
        const std::string shown = "Shown" + node->Dungeon;
        // Written only when below 1, so a higher value is left as it is.
        if (reachable && Rules::GetGamestateInt(shown) < 1) Rules::SetGamestateInt(shown, 1);
        reachable = Rules::WonDungeonOnAnyLevel(node->Dungeon);
    }
}

void WorldmapView::AfterEnterView() {
    // Each node is followed by its missive, which is there only at times.
    const auto row = [](std::string first, std::initializer_list<std::string> nodes) {
        // Each name takes two cells and an empty name takes two empty ones, so the columns of the
        // three rows stay in line: one leading cell and four pairs make nine.
        std::vector cells{first};
        for (const auto& node : nodes) cells.insert(cells.end(), {node, node.empty() ? "" : node + ",Icon,Missive"});
        return cells;
    };
    NavGrid = {row("", {"Hills1", "Hills2", "Hills3", "Ice1"}), row("", {"Woods1", "", "Swamp3", "Swamp2"}),
               row("SettingsButton", {"Woods2", "Woods3", "Swamp1", "MapReturnButton"})};

    // The first node with a waiting chest is selected, or Woods1 when there is none.
    const auto nodes = NodesInCatalogueOrder();
    const auto withChest = std::ranges::find_if(nodes, &DungeonControl::ChestWaits);
    SelectDefault(withChest == nodes.end() ? "Woods1" : (*withChest)->Dungeon);
}

void WorldmapView::Update() {
    if (const auto command = AcceptedCommand()) Manager->FireCommand(*command);
}

bool WorldmapView::AnyKeyDown() {
    const auto key = std::ranges::find_if(NodeHotkeys, InputManager::GetKeyDown);
    if (key == std::end(NodeHotkeys)) return false;
    // Alpha3 has index 2 and selects Woods3; Alpha0, the last, selects Ice1. The key counts as
    // used even if the node is locked, since the result is not looked at.
    OnCommand(std::string("SelectDungeon:") + MapNodes[key - NodeHotkeys].ID);
    return true;
}

bool WorldmapView::OnCommand(std::string_view command) {
    if (OpenSideScreen(*Manager, "WorldMap", command)) return true;
    if (engine::Contains(command, "SelectDungeon")) return SelectDungeon(CommandArgument(command));
    if (command != "Map") return false;
    // Back in the town, the map's pages, a large backdrop among them, make room for the town's own.
    Manager->SetView("Town");
    SpriteManager::LetGoOfPages("MapAtlas1");
    SpriteManager::LetGoOfPages(AssetManager::MapAtlasName());
    return true;
}

bool WorldmapView::SelectDungeon(const std::string& id) {
    // The id comes from a command's text, so it is looked up before the child is fetched; an
    // unknown or locked one gives false and leaves the view alone.
    DungeonControl* node = HasChild(id) ? GetChild<DungeonControl>(id) : nullptr;
    if (!node || !node->Unlocked) return false;
    // A waiting chest goes before the details: the node itself gets the command, "MegaChestWoods1"
    // for Woods1.
    if (node->ChestWaits()) return node->OnCommand("MegaChest" + id);
    // Set before the change of view, so that the details view finds it when it is entered.
    DungeonDetailsView::Dungeon = id;
    Manager->SetView("DungeonDetails");
    return true;
}

}  // namespace QuillonAdventures
