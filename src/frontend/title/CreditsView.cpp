/*
 * Lays out the credits text as one long column and scrolls it by wheel, keys, direction input or
 * commands. CreateControls walks the lines from top to bottom with a running y, making a label for
 * a plain line and handing a heading to AddHeading, which assembles it from several images and a
 * label. All scrolling ends in OnWheel, which moves the column.
 */
#include "frontend/title/CreditsView.h"

#include "core/Rules.h"
#include "engine/storage/Resources.h"
#include "ui/framework/Controls.h"
#include "ui/framework/views/SettingsPage.h"

namespace QuillonAdventures {

namespace {

constexpr float CreditsLineHeight = 32;
constexpr float CreditsHeadingHeight = 100;
constexpr float WheelUnitsPerPage = 32;
// A phone shows the interface at desktop size on a far smaller screen, so its lines are lettered larger; they still
// fill the same line height.
constexpr float PhoneTextScale = 1.5f;

}  // namespace

void CreditsView::CreateControls() {
    Add<ViewControl>("Background", MidCenter, Vector3(0, 0, 1000))
        .AddElement("tile", CreateTiledImage("Credits/cr_bg_tile", {40, 40}));
    Add<ButtonControl>("BackButton", "BaseAtlas1,cr_button_arrow", "BaseAtlas1,cr_button_arrow_highlight", TopLeft,
                       Vector3(12, -12, -5), "Command-Back");
    ViewPanel& column = AddScrollingList(*this, "CreditsPanel", 1000);

    const std::optional<std::string> credits = engine::Resources::LoadText("Data/Credits");
    // A missing text is logged and then treated as empty, so the page still opens and its back
    // button works.
    if (!credits) Log::Error("Could not load Credits.txt...");
    const float textScale = Rules::IsSmallFormFactor() ? PhoneTextScale : 1;
    // Y falls as the column goes down. A heading followed by two plain lines puts them at -100,
    // -200 and -232.
    float y = -100;
    int number = 0;
    for (const std::string& line : engine::Split(credits.value_or(""), '\n')) {
        if (line.starts_with('~')) {
            // Each "~" in the line is removed, not just the leading one.
            AddHeading(number, engine::ReplaceAll(line, "~", ""), y);
            y -= CreditsHeadingHeight;
        } else {
            column.Add<ViewLabel>(fmt::format("CreditsText{}", number), line, Tiny, TopCenter, Vector3(0, y, 0))
                .SetDarkBrown()
                .SetFontScale(textScale);
            y -= CreditsLineHeight;
        }
        // Counts headings as well as plain lines, so the names built from it stay unique within
        // the column.
        ++number;
    }
}

// Places the parts of a heading by fixed offsets from y, so they move as one. The column is looked
// up by name, so the scrolling list must have been created first.
void CreditsView::AddHeading(int line, std::string_view text, float y) {
    ViewPanel& column = Column();
    const auto id = [line](std::string_view name) { return fmt::format("{}{}", name, line); };
    auto& ribbon = column.Add<ViewImage>(id("CreditsText2a_"), "BaseAtlas1,cr_title_bg", TopCenter, Vector3(0, y, 9));
    ribbon.AddElement("ballmiddle", CreateTiledImage("Credits/cr_balls_middle", {15, 1}))
        .SetParent(ribbon.Element("ButtonFace"), {0, -39, -1});
    column.Add<ViewLabel>(id("CreditsText2b_"), text, Medium, TopCenter, Vector3(0, y - 12, 0))
        .SetBrown()
        .SetFontScale(0.8f);
    // The left end uses the same picture as the right one, mirrored, at the same distance of 311
    // from the middle.
    column.Add<ViewImage>(id("LeftBalls"), "BaseAtlas1,cr_balls_edge", TopCenter, Vector3(-311, y - 57, 8))
        .Sprite()
        .FlipHorizontally();
    column.Add<ViewImage>(id("RightBalls"), "BaseAtlas1,cr_balls_edge", TopCenter, Vector3(311, y - 57, 8));
}

// Keeps the column as wide as its panel whenever the view is laid out.
void CreditsView::ViewLayout(bool) { Column().Width = Panel->Width; }

void CreditsView::Update() {
    // A negative amount moves towards the end of the credits, a positive one back to the start.
    if (InputManager::GetKeyDown(engine::Key::PageDown) || InputManager::GetInputDown("South"))
        OnWheel(-WheelUnitsPerPage);
    if (InputManager::GetKeyDown(engine::Key::PageUp) || InputManager::GetInputDown("North"))
        OnWheel(WheelUnitsPerPage);
}

void CreditsView::OnWheel(float amount) { Column().ScrollByWheel(amount); }

bool CreditsView::OnCommand(std::string_view command) {
    if (command == "ScrollDown") OnWheel(-WheelUnitsPerPage);
    if (command == "ScrollUp") OnWheel(WheelUnitsPerPage);
    if (command == "Back") Manager->SetView("MainMenu");
    // Commands it does not know are also reported as handled, so none are passed on from here.
    return true;
}

}  // namespace QuillonAdventures
