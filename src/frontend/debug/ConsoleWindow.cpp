#include "frontend/debug/ConsoleWindow.h"

#include <limits>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "frontend/debug/DebugConsole.h"

namespace QuillonAdventures {

namespace {

namespace Overlay = engine::Overlay;

constexpr Rect ConsoleFrame{0, 0, 300, 350};
constexpr Rect ConsoleTitleBar{0, 0, 268, 24};
constexpr Rect ConsoleContent{10, 24, 280, 226};
constexpr Rect ConsoleTabBar{10, 256, 280, 25};
constexpr Rect ConsoleField{10, 288, 228, 24};
constexpr Rect ConsoleEnterButton{240, 288, 50, 24};
constexpr float ConsoleScrollBarWidth = 6;
constexpr float ConsoleTextScale = 0.75f;
constexpr float ConsolePadding = 4;

constexpr Color ConsoleBack{0.16f, 0.1f, 0.19f, 0.92f};
constexpr Color ConsoleWell{0, 0, 0, 0.5f};
constexpr Color ConsoleKey{0.3f, 0.21f, 0.51f, 1};
constexpr Color ConsoleLitKey{0.48f, 0.33f, 0.74f, 1};

const engine::Font& ConsoleFont() { return engine::Font::Load("Fonts/FontPrefab_Titan16"); }

float ConsoleLineHeight() { return ConsoleFont().LineHeight() * ConsoleTextScale; }

// Dense screens get a larger window, as far as it fits.
float ConsoleScale() {
    const float factor = engine::Screen::Device().Dpi / 160;
    return factor < 1.1f ? 1 : std::min(factor, engine::Screen::Height() / (ConsoleFrame.height + 10));
}

void DrawConsoleText(Rect area, std::string_view text, engine::Anchor placement, Color color = Colors::White) {
    area = {area.x + ConsolePadding, area.y, area.width - 2 * ConsolePadding, area.height};
    Overlay::Label(area, text,
                   {.Face = &ConsoleFont(), .Tint = color, .Placement = placement, .Scale = ConsoleTextScale});
}

bool ConsoleButton(Rect area, std::string_view caption, bool lit) {
    Overlay::Fill(area, lit || Overlay::Hovered(area) ? ConsoleLitKey : ConsoleKey);
    DrawConsoleText(area, caption, engine::Anchor::MiddleCenter);
    return Overlay::Button(area);
}

}  // namespace

void ConsoleWindow::Update() {
    using namespace engine::Input;
    using engine::Key;
    if (KeyDown(Key::F12) && (KeyHeld(Key::RightAlt) || KeyHeld(Key::RightControl))) {
        DebugConsole::SetOpen(!DebugConsole::IsOpen());
    }
}

void ConsoleWindow::OnOverlay() {
    if (!DebugConsole::IsOpen()) return;
    const Overlay::Transform transform(corner_, ConsoleScale());
    Overlay::Claim(ConsoleFrame);
    Overlay::Fill(ConsoleFrame, ConsoleBack);
    if (grip_) Overlay::Fill(ConsoleTitleBar, ConsoleKey);
    DrawConsoleText(ConsoleTitleBar, "Debug Console v3.0", engine::Anchor::MiddleLeft);
    DrawConsoleText(ConsoleTitleBar, fmt::format("fps: {:04.1f}", engine::Time::FramesPerSecond()),
                    engine::Anchor::MiddleRight);
    RefreshLines();
    DrawLines();
    DrawBottomControls();
    FollowDrag();
}

void ConsoleWindow::FollowDrag() {
    if (!engine::Input::MouseHeld(engine::Input::LeftButton)) {
        grip_.reset();
    } else if (grip_) {
        corner_ += (Overlay::Pointer() - *grip_) * ConsoleScale();
    } else if (engine::Input::MouseDown(engine::Input::LeftButton) && Overlay::Hovered(ConsoleTitleBar)) {
        grip_ = Overlay::Pointer();
    }
}

void ConsoleWindow::RefreshLines() {
    if (std::exchange(console_.Dirty, false)) {
        scroll_[LogTab] = scroll_[CopyTab] = std::numeric_limits<float>::max();
        linesStale_ = true;
    }
    if (!std::exchange(linesStale_, false) && tab_ != WatchTab) return;
    lines_.clear();
    if (tab_ == LogTab) {
        for (const DebugConsole::Message& message : console_.Messages) AddWrapped(message.ToGUIString(), message.Color);
    } else if (tab_ == CopyTab) {
        AddWrapped(console_.GetDisplayString(), Colors::White);
    } else {
        for (const auto& [name, value] : console_.WatchVars) AddWrapped(name + ": " + value(), Colors::White);
    }
}

// Breaks anywhere, since paths and ids are longer than a line.
void ConsoleWindow::AddWrapped(const std::string& text, Color color) {
    const float limit = (ConsoleContent.width - ConsoleScrollBarWidth - 2 * ConsolePadding) / ConsoleTextScale;
    const engine::Font& font = ConsoleFont();
    lines_.push_back({{}, color});
    int width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        const char32_t character = engine::TakeCodePoint(rest);
        const bool lineFeed = character == '\n';
        if (lineFeed ? !rest.empty() : width + font.Advance(character) > limit) {
            lines_.push_back({{}, color});
            width = 0;
        }
        if (lineFeed) continue;
        lines_.back().Text += before.substr(0, before.size() - rest.size());
        width += font.Advance(character);
    }
}

void ConsoleWindow::DrawLines() {
    const float lineHeight = ConsoleLineHeight();
    const float height = std::max(lineHeight * lines_.size(), ConsoleContent.height);
    float& scroll = scroll_[tab_];

    // A finger held above or below the middle scrolls that way, the faster the further out.
    if (Overlay::PressBeganIn(ConsoleContent)) scroll += (Overlay::Pointer().y - ConsoleContent.Center().y) / 4;
    if (Overlay::Hovered(ConsoleContent)) scroll -= engine::Input::Wheel() * 3 * lineHeight;
    scroll = std::clamp(scroll, 0.0f, height - ConsoleContent.height);

    const Overlay::Clip clip(ConsoleContent);
    Overlay::Fill(ConsoleContent, ConsoleWell);
    for (auto i = static_cast<std::size_t>(scroll / lineHeight); i < lines_.size(); ++i) {
        const Rect row{ConsoleContent.x, ConsoleContent.y + i * lineHeight - scroll, ConsoleContent.width, lineHeight};
        if (row.y > ConsoleContent.Max().y) break;
        DrawConsoleText(row, lines_[i].Text, engine::Anchor::TopLeft, lines_[i].Color);
    }
    const float shown = ConsoleContent.height / height;
    Overlay::Fill({ConsoleContent.Max().x - ConsoleScrollBarWidth, ConsoleContent.y + scroll * shown,
                   ConsoleScrollBarWidth, ConsoleContent.height * shown},
                  ConsoleLitKey);
}

void ConsoleWindow::DrawBottomControls() {
    using engine::Key;
    using engine::Input::KeyDown;
    constexpr std::array<std::string_view, TabCount> Captions{"Log", "Copy Log", "Watch Vars"};
    const float tabWidth = ConsoleTabBar.width / Captions.size();
    for (int tab = 0; tab < TabCount; ++tab) {
        const Rect area{ConsoleTabBar.x + tab * tabWidth, ConsoleTabBar.y, tabWidth - 2, ConsoleTabBar.height};
        if (!ConsoleButton(area, Captions[tab], tab == tab_)) continue;
        tab_ = tab;
        linesStale_ = true;
        if (tab == CopyTab) engine::Input::CopyToClipboard(console_.GetDisplayString());
    }

    Overlay::EditText(input_);
    if (KeyDown(Key::UpArrow)) input_ = console_.InputHistory.Fetch(input_, true);
    if (KeyDown(Key::DownArrow)) input_ = console_.InputHistory.Fetch(input_, false);
    if (ConsoleButton(ConsoleEnterButton, "Enter", false) || KeyDown(Key::Return)) Submit();

    const Overlay::Clip clip(ConsoleField);
    const std::string shown = input_ + "_";
    const bool fits = ConsoleFont().LineWidth(shown) * ConsoleTextScale < ConsoleField.width - 2 * ConsolePadding;
    Overlay::Fill(ConsoleField, ConsoleWell);
    DrawConsoleText(ConsoleField, shown, fits ? engine::Anchor::MiddleLeft : engine::Anchor::MiddleRight);
}

// A line that fails stays in the field, to be corrected.
void ConsoleWindow::Submit() {
    if (DebugConsole::Execute(input_)) input_.clear();
}

}  // namespace QuillonAdventures
