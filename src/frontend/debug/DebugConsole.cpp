/*
 * Keeps the console's messages, commands, history and watched variables, and runs typed lines. The
 * static functions go through Instance, which builds the console, its window and its commands on
 * first use. A line given to Execute is trimmed, recorded, logged as input and split; its first
 * word picks a callback, whose reply is logged as output. Changes to the messages set dirty, which
 * tells the window to lay them out again.
 */
#include "frontend/debug/DebugConsole.h"

#include "dungeon/run/AdventureController.h"
#include "frontend/debug/ConsoleCommands.h"
#include "frontend/debug/ConsoleWindow.h"

namespace QuillonAdventures {

namespace {

// Of a line that the console shows or logs. What is typed may be far longer, and is kept whole in the history.
constexpr std::size_t LongestShown = 200;

std::string Cut(std::string_view text) {
    if (text.size() <= LongestShown) return std::string(text);
    // The byte at end is the first one dropped, so it tells whether the cut falls within a
    // character. If a character of three bytes starts at 199, byte 200 is a continuation and end
    // moves back to 199.
    std::size_t end = LongestShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

// Cut line by line, so a reply of many short lines, such as the list of commands, stays whole.
std::string CutEachLine(std::string_view text) {
    std::vector<std::string> lines = engine::Split(text, '\n');
    for (std::string& line : lines) line = Cut(line);
    return engine::Join(lines, "\n");
}

std::string MarkAsOutput(std::string_view text) {
    while (text.starts_with('\n')) text.remove_prefix(1);
    while (text.ends_with('\n')) text.remove_suffix(1);
    std::string marked;
    for (const std::string& line : engine::Split(text, '\n')) marked += fmt::format("= {}\n", line);
    return marked;
}

}  // namespace

const std::string& DebugConsole::Message::ToGUIString() {
    // Formatted once and kept, so a text changed afterwards would not show.
    if (!formatted.empty()) return formatted;
    switch (type) {
        case MessageType::NORMAL: formatted = text; break;
        case MessageType::WARNING: formatted = fmt::format("* {}", text); break;
        case MessageType::ERROR: formatted = fmt::format("** {}", text); break;
        case MessageType::SYSTEM: formatted = fmt::format("# {}", text); break;
        case MessageType::INPUT: formatted = fmt::format(">>> {}", text); break;
        case MessageType::OUTPUT: formatted = MarkAsOutput(text); break;
    }
    return formatted;
}

std::string DebugConsole::Message::ToString() {
    if (type == MessageType::WARNING) return fmt::format("[WARNING] {}", text);
    if (type == MessageType::ERROR) return fmt::format("[ERROR] {}", text);
    return ToGUIString();
}

void DebugConsole::History::Add(std::string item) {
    history.push_back(std::move(item));
    index = 0;
}

std::string DebugConsole::History::Fetch(const std::string& text, bool next) {
    // An index of 0 means the typed text, and -1 the newest entry. With a and then b in the
    // history, two steps up give b, then a; a third leaves the range, resets the index to 0 and
    // brings back what was typed, kept in current since the first step.
    if (index == 0) current = text;
    if (history.empty()) return text;
    index += next ? -1 : 1;
    const int count = static_cast<int>(history.size());
    if (-count <= index && index <= -1) return history[count + index];
    index = 0;
    return current;
}

DebugConsole& DebugConsole::Instance() {
    static SceneLocal<DebugConsole*> instance;
    if (!instance.Get()) {
        // Stored before SetUp runs, because SetUp logs and registers commands through Instance;
        // were it still null there, those calls would start building another console.
        instance = Make<DebugConsole>();
        engine::Object::Create("__Debug Console__").Add<ConsoleWindow>(*instance);
        instance->SetUp();
    }
    return *instance;
}

void DebugConsole::SetUp() {
    Message::DefaultColors = {defaultColor, warningColor, errorColor, systemColor, inputColor, outputColor};
    Log(" Debug Console", MessageType::SYSTEM);
    Log(" type '/?' for available commands.", MessageType::SYSTEM);
    Log("");
    RegisterConsoleCommands();
}

bool DebugConsole::IsOpen() { return Instance()._isOpen; }

void DebugConsole::SetOpen(bool open) {
    Instance()._isOpen = open;
    AdventureController::ClickMode.clear();
}

std::string_view DebugConsole::Log(std::string_view text, MessageType type) {
    Instance().LogMessage({text, type});
    return text;
}

std::string_view DebugConsole::Log(std::string_view text, Color color) {
    Instance().LogMessage({text, color});
    return text;
}

std::string_view DebugConsole::Log(std::string_view text, MessageType type, Color color) {
    Instance().LogMessage({text, type, color});
    return text;
}

// The oldest message goes as the newest comes, not at the next drawing: a run without a window draws nothing.
void DebugConsole::LogMessage(Message message) {
    // The limit counts messages, not lines: a reply of many lines is one message.
    _messages.push_back(std::move(message));
    while (std::ssize(_messages) > maxLinesForDisplay) _messages.pop_front();
    dirty = true;
}

void DebugConsole::Clear() { Instance().ClearLog(); }

void DebugConsole::ClearLog() {
    _messages.clear();
    dirty = true;
}

bool DebugConsole::Execute(std::string_view line) { return Instance().EvalInputString(line); }

bool DebugConsole::EvalInputString(std::string_view inputString) {
    const std::string line = engine::Trim(inputString);
    // A line of spaces is empty once trimmed and closes the console. Past this test there is at
    // least one word, so words.front() is valid.
    if (line.empty()) {
        SetOpen(false);
        return true;
    }
    _history.Add(line);
    Log(Cut(line), MessageType::INPUT);

    const Words words = engine::SplitNonEmpty(line, ' ');
    // Held by value, so a command may replace or remove its own entry while it runs.
    const DebugCommand command = _cmdTable.Get(words.front());
    try {
        const std::string reply = command ? command(words) : fmt::format("*** Unknown Command: {} ***", words.front());
        Log(CutEachLine(reply), MessageType::OUTPUT);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The console command \"{}\" failed: {}", Cut(line), Cut(error.what()));
        return false;
    }
}

void DebugConsole::RegisterCommand(std::string_view word, DebugCommand command) {
    Instance().RegisterCommandCallback(word, std::move(command));
}

void DebugConsole::UnRegisterCommand(std::string_view word) { Instance().UnRegisterCommandCallback(word); }

void DebugConsole::RegisterCommandCallback(std::string_view word, DebugCommand command) {
    // Lower case here and on removal, so both reach the same entry however the word is written. A
    // word registered again replaces the earlier command.
    _cmdTable[engine::ToLower(word)] = std::move(command);
}

void DebugConsole::UnRegisterCommandCallback(std::string_view word) { _cmdTable.Remove(engine::ToLower(word)); }

void DebugConsole::RegisterWatchVar(WatchVarBase watched) { Instance().AddWatchVarToTable(std::move(watched)); }

void DebugConsole::UnRegisterWatchVar(std::string_view name) { Instance().RemoveWatchVarFromTable(name); }

void DebugConsole::AddWatchVarToTable(WatchVarBase watched) {
    // A variable registered under a name already in the table replaces the earlier one.
    const std::string name = watched.Name;
    _watchVarTable[name] = std::move(watched);
}

void DebugConsole::RemoveWatchVarFromTable(std::string_view name) { _watchVarTable.Remove(name); }

std::string DebugConsole::BuildDisplayString() {
    std::string text;
    // An output message already ends in a line feed, so in this text a blank line follows each
    // reply.
    for (Message& message : _messages) text += message.ToString() + "\n";
    return text;
}

std::string DebugConsole::GetDisplayString() { return BuildDisplayString(); }

}  // namespace QuillonAdventures
