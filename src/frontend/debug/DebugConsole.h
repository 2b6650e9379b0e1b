#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

// The developers' console: a log, watched values and typed commands. There is one a scene, made on first use.
// ConsoleWindow draws it.
class DebugConsole {
public:
    static constexpr std::string_view VERSION = "3.0";
    static constexpr std::string_view ENTRYFIELD = "DebugConsoleEntryField";

    enum class MessageType { NORMAL, WARNING, ERROR, SYSTEM, INPUT, OUTPUT };

    struct Message {
        // By kind; a console writes its own colours back here when it is set up.
        static inline std::array<Color, 6> DefaultColors{
            Colors::White, {1, 0.92156863f, 0.015686275f, 1}, Colors::Red, Colors::Green, Colors::Green, Colors::Cyan};
        static Color DefaultColor(MessageType type) { return DefaultColors[static_cast<std::size_t>(type)]; }

        Message(std::string_view text, MessageType type) : Message(text, type, DefaultColor(type)) {}
        Message(std::string_view text, Color color) : Message(text, MessageType::NORMAL, color) {}
        Message(std::string_view text, MessageType type, Color color) : text(text), type(type), color(color) {}

        static Message Log(std::string_view text) { return {text, MessageType::NORMAL}; }
        static Message System(std::string_view text) { return {text, MessageType::SYSTEM}; }
        static Message Warning(std::string_view text) { return {text, MessageType::WARNING}; }
        static Message Error(std::string_view text) { return {text, MessageType::ERROR}; }
        static Message Output(std::string_view text) { return {text, MessageType::OUTPUT}; }
        static Message Input(std::string_view text) { return {text, MessageType::INPUT}; }

        std::string text;
        std::string formatted;  // the display text, made when first shown
        MessageType type;
        Color color;

        const std::string& ToGUIString();  // as the log shows it
        std::string ToString();            // as it is copied
    };

    // The lines entered so far. Browsing cycles from the newest to the oldest and back to the line being written.
    class History {
    public:
        void Add(std::string item);
        std::string Fetch(const std::string& current, bool next);  // next: one older

    private:
        std::vector<std::string> history;  // oldest first
        int index = 0;                     // 0: not browsing; -1 the newest, -2 the one before
        std::string current;               // what stood in the field when browsing began
    };

    using Words = std::vector<std::string>;  // the command's own word first
    using DebugCommand = std::function<std::string(const Words&)>;

    struct WatchVarBase {
        std::string Name;
        std::function<std::string()> Value;  // as the Watch Vars tab shows it
    };

    static DebugConsole& Instance();

    static bool IsOpen();
    static void SetOpen(bool open);  // also ends the dungeon's click mode

    static std::string_view Log(std::string_view text, MessageType type = MessageType::NORMAL);
    static std::string_view Log(std::string_view text, Color color);
    static std::string_view Log(std::string_view text, MessageType type, Color color);
    template <class... Args>
    static std::string LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        std::string text = fmt::format(format, std::forward<Args>(args)...);
        Log(text);
        return text;
    }
    static std::string_view LogWarning(std::string_view text) { return Log(text, MessageType::WARNING); }
    static std::string_view LogError(std::string_view text) { return Log(text, MessageType::ERROR); }
    static void Clear();

    // As if typed. False when the command failed.
    static bool Execute(std::string_view line);

    static void RegisterCommand(std::string_view word, DebugCommand command);
    static void UnRegisterCommand(std::string_view word);
    static void RegisterWatchVar(WatchVarBase watched);
    static void UnRegisterWatchVar(std::string_view name);

    int maxLinesForDisplay = 500;
    Color defaultColor = Message::DefaultColors[0], warningColor = Message::DefaultColors[1],
          errorColor = Message::DefaultColors[2], systemColor = Message::DefaultColors[3],
          inputColor = Message::DefaultColors[4], outputColor = Message::DefaultColors[5];
    OrderedMap<DebugCommand> _cmdTable;  // by lower-case word
    OrderedMap<WatchVarBase> _watchVarTable;
    std::deque<Message> _messages;  // oldest first
    History _history;
    bool dirty = false;  // a message came since the window was last drawn

    void LogMessage(Message message);
    void RegisterCommandCallback(std::string_view word, DebugCommand command);
    void UnRegisterCommandCallback(std::string_view word);
    void AddWatchVarToTable(WatchVarBase watched);
    void RemoveWatchVarFromTable(std::string_view name);
    bool EvalInputString(std::string_view inputString);
    void ClearLog();
    std::string BuildDisplayString();
    std::string GetDisplayString();

private:
    void SetUp();

    bool _isOpen = false;
};

}  // namespace QuillonAdventures
