/*
 * Gives the game random input, scene by scene, until the frames are used up or an error is logged.
 * Play shares the frames out among the scenes; MoveOn restarts the game and enters one, then Act
 * and WatchForSoftLock alternate until its share is spent or the game quits. A soft lock is itself
 * logged as an error, so it stops play the same way as an error from the game. The frame count
 * played_ ties these together: Act advances it, and the limits are measured by it.
 */
#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <set>

#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "frontend/debug/DebugConsole.h"
#include "playtest/Commands.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::Playtest {
namespace {

// Presses anything at any moment. It is moved on to each scene in turn, since it seldom finds the way: the title, the
// town, its map, a dungeon's level and a dungeon's last level. Where its input leads nowhere for long, it stops.
class Monkey {
public:
    // Every choice is drawn from this one generator, so the seed fixes the sequence of rolls.
    explicit Monkey(Driver& driver) : driver_(driver) { dice_.seed(driver.Settings.Seed); }

    void Play(int frames, Report& report) {
        // Long enough for the longest scene that takes no input, short enough for a run of a few thousand frames to
        // see every scene.
        const int framesPerScene = std::clamp(frames / static_cast<int>(std::size(Scenes)), 1, LongestInScene);
        // 6000 frames give each of the five scenes 1200. For 60000 the share of 12000 is cut to
        // 6000, and the scenes come round about twice. An act is never cut short, so a scene can
        // run slightly over its share.
        for (int episode = 0; played_ < frames && Unharmed(); ++episode) {
            MoveOn(Scenes[episode % std::size(Scenes)]);
            const int end = std::min(frames, played_ + framesPerScene);
            // Quitting the game ends only this episode, since the next MoveOn starts it again.
            while (played_ < end && Unharmed() && !driver_.HasQuit()) {
                Act();
                WatchForSoftLock();
            }
        }
        // The last deeds are printed only after an error, oldest first, to show what led up to it.
        if (!Unharmed()) {
            for (const std::string& deed : lastDeeds_) fmt::print(stderr, "  {}\n", deed);
        }
        report.Number("frames", played_);
        report.Number("views", viewsSeen_.size());
        report.Number("scenes", scenesSeen_.size());
    }

private:
    enum class Scene { Title, Town, Map, Level, LastLevel };
    static constexpr Scene Scenes[] = {Scene::Title, Scene::Town, Scene::Map, Scene::Level, Scene::LastLevel};
    static constexpr int LongestInScene = 6000;
    // Input given for this long that changes no view, fires no command and passes no turn is a soft lock: 30 seconds,
    // more than the longest scene that plays on its own while input is ignored.
    static constexpr int SoftLockFrames = 1800;

    struct Habit {
        int Weight;
        std::string (Monkey::*Do)();  // tells what it did
    };

    // What changes when input leads somewhere.
    struct Progress {
        std::string Scene, View;
        // Compared by address: a new manager counts as progress even if the view's name and the
        // counts are the same.
        const ViewManager* Views = nullptr;
        int Commands = 0;
        std::int64_t Turn = 0;

        bool operator==(const Progress&) const = default;
    };

    bool Unharmed() const { return driver_.Logged.Errors.empty(); }
    // Both ends can come up: Between(1, 4) is the remainder by 4, plus 1. The high end must not be
    // below the low one, or the divisor can become 0.
    int Between(int low, int high) { return low + static_cast<int>(dice_() % (high - low + 1)); }
    bool Coin() { return Between(0, 1) == 1; }
    // Includes the far edges, so a point can have x equal to the screen's width.
    Vector2 AnyPoint() { return {Between(0, engine::Screen::Width()), Between(0, engine::Screen::Height())}; }

    template <class List>
    auto AnyOf(const List& list) {
        // The list must not be empty, since the range would then be 0 to -1 and the divisor 0.
        return std::begin(list)[Between(0, std::ssize(list) - 1)];
    }

    Progress Now() const {
        const ViewManager* views = ViewManager::Manager;
        const AdventureController* run = AdventureController::Controller();
        // Either pointer can be null between scenes, and its count is then 0.
        return {std::string(engine::Scene::Name()), driver_.ViewID(), views, views ? views->CommandsFired() : 0,
                run ? run->CurrentTurn : 0};
    }

    void WatchForSoftLock() {
        if (const Progress now = Now(); now != progress_) {
            progress_ = now;
            progressAt_ = played_;
            return;
        }
        // Measured in played frames, so time spent on getting to a scene does not count.
        if (played_ - progressAt_ < SoftLockFrames) return;
        Log::Error(
            "A soft lock: in the view \"{}\" of the scene \"{}\", {} frames of input changed no view, fired no "
            "command and passed no turn",
            progress_.View, progress_.Scene, played_ - progressAt_);
    }

    void MoveOn(Scene scene) {
        // Restarting first leaves behind whatever state the last scene ended in, a quit game
        // included. The title needs nothing more, since a restart ends there.
        driver_.Restart();
        if (scene != Scene::Title) {
            Rules::currentGameSlot = 0;
            // Carries on with the game in slot 0 if there is one, so what earlier episodes saved
            // there stays in play.
            Rules::GameExists(0) ? void(Rules::LoadGame(0)) : driver_.NewGame();
            scene == Scene::Town || scene == Scene::Map ? GoToTown(scene) : GoToDungeon(scene);
        }
        scenesSeen_.insert(static_cast<int>(scene));
        progress_ = Now();
        progressAt_ = played_;
    }

    void GoToTown(Scene scene) {
        driver_.EnterTown();
        // An empty folder setting means a temporary one, so the stage can be changed at random
        // without touching anyone's game.
        if (driver_.Settings.Saves.empty()) {  // the caller's game is played as it stands
            driver_.Step();
            DebugConsole::Execute(fmt::format("stage {}", Between(0, 10)));
            driver_.EnterTown();
        }
        // The town opens on its map.
        if (scene == Scene::Town && ViewManager::Manager) ViewManager::Manager->SetView("Town");
        Note(scene == Scene::Town ? "enters the town" : "enters the town's map");
    }

    void GoToDungeon(Scene scene) {
        // The blueprints must be loaded before a dungeon is picked and its levels are counted.
        DungeonFactory::LoadBlueprints();
        const std::string id = AnyOf(DungeonFactory::Dungeons().Keys());
        const bool tutorial = id.starts_with("Tutorial");
        const std::string heroClass = tutorial ? "Farmer" : AnyOf(Rules::HeroClasses);
        const int levels = static_cast<int>(DungeonFactory::Find(id)->LevelBlueprints.size());
        // With five levels, Level draws from 1 to 4 and LastLevel takes 5. With a single level
        // both give 1.
        const int level = scene == Scene::LastLevel ? levels : Between(1, std::max(levels - 1, 1));
        driver_.EnterDungeon(id, heroClass, level);
        if (!tutorial && Coin()) DebugConsole::Execute("xp");
        Note(fmt::format("enters {} as {}, level {}", id, heroClass, level));
    }

    void Act() {
        // The weights add up to 100, the highest roll. Keep it so: with a smaller sum, the walk
        // below could run past the end of the table.
        static constexpr Habit Habits[] = {
            {30, &Monkey::PressControl}, {25, &Monkey::PressKey},  {15, &Monkey::PressPad},
            {12, &Monkey::Tap},          {5, &Monkey::Drag},       {5, &Monkey::Dawdle},
            {4, &Monkey::UseMouse},      {3, &Monkey::UseFingers}, {1, &Monkey::Disturb}};
        // A roll of 60 goes down to 30, then 5, then -10, which stops at the third habit,
        // PressPad.
        int roll = Between(1, 100);
        const Habit* habit = Habits;
        while ((roll -= habit->Weight) > 0) ++habit;

        // Read before the deed, which may change the view, so that the note names the one that
        // received the input.
        const std::string view = driver_.ViewID();
        const std::int64_t before = engine::Time::FrameCount();
        const std::string deed = (this->*habit->Do)();
        driver_.Step(Between(1, 4));
        // Habits run differing numbers of frames, so the engine's own counter is used to measure
        // them.
        played_ += static_cast<int>(engine::Time::FrameCount() - before);
        viewsSeen_.insert(view);
        Note(fmt::format("frame {} in {}: {}", played_, view, deed));
    }

    void Note(std::string deed) {
        constexpr std::size_t Remembered = 8;
        lastDeeds_.push_back(std::move(deed));
        if (lastDeeds_.size() > Remembered) lastDeeds_.pop_front();
    }

    std::string PressControl() {
        const std::vector<std::string> commands = driver_.CommandsOnScreen();
        // Without this, AnyOf would get an empty list.
        if (commands.empty()) return Tap();
        const std::string command = AnyOf(commands);
        // The result is ignored: a control that is covered or gone still counts as a deed.
        driver_.TryPress(command);
        return "press " + command;
    }

    std::string PressKey() {
        // Repeats raise the odds: W, A, S, D and Space each stand twice among the 31 entries.
        constexpr std::array Keys{"W",      "A",     "S", "D",      "W",      "A",      "S",      "D",
                                  "Space",  "Space", "E", "Escape", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                  "Alpha5", "Q",     "Z", "X",      "C",      "I",      "J",      "K",
                                  "L",      "M",     "R", "Plus",   "Minus",  "Delete", "Return"};
        const std::string key = AnyOf(Keys);
        driver_.PressInput(key);
        return "key " + key;
    }

    std::string PressPad() {
        const std::string input = Coin() ? fmt::format("JoystickButton{}", Between(0, 10))
                                         : fmt::format("Joy1 Axis {}{}", Between(1, 8), Coin() ? '+' : '-');
        driver_.PressInput(input);
        return input;
    }

    std::string Tap() {
        const Vector2 point = AnyPoint();
        driver_.Tap(point);
        return fmt::format("tap {} {}", point.x, point.y);
    }

    std::string Drag() {
        const Vector2 from = AnyPoint(), to = AnyPoint();
        driver_.Drag(from, to, Between(1, 12));
        return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
    }

    std::string Dawdle() {
        driver_.Step(Between(5, 50));
        return "wait";
    }

    // Runs no frame itself. The press and release of a button are posted together, and the step in
    // Act lets the game take them in.
    std::string UseMouse() {
        using namespace engine::Input;
        Post(MouseMoveEvent{AnyPoint()});
        if (Coin()) {
            Post(WheelEvent{static_cast<float>(Between(-3, 3))});
            return "wheel";
        }
        // Relies on RightButton being numbered no higher than MiddleButton.
        const int button = Between(RightButton, MiddleButton);
        for (const bool down : {true, false}) Post(MouseButtonEvent{button, down});
        return fmt::format("mouse button {}", button);
    }

    std::string UseFingers() {
        using enum engine::Input::TouchEvent::Phase;
        // Both fingers go through each phase in the same frame, at new random points each time.
        // Ending on Up leaves no finger down for the next deed.
        for (const auto phase : {Down, Move, Up}) {
            for (const int finger : {0, 1}) engine::Input::Post(engine::Input::TouchEvent{finger, phase, AnyPoint()});
            driver_.Step();
        }
        return "pinch";
    }

    // What happens to a game from outside.
    std::string Disturb() {
        constexpr std::array Widths{700, 1024, 1280, 1366, 1792, 2600};
        switch (Between(0, 3)) {
            case 0: engine::Input::Post(engine::Input::FocusLostEvent{}); return "focus lost";
            case 1:
                engine::Input::Post(engine::Input::PadConnectionEvent{Coin()});
                return "controller plugged or pulled";
            // Shifts add up over the run, and a negative one sets the clock back.
            case 2: driver_.ClockShift += std::chrono::minutes(Between(-30, 240)); return "clock moved";
            default: driver_.Resize(AnyOf(Widths), 768); return "window resized";
        }
    }

    Driver& driver_;
    std::mt19937_64 dice_;  // its own, since the engine's streams start again with each restart
    int played_ = 0;
    Progress progress_;
    // The value of played_ when progress_ last changed.
    int progressAt_ = 0;
    std::set<std::string> viewsSeen_;
    std::set<int> scenesSeen_;
    std::deque<std::string> lastDeeds_;
};

}  // namespace

void RunMonkey(Driver& driver, Report& report, int frames) { Monkey(driver).Play(frames, report); }

}  // namespace QuillonAdventures::Playtest
