/*
 * Plays a script against the running game, one verb a line, and reports the state it ends in.
 * RunScript splits each line into words, and RunLine picks the call for the verb, with ScriptLine
 * turning the remaining words into text or points. The first line that fails ends the script, so
 * later lines can count on those before them having run. DescribeState fills both the final report
 * and what the state verb prints along the way.
 */
#include <cstdio>
#include <fstream>
#include <map>

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/input/Input.h"
#include "frontend/debug/DebugConsole.h"
#include "playtest/Commands.h"
#include "playtest/DungeonBot.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::Playtest {
namespace {

// One line of a script: a verb and what follows it.
struct ScriptLine {
    std::vector<std::string> Words;

    const std::string& Word(std::size_t index) const {
        if (index >= Words.size()) throw engine::Error("a word is missing");
        return Words[index];
    }
    // Needs at least one word, which RunScript ensures by skipping blank lines. Runs of spaces in
    // the script come out as one.
    std::string Rest() const { return engine::Join({Words.begin() + 1, Words.end()}, " "); }
    // The points named after the verb: each is "X Y", or "@COMMAND" for a point of the control that fires it, which
    // may be followed by an offset from there: "@Yes,-150,0".
    std::vector<Vector2> Points(const Driver& driver, std::size_t count) const {
        std::vector<Vector2> points;
        // How far the index moves depends on the form: "drag @Yes 100 200" takes one word and then
        // two, and gives two points.
        for (std::size_t index = 1; index < Words.size();) {
            if (const auto named = engine::AfterPrefix(Words[index], "@")) {
                const std::vector<std::string> parts = engine::SplitNonEmpty(*named, ',');
                const auto point = driver.FindControl(parts.front());
                if (!point) throw engine::Error("no control fires \"{}\" on screen", parts.front());
                // One part is the bare control and three add an offset; "@Yes,5" has two and is
                // refused.
                if (parts.size() != 1 && parts.size() != 3) throw engine::Error("an offset is \",X,Y\"");
                const Vector2 offset =
                    parts.size() == 3 ? Vector2(engine::ParseFloat(parts[1]), engine::ParseFloat(parts[2])) : Vector2();
                points.push_back(*point + offset);
                ++index;
            } else {
                points.push_back({engine::ParseFloat(Word(index)), engine::ParseFloat(Word(index + 1))});
                index += 2;
            }
        }
        if (points.size() != count) throw engine::Error("{} points wanted, not {}", count, points.size());
        return points;
    }
    Vector2 Point(const Driver& driver) const { return Points(driver, 1).front(); }
};

// A name not in the table passes unchanged, so a script can also give an input's full name.
std::string PadInputNamed(const std::string& name) {
    static const std::map<std::string, std::string> inputs{
        {"A", "JoystickButton0"},  {"B", "JoystickButton1"},  {"X", "JoystickButton2"},      {"Y", "JoystickButton3"},
        {"LB", "JoystickButton4"}, {"RB", "JoystickButton5"}, {"LS", "JoystickButton8"},     {"RS", "JoystickButton9"},
        {"LT", "Joy1 Axis 7+"},    {"RT", "Joy1 Axis 8+"},    {"Start", "JoystickButton10"}, {"Left", "Joy1 Axis 5-"},
        {"Right", "Joy1 Axis 5+"}, {"Up", "Joy1 Axis 6-"},    {"Down", "Joy1 Axis 6+"}};
    return inputs.contains(name) ? inputs.at(name) : name;
}

void DescribeState(const Driver& driver, Report& report) {
    report.Text("scene", engine::Scene::Name());
    report.Text("view", driver.ViewID());
    if (driver.HasQuit()) report.Flag("quit", true);
    report.Text("commands", engine::Join(driver.CommandsOnScreen(), " "));
    // Either pointer may be null, and then `selected` is left out, as `quit` and the dungeon
    // fields are when they do not apply.
    const View* view = ViewManager::Manager ? ViewManager::Manager->CurrentView : nullptr;
    if (view && view->CurrentlySelected) report.Text("selected", CommandOf(view->CurrentlySelected->SelectedCommand));
    report.Number("stage", TownController::TutorialStage());
    // The resource is asked for only when there is a current state; without one the gold reads 0.
    report.Number("gold", Rules::currentState() ? Rules::GetResource("Gold") : 0);
    if (const AdventureController* run = AdventureController::Controller()) {
        report.Text("dungeon", AdventureController::CurrentDungeon());
        report.Number("level", AdventureController::CurrentLevel());
        report.Number("turn", run->CurrentTurn);
    }
}

void RunLine(Driver& driver, const ScriptLine& line) {
    const std::string& verb = line.Word(0);
    if (verb == "key") {
        const std::string keys = line.Rest();
        if (keys.find('&') != std::string::npos) return driver.PressTogether(engine::SplitNonEmpty(keys, '&'));
        // Axis names such as "Joy1 Axis 7+" end in a plus of their own, so they are not taken for
        // chords.
        return keys.find('+') != std::string::npos && !keys.starts_with("Joy") ? driver.PressChord(keys)
                                                                               : driver.PressInput(keys);
    }
    if (verb == "pad") {
        std::vector<std::string> inputs;
        // "LB&A" becomes JoystickButton4 and JoystickButton0, pressed together.
        for (const std::string& name : engine::SplitNonEmpty(line.Rest(), '&')) inputs.push_back(PadInputNamed(name));
        return driver.PressTogether(inputs);
    }
    if (verb == "tap") return driver.Tap(line.Point(driver));
    if (verb == "drag") {
        // Both ends are found before the drag starts, so a control that it moves cannot shift the
        // second.
        const std::vector<Vector2> ends = line.Points(driver, 2);
        return driver.Drag(ends[0], ends[1]);
    }
    if (verb == "hold") return driver.Hold(line.Point(driver));
    if (verb == "move") return driver.MoveTo(line.Point(driver));
    if (verb == "release") return driver.LetGo(line.Point(driver));
    if (verb == "wheel") {
        // Posted straight to the input, not through the driver, so the step is asked for here.
        engine::Input::Post(engine::Input::WheelEvent{engine::ParseFloat(line.Word(1))});
        return driver.Step();
    }
    if (verb == "press") return driver.Press(line.Rest());
    if (verb == "wait") return driver.Wait(engine::ParseFloat(line.Word(1)));
    if (verb == "until") return driver.AwaitView(line.Rest());
    if (verb == "shot") return driver.Shoot(line.Rest());
    if (verb == "new") return driver.NewGame(line.Word(1));
    // Each such line makes a new bot, so nothing kept in the bot itself carries over to the next.
    if (verb == "bot") return DungeonBot(driver).PlayTurns(engine::ParseInt(line.Word(1)));
    if (verb == "town") return driver.EnterTown();
    if (verb == "view") {
        ViewManager::Manager->SetView(line.Word(1));
        return driver.Step();
    }
    if (verb == "size") {
        // The window takes another shape while the game runs.
        int width = 0, height = 0;
        // Both numbers must be read and be at least 1: "1280" gives one number and "0x800" a width
        // of 0.
        if (std::sscanf(line.Word(1).c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1)
            throw engine::Error("write the size as 1280x800");
        driver.Resize(width, height);
        return driver.Step();
    }
    if (verb == "restart") return driver.Restart();
    if (verb == "dungeon") {
        // The third word after the verb is optional and stands at 1 when left out.
        return driver.EnterDungeon(line.Word(1), line.Word(2),
                                   line.Words.size() > 3 ? engine::ParseInt(line.Word(3)) : 1);
    }
    if (verb == "console") {
        if (!DebugConsole::Execute(line.Rest())) throw engine::Error("the console command failed");
        return driver.Step();
    }
    // Only `state` gets past this. It prints its own report at once and leaves the one RunScript
    // was given alone.
    if (verb != "state") throw engine::Error("unknown step");
    Report state;
    DescribeState(driver, state);
    fmt::print("{}\n", state.ToJson());
}

}  // namespace

void RunScript(Driver& driver, Report& report, const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) throw engine::Error("Could not read {}", file.string());
    for (std::string text; std::getline(script, text);) {
        const ScriptLine line{engine::SplitNonEmpty(engine::Trim(text), ' ')};
        // The first word decides, so a '#' further along a line is ordinary text.
        if (line.Words.empty() || line.Word(0).starts_with('#')) continue;
        try {
            RunLine(driver, line);
        } catch (const std::exception& error) {
            throw engine::Error("{}: {}", text, error.what());
        }
    }
    DescribeState(driver, report);
}

}  // namespace QuillonAdventures::Playtest
