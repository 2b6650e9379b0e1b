#include <array>
#include <deque>
#include <random>
#include <set>

#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "frontend/debug/DebugConsole.h"
#include "playtest/Commands.h"

namespace QuillonAdventures::Playtest {
namespace {

// Presses anything at any moment. Every so often it is moved on to another scene, since it seldom finds the way.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) { dice_.seed(driver.Settings.Seed); }

    void Play(int frames, Report& report) {
        constexpr int FramesPerScene = 1500;
        for (int episode = 0; played_ < frames && Unharmed(); ++episode) {
            MoveOn(episode);
            const int end = std::min(frames, played_ + FramesPerScene);
            while (played_ < end && Unharmed() && !driver_.HasQuit()) Act();
        }
        if (!Unharmed()) {
            for (const std::string& deed : lastDeeds_) fmt::print(stderr, "  {}\n", deed);
        }
        report.Number("frames", played_);
        report.Number("views", viewsSeen_.size());
    }

private:
    struct Habit {
        int Weight;
        std::string (Monkey::*Do)();  // tells what it did
    };

    bool Unharmed() const { return driver_.Logged.Errors.empty(); }
    int Between(int low, int high) { return low + static_cast<int>(dice_() % (high - low + 1)); }
    bool Coin() { return Between(0, 1) == 1; }
    Vector2 AnyPoint() { return {Between(0, engine::Screen::Width()), Between(0, engine::Screen::Height())}; }

    template <class List>
    auto AnyOf(const List& list) {
        return std::begin(list)[Between(0, std::ssize(list) - 1)];
    }

    void MoveOn(int episode) {
        driver_.Restart();
        if (episode % 5 == 0) return;  // stays on the title
        Rules::currentGameSlot = 0;
        Rules::GameExists(0) ? void(Rules::LoadGame(0)) : driver_.NewGame();
        episode % 2 == 1 ? GoToTown() : GoToDungeon();
    }

    void GoToTown() {
        driver_.EnterTown();
        if (!driver_.Settings.Saves.empty()) return;  // the caller's game is played as it stands
        driver_.Step();
        DebugConsole::Execute(fmt::format("stage {}", Between(0, 10)));
        driver_.EnterTown();
    }

    void GoToDungeon() {
        DungeonFactory::LoadBlueprints();
        const std::string id = AnyOf(DungeonFactory::Dungeons().Keys());
        const bool tutorial = id.starts_with("Tutorial");
        const std::string heroClass = tutorial ? "Farmer" : AnyOf(Rules::HeroClasses);
        driver_.EnterDungeon(id, heroClass, Between(1, DungeonFactory::Find(id)->LevelBlueprints.size()));
        if (!tutorial && Coin()) DebugConsole::Execute("xp");
        Note(fmt::format("enters {} as {}", id, heroClass));
    }

    void Act() {
        static constexpr Habit Habits[] = {
            {30, &Monkey::PressControl}, {25, &Monkey::PressKey},  {15, &Monkey::PressPad},
            {12, &Monkey::Tap},          {5, &Monkey::Drag},       {5, &Monkey::Dawdle},
            {4, &Monkey::UseMouse},      {3, &Monkey::UseFingers}, {1, &Monkey::Disturb}};
        int roll = Between(1, 100);
        const Habit* habit = Habits;
        while ((roll -= habit->Weight) > 0) ++habit;

        const std::string view = driver_.ViewID();
        const std::int64_t before = engine::Time::FrameCount();
        const std::string deed = (this->*habit->Do)();
        driver_.Step(Between(1, 4));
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
        if (commands.empty()) return Tap();
        const std::string command = AnyOf(commands);
        driver_.TryPress(command);
        return "press " + command;
    }

    std::string PressKey() {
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

    std::string UseMouse() {
        using namespace engine::Input;
        Post(MouseMoveEvent{AnyPoint()});
        if (Coin()) {
            Post(WheelEvent{static_cast<float>(Between(-3, 3))});
            return "wheel";
        }
        const int button = Between(RightButton, MiddleButton);
        for (const bool down : {true, false}) Post(MouseButtonEvent{button, down});
        return fmt::format("mouse button {}", button);
    }

    std::string UseFingers() {
        using enum engine::Input::TouchEvent::Phase;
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
            case 2: driver_.ClockShift += std::chrono::minutes(Between(-30, 240)); return "clock moved";
            default: driver_.Resize(AnyOf(Widths), 768); return "window resized";
        }
    }

    Driver& driver_;
    std::mt19937_64 dice_;  // its own, since the engine's streams start again with each restart
    int played_ = 0;
    std::set<std::string> viewsSeen_;
    std::deque<std::string> lastDeeds_;
};

}  // namespace

void RunMonkey(Driver& driver, Report& report, int frames) { Monkey(driver).Play(frames, report); }

}  // namespace QuillonAdventures::Playtest
