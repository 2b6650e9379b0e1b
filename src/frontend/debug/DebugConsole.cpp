#include "frontend/debug/DebugConsole.h"

#include "dungeon/run/AdventureController.h"
#include "frontend/debug/ConsoleCommands.h"
#include "frontend/debug/ConsoleWindow.h"

namespace QuillonAdventures {

namespace {

Color DefaultMessageColor(DebugConsole::MessageType type) {
    using enum DebugConsole::MessageType;
    switch (type) {
        case Normal: break;
        case Warning: return Colors::Yellow;
        case Error: return Colors::Red;
        case System:
        case Input: return Colors::Green;
        case Output: return Colors::Cyan;
    }
    return Colors::White;
}

std::string MarkAsOutput(std::string_view text) {
    while (text.starts_with('\n')) text.remove_prefix(1);
    while (text.ends_with('\n')) text.remove_suffix(1);
    return "= " + engine::ReplaceAll(text, "\n", "\n= ") + "\n";
}

}  // namespace

std::string DebugConsole::Message::ToGUIString() const {
    switch (Type) {
        case MessageType::Normal: break;
        case MessageType::Warning: return "* " + Text;
        case MessageType::Error: return "** " + Text;
        case MessageType::System: return "# " + Text;
        case MessageType::Input: return ">>> " + Text;
        case MessageType::Output: return MarkAsOutput(Text);
    }
    return Text;
}

std::string DebugConsole::Message::ToString() const {
    if (Type == MessageType::Warning) return "[WARNING] " + Text;
    if (Type == MessageType::Error) return "[ERROR] " + Text;
    return ToGUIString();
}

void DebugConsole::History::Add(std::string line) {
    lines_.push_back(std::move(line));
    stepsBack_ = 0;
}

std::string DebugConsole::History::Fetch(const std::string& current, bool older) {
    if (stepsBack_ == 0) unfinished_ = current;
    stepsBack_ += older ? 1 : -1;
    if (stepsBack_ >= 1 && stepsBack_ <= std::ssize(lines_)) return lines_[lines_.size() - stepsBack_];
    stepsBack_ = 0;
    return unfinished_;
}

DebugConsole& DebugConsole::Instance() {
    static SceneLocal<DebugConsole*> instance;
    if (!instance.Get()) {
        instance = Make<DebugConsole>();
        engine::Object::Create("__Debug Console__").Add<ConsoleWindow>(*instance);
        Log(" Debug Console", MessageType::System);
        Log(" type '/?' for available commands.", MessageType::System);
        Log("");
        RegisterConsoleCommands();
    }
    return *instance;
}

bool DebugConsole::IsOpen() { return Instance().open_; }

void DebugConsole::SetOpen(bool open) {
    Instance().open_ = open;
    AdventureController::ClickMode.clear();
}

void DebugConsole::Log(std::string_view text, MessageType type, std::optional<Color> color) {
    DebugConsole& console = Instance();
    console.Messages.push_back({std::string(text), type, color.value_or(DefaultMessageColor(type))});
    if (console.Messages.size() > MaxLines) console.Messages.pop_front();
    console.Dirty = true;
}

void DebugConsole::Clear() {
    Instance().Messages.clear();
    Instance().Dirty = true;
}

bool DebugConsole::Execute(std::string_view typed) {
    const std::string line = engine::Trim(typed);
    if (line.empty()) {
        SetOpen(false);
        return true;
    }
    Instance().InputHistory.Add(line);
    Log(line, MessageType::Input);

    const Words words = engine::SplitNonEmpty(line, ' ');
    const DebugCommand command = Instance().Commands.Get(words.front());
    return engine::Guarded(fmt::format("The console command \"{}\" failed: ", line), [&] {
        Log(command ? command(words) : fmt::format("*** Unknown Command: {} ***", words.front()), MessageType::Output);
    });
}

void DebugConsole::RegisterCommand(std::string_view word, DebugCommand command) {
    Instance().Commands[engine::ToLower(word)] = std::move(command);
}

void DebugConsole::UnRegisterCommand(std::string_view word) { Instance().Commands.Remove(engine::ToLower(word)); }

void DebugConsole::RegisterWatchVar(std::string_view name, WatchVar value) {
    Instance().WatchVars[name] = std::move(value);
}

void DebugConsole::UnRegisterWatchVar(std::string_view name) { Instance().WatchVars.Remove(name); }

std::string DebugConsole::GetDisplayString() const {
    std::string text;
    for (const Message& message : Messages) text += message.ToString() + "\n";
    return text;
}

}  // namespace QuillonAdventures
