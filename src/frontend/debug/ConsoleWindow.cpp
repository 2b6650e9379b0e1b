/*
 * Draws the debug console over the scene and feeds typed lines to it. OnOverlay works in a fixed
 * order: it sets scale and origin, rebuilds the wrapped lines if need be, draws them and then the
 * controls, and moves the window last. Input is handled while drawing, so a clicked tab or a drag
 * takes full effect at the next drawing. Lines are kept between drawings; the console's dirty flag
 * and linesStale_ say when to build them again.
 */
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

constexpr float ConsoleScrollBarWidth = 6;
constexpr float ConsoleScrollBarStrip = 32;  // at the right of the content, where a finger does not scroll
constexpr float ConsoleTextScale = 0.75f;
constexpr float ConsolePadding = 4;
constexpr float DensityOfScaleOne = 160;
constexpr float LeastScaleUp = 1.1f;

constexpr Color ConsoleBack{0.16f, 0.1f, 0.19f, 0.92f};
constexpr Color ConsoleWell{0, 0, 0, 0.5f};
constexpr Color ConsoleKey{0.3f, 0.21f, 0.51f, 1};
constexpr Color ConsoleLitKey{0.48f, 0.33f, 0.74f, 1};

const engine::Font& ConsoleFont() { return engine::Font::Load("Fonts/FontPrefab_Titan16"); }

float ConsoleLineHeight() { return ConsoleFont().LineHeight() * ConsoleTextScale; }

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

    // Dense screens get a larger window, as far as it fits.
    const float factor = engine::Screen::Device().Dpi / DensityOfScaleOne;
    // At 240 dpi the factor is 1.5, which fits a screen 720 high, where 720 / (350 + 10) allows 2.
    // At 480 dpi the factor of 3 is held to 2. Below 1.1, as at 160 dpi, the scale stays 1.
    _scaled = factor >= LeastScaleUp;
    _guiScale = _scaled ? std::min(factor, engine::Screen::Height() / (_fakeWindowRect.height + 10)) : 1;

    const Overlay::Transform transform(Vector2(_windowRect.x, _windowRect.y), _guiScale);
    Overlay::Claim(_fakeWindowRect);
    Overlay::Fill(_fakeWindowRect, ConsoleBack);
    if (dragging) Overlay::Fill(_fakeDragRect, ConsoleKey);
    const std::string title =
        fmt::format("Debug Console v{}\tfps: {:04.1f}", DebugConsole::VERSION, engine::Time::FramesPerSecond());
    const std::size_t tab = title.find('\t');
    DrawConsoleText(_fakeDragRect, std::string_view(title).substr(0, tab), engine::Anchor::MiddleLeft);
    DrawConsoleText({0, 0, _fakeWindowRect.width, _fakeDragRect.height}, std::string_view(title).substr(tab + 1),
                    engine::Anchor::MiddleRight);
    RefreshLines();
    DrawLines();
    DrawBottomControls();
    FollowDrag();
}

Vector2& ConsoleWindow::ScrollPos() {
    return toolbarIndex == 0 ? _logScrollPos : toolbarIndex == 1 ? _rawLogScrollPos : _watchVarsScrollPos;
}

void ConsoleWindow::FollowDrag() {
    if (!engine::Input::MouseHeld(engine::Input::LeftButton)) {
        dragging = false;
    } else if (dragging) {
        // The pointer is measured in window units but the window's place in screen units, hence
        // the factor. grip_ stays fixed, since moving the window brings the pointer back over it:
        // held at 50 and now at 60 with a scale of 2, the window moves 20 and the pointer reads 50
        // again.
        const Vector2 moved = (Overlay::Pointer() - grip_) * _guiScale;
        _windowRect.x += moved.x;
        _windowRect.y += moved.y;
    } else if (engine::Input::MouseDown(engine::Input::LeftButton) && Overlay::Hovered(_fakeDragRect)) {
        dragging = true;
        grip_ = Overlay::Pointer();
    }
}

void ConsoleWindow::RefreshLines() {
    if (std::exchange(console_.dirty, false)) {
        // DrawLines clamps this to the height of the content, so that new messages scroll to the
        // end: with 1000 units of text it becomes 1000 - 162 = 838.
        _logScrollPos.y = _rawLogScrollPos.y = 50000;
        linesStale_ = true;
    }
    // The exchange stands first so that the flag is reset on the watch tab too. That tab is
    // rebuilt at each drawing, because watched values change without marking anything dirty.
    if (!std::exchange(linesStale_, false) && toolbarIndex != 2) return;
    lines_.clear();
    if (toolbarIndex == 0) {
        for (DebugConsole::Message& message : console_._messages) AddWrapped(message.ToGUIString(), message.color);
    } else if (toolbarIndex == 1) {
        AddWrapped(console_.GetDisplayString(), Colors::White);
    } else {
        for (const auto& [name, watched] : console_._watchVarTable) {
            AddWrapped(fmt::format("{}:", name), Colors::White, watched.Value ? watched.Value() : "<null>");
        }
    }
}

// Breaks anywhere, since paths and ids are longer than a line.
void ConsoleWindow::AddWrapped(const std::string& text, Color color, std::string value) {
    const engine::Font& font = ConsoleFont();
    const float valueWidth = font.LineWidth(value) + 2 * ConsolePadding / ConsoleTextScale;
    // Font widths are unscaled, so the room is divided by the text scale: (280 - 6 - 8) / 0.75 is
    // about 354.7. A value takes its own width and padding off that, on continuation lines as
    // well.
    const float limit = (scrollRect.width - ConsoleScrollBarWidth - 2 * ConsolePadding) / ConsoleTextScale -
                        (value.empty() ? 0 : valueWidth);
    lines_.push_back({{}, color, std::move(value)});
    int width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view before = rest;
        const char32_t character = engine::TakeCodePoint(rest);
        const bool lineFeed = character == '\n';
        // A line feed opens a line only when text follows, so "a\n" gives one line and "a\n\nb"
        // gives three, the middle one empty. Another character opens a line when it would pass the
        // limit.
        if (lineFeed ? !rest.empty() : width + font.Advance(character) > limit) {
            lines_.push_back({{}, color, {}});
            width = 0;
        }
        if (lineFeed) continue;
        lines_.back().Text += before.substr(0, before.size() - rest.size());
        width += font.Advance(character);
    }
}

void ConsoleWindow::DrawLines() {
    const float lineHeight = ConsoleLineHeight();
    // Never less than the visible height, which keeps the upper bound of the clamp below from
    // falling under 0 and the scroll bar's share from passing 1.
    innerHeight = std::max(lineHeight * lines_.size(), scrollRect.height);
    float& scroll = ScrollPos().y;

    // A finger held above or below the middle scrolls that way, the faster the further out.
    const Rect fingerArea{scrollRect.x, scrollRect.y, scrollRect.width - ConsoleScrollBarStrip, scrollRect.height};
    if (Overlay::PressBeganIn(fingerArea)) scroll += Overlay::Pointer().y - scrollRect.Center().y;
    if (Overlay::Hovered(scrollRect)) scroll -= engine::Input::Wheel() * 3 * lineHeight;
    scroll = std::clamp(scroll, 0.0f, innerHeight - scrollRect.height);

    const Overlay::Clip clip(scrollRect);
    Overlay::Fill(scrollRect, ConsoleWell);
    for (auto i = static_cast<std::size_t>(scroll / lineHeight); i < lines_.size(); ++i) {
        const Rect row{scrollRect.x, scrollRect.y + i * lineHeight - scroll, scrollRect.width - ConsoleScrollBarWidth,
                       lineHeight};
        if (row.y > scrollRect.Max().y) break;
        DrawConsoleText(row, lines_[i].Text, engine::Anchor::TopLeft, lines_[i].Color);
        if (!lines_[i].Value.empty()) DrawConsoleText(row, lines_[i].Value, engine::Anchor::TopRight);
    }
    const float shown = scrollRect.height / innerHeight;
    Overlay::Fill({scrollRect.Max().x - ConsoleScrollBarWidth, scrollRect.y + scroll * shown, ConsoleScrollBarWidth,
                   scrollRect.height * shown},
                  ConsoleLitKey);
}

void ConsoleWindow::DrawBottomControls() {
    using engine::Key;
    using engine::Input::KeyDown;
    const float tabWidth = toolbarRect.width / tabs.size();
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        const Rect area{toolbarRect.x + tab * tabWidth, toolbarRect.y, tabWidth - 2, toolbarRect.height};
        if (!ConsoleButton(area, tabs[tab], tab == toolbarIndex)) continue;
        toolbarIndex = tab;
        linesStale_ = true;
        // The copy can be pasted elsewhere, in place of a text area to select it in.
        if (tab == 1) engine::Input::CopyToClipboard(console_.GetDisplayString());
    }

    Overlay::EditText(_inputString);
    if (KeyDown(Key::UpArrow)) _inputString = console_._history.Fetch(_inputString, true);
    if (KeyDown(Key::DownArrow)) _inputString = console_._history.Fetch(_inputString, false);
    // The button is drawn by the call that tests it, so it stands before the ||, which would
    // otherwise skip it when Return is pressed.
    if (ConsoleButton(enterRect, "Enter", false) || KeyDown(Key::Return)) Submit();

    const Overlay::Clip clip(inputRect);
    const std::string shown = _inputString + "_";
    const bool fits = ConsoleFont().LineWidth(shown) * ConsoleTextScale < inputRect.width - 2 * ConsolePadding;
    Overlay::Fill(inputRect, ConsoleWell);
    DrawConsoleText(inputRect, shown, fits ? engine::Anchor::MiddleLeft : engine::Anchor::MiddleRight);
}

// A line that fails stays in the field, to be corrected.
void ConsoleWindow::Submit() {
    // Only a thrown error counts as failure. An unknown command or a usage reply returns true, and
    // the field is cleared.
    if (DebugConsole::Execute(_inputString)) _inputString.clear();
}

}  // namespace QuillonAdventures
