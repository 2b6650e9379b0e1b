/*
 * Shows the active quests as a scrolling column of tiles, rebuilt on each entry so that it matches
 * QuestManager. Each tile measures its own text, and EnterView uses the resulting height to place
 * the next one. Wheel and held keys both scroll through OnWheel, and leaving goes to the view
 * named in WorldmapView::BackTo.
 */
#include "ui/town/QuestsView.h"

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "town/buildings/YulePresent.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {
namespace {

constexpr float ListTop = -64, FirstTileY = -90, TileGap = 45;
constexpr float KeyScrollSpeed = 100;

std::string QuestTileText(const std::string& quest) {
    std::string text = QuestManager::GetQuest(quest).Name;
    if (quest == "Yule1") {
        // The placeholders are numbered so that the set count, argument 0, can serve both lines.
        // Opened presents are the set less those still listed: a set of 10 with 4 listed reads "6
        // of 10".
        text += fmt::format("\n\nPresents opened: {1} of {0}\nDecorations placed: {2} of {0}", YulePresent::SetCount,
                            YulePresent::SetCount - YulePresent::BuildPresentList(false).size(),
                            YulePresent::PresentsBuilt());
    }
    return text;
}

}  // namespace

void QuestsView::CreateControls() {
    AddSignboard(*this, "Quests");
    AddMapBackdrop(*this, 200);
    auto& list = Add<ViewPanel>("QuestPanel", ViewPanelScrolling::Vertical, TopLeft, Vector3(0, ListTop, 0));
    list.Width = 1024;
    list.Height = 2000;
    list.ScrollMin = 0;
    list.FrameMargins = FancyFrameInside;
}

void QuestsView::EnterView() {
    auto& list = List();
    list.Clear();
    // Puts the panel back at its top, wherever it was scrolled to on the last visit.
    list.Offset.y = ListTop;
    // Each tile is as tall as its text, and a list longer than the screen scrolls.
    float y = FirstTileY;
    for (const auto& quest : QuestManager::ActiveQuests()) {
        // The tile is added at the current y, and only then is its height taken off. A tile 120
        // high at -90 puts the next one at -90 - (120 + 45) = -255.
        y -= list.Add<ControlQuestTile>("QuestTile-" + quest, quest, TopLeft, Vector3(100, y, 30.5f)).Height + TileGap;
    }
    // An empty list says so, where its first tile would stand.
    constexpr float NoQuestsTop = 200;
    // This label belongs to the view and not to the panel, so clearing the list does not remove
    // it.
    if (HasChild("NoQuests")) DestroyControl("NoQuests");
    if (QuestManager::ActiveQuests().empty())
        Add<ViewLabel>("NoQuests", "You have no quests right now.", Medium, TopCenter, Vector3(0, -NoQuestsTop, -1));
    NavGrid = {{"BackButton"}};
    SelectDefault("BackButton");
    InternalLayout();
}

void QuestsView::OnEnabled() {
    EnableFancyBackground();
    // The map is kept as the backdrop only when the player goes back to the world map from here.
    if (WorldmapView::BackTo != "WorldMap") (*this)["MapBackground"].Disable();
}

void QuestsView::Update() {
    // Scaling by the frame time makes the speed independent of the frame rate: a key held for half
    // a second scrolls by 50.
    const float step = KeyScrollSpeed * engine::Time::Delta();
    if (InputManager::GetInput("North")) OnWheel(step);
    if (InputManager::GetInput("South")) OnWheel(-step);
    if (!InputManager::GetInputDown("Accept")) return;
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

void QuestsView::OnWheel(float amount) { List().ScrollByWheel(amount); }

// Up and down scroll the list.
bool QuestsView::OnUINavigate(std::string_view direction) { return direction == "North" || direction == "South"; }

bool QuestsView::OnCommand(std::string_view command) {
    if (command != "Back") return false;
    Manager->SetView(WorldmapView::BackTo);
    return true;
}

void ControlQuestTile::Create() {
    Width = ScreenWidth() - 200;
    auto& plate = Add<ImagePanelControl>("Background2", "QuestBorderPrefab", MidCenter);
    auto& text = plate
                     .Add<ViewLabel>("Text", QuestTileText(QuestID), Rules::IsSmallFormFactor() ? Medium : Small,
                                     MidLeft, Vector3(120, 4, -1), ScreenWidth() - 380)
                     .SetDarkBrown();
    text.Font().Align = engine::TextAlign::Left;
    plate.Add<ViewImage>("Tab", "TownBaseAtlas1,questtab", MidLeft, Vector3(44, 0, -1));
    // The height follows from the wrapped text, so the plate gets its size last. On a screen 1024
    // wide the text wraps at 644, and text 60 high makes a tile of 135.
    Height = text.Height + 75;
    plate.SetSize(Width - 20, Height);
}

}  // namespace QuillonAdventures
