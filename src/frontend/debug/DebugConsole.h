#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

// The developers' console: a log, watched values and typed commands. There is one a scene, made on first use.
// ConsoleWindow draws it.
class DebugConsole {
public:
    enum class MessageType { Normal, Warning, Error, System, Input, Output };

    struct Message {
        std::string Text;
        MessageType Type = MessageType::Normal;
        engine::Color Color;

        std::string ToGUIString() const;  // as the log shows it
        std::string ToString() const;     // as it is copied
    };

    // The lines entered so far. Browsing cycles from the newest to the oldest and back to the line being written.
    class History {
    public:
        void Add(std::string line);
        std::string Fetch(const std::string& current, bool older);

    private:
        std::vector<std::string> lines_;
        int stepsBack_ = 0;
        std::string unfinished_;
    };

    using Words = std::vector<std::string>;  // the command's own word first
    using DebugCommand = std::function<std::string(const Words&)>;
    using WatchVar = std::function<std::string()>;

    static constexpr std::size_t MaxLines = 500;

    static DebugConsole& Instance();

    static bool IsOpen();
    static void SetOpen(bool open);  // also ends the dungeon's click mode

    static void Log(std::string_view text, MessageType type = MessageType::Normal, std::optional<Color> color = {});
    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    static void LogWarning(std::string_view text) { Log(text, MessageType::Warning); }
    static void LogError(std::string_view text) { Log(text, MessageType::Error); }
    static void Clear();

    // As if typed. False when the command failed.
    static bool Execute(std::string_view line);

    static void RegisterCommand(std::string_view word, DebugCommand command);
    static void UnRegisterCommand(std::string_view word);
    static void RegisterWatchVar(std::string_view name, WatchVar value);
    static void UnRegisterWatchVar(std::string_view name);

    std::deque<Message> Messages;
    OrderedMap<DebugCommand> Commands;
    OrderedMap<WatchVar> WatchVars;
    History InputHistory;
    bool Dirty = false;  // a message came since the window was last drawn

    std::string GetDisplayString() const;

private:
    bool open_ = false;
};

}  // namespace QuillonAdventures
