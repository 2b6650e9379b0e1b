/*
 * Runs the game frame by frame and plays it by posting input events. Nearly everything ends in
 * Step, which runs one engine frame, mixes its sound and counts it; the game's clock follows that
 * count. Boot builds the engine and starts the game, and Restart does so again over the same
 * saves. Controls are found by the command in their names, then touched at a point where nothing
 * covers them, or reached by moving the selection when the input is a pad. Waits are measured in
 * game time, and one that runs out throws a Stall.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <ranges>

#include "Game.h"
#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Random.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/platform/KeptBuffers.h"
#include "engine/platform/Window.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Node.h"
#include "engine/storage/Resources.h"
#include "heroes/ClassManager.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures::Playtest {
namespace {

namespace Input = engine::Input;

constexpr float PhoneDpi = 420;
// A fixed date, so that a run does not depend on the day it is made.
constexpr std::chrono::sys_days FirstDay = std::chrono::year(2030) / 6 / 1;

bool IsCommand(engine::Object object) { return FiringOf(object.Name()) != CommandFiring::Never; }

// A point of the screen at which a touch would reach that control.
std::optional<Vector2> UncoveredPointOf(engine::Object control) {
    const auto* collider = control.Get<engine::Collider>();
    if (!collider || !collider->Enabled || !control.Active()) return std::nullopt;
    // The centre comes first, then points nearer the edges, so a control that is partly covered or
    // partly off the screen can still be touched.
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            const Vector3 inWorld = control.ToWorld({collider->LocalBox().At({x, y}), 0});
            Vector2 point = engine::Camera::Interface().WorldToScreen(inWorld);
            if (!Rect::Between({}, engine::Screen::Size()).Contains(point)) continue;
            const engine::Object hit = ViewManager::HitTest(point);
            // Compared by name, which carries the command, so a touch that lands on a twin of this
            // control counts as well.
            if (hit && hit.Name() == control.Name()) return point;
        }
    }
    return std::nullopt;
}

// The controls in the order in which they were made or taken from a pool, not in the order of the places where the
// engine happens to keep them: so the bot chooses alike in two builds that play alike.
std::vector<engine::Object> AllByAge() {
    std::vector<engine::Object> all = engine::Object::All();
    std::ranges::sort(all, {}, [](engine::Object object) { return engine::Node::Of(object).Serial; });
    return all;
}

}  // namespace

// Woods3_Savage gives Savage; an id without an underscore gives Easy.
std::string DifficultyOf(std::string_view dungeon) {
    return engine::Contains(dungeon, "_") ? engine::Split(dungeon, '_').back() : "Easy";
}

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quillon-playtest-XXXXXX";
    // mkdtemp writes the letters it has picked over the X's, so `name` is then the real folder.
    if (!mkdtemp(name.data())) throw engine::Error("Could not make the folder {}", name);
    return name;
}

// Counts only what this thread spends on the processor: time asleep and the work of other threads
// are left out.
double ProcessorMilliseconds(const Action& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

Driver::Driver(Options options)
    : Settings(std::move(options)), temporaryFolder_(Settings.Saves.empty() ? MakeTemporaryFolder() : "") {
    // Set before Boot, so that the sounds of the very first frames are noted too.
    mixer_.OnStart = [this](const engine::AudioClip& clip, bool loop, int voice) {
        started_.push_back({clip.Name(), loop, voice});
    };
    Boot();
}

// The engine goes first, then the game's state, as in Restart, and the folder that the engine was
// given goes last. Only a folder made here is removed; one named in the settings stays. A failure
// to remove it is ignored, as a destructor must not throw.
Driver::~Driver() {
    engine_.reset();
    Rules::CloseGame();
    std::error_code ignored;
    if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void Driver::Boot() {
    // Time comes from the count of frames, not from the computer: at 60 frames a second, frame 90
    // is 1500 ms into the first day. ClockShift is read at each call, so a change to it takes
    // effect at once.
    const auto wallClock = [this] {
        return FirstDay + ClockShift + std::chrono::milliseconds(frames_ * 1000 / engine::Screen::TargetFrameRate);
    };
    engine_.emplace(engine::Engine::Surroundings{engine::Resources::FolderNearExecutable(GameFolderName),
                                                 Settings.Saves.empty() ? temporaryFolder_ : Settings.Saves,
                                                 Settings.Seed + frames_,
                                                 {Settings.Width, Settings.Height, Settings.Phone ? PhoneDpi : 0},
                                                 wallClock});
    // Posted at every boot, as each one makes a new engine, and before StartGame, so that the game
    // starts with the pad connected.
    if (Settings.Input == InputKind::Pad) Input::Post(Input::PadConnectionEvent{true});
    Step();
    StartGame();
    Step();
}

void Driver::Restart() {
    engine_.reset();
    Rules::CloseGame();
    Boot();
}

void Driver::Step(int frames) {
    for (; frames > 0; --frames, ++frames_) {
        // Set before each frame, as a new run may have brought another controller since the last
        // one.
        if (AdventureController* run = AdventureController::Controller(); run && Settings.Unhurt) run->IDKFA = true;
        const auto frame = [this] { engine_->RunFrame(FrameSeconds); };
        // A frame is timed only if somebody asks for it. The count goes up after the whole body,
        // so the clock and CompareFrame see the same number for one frame.
        OnFrame ? OnFrame(ProcessorMilliseconds(frame)) : frame();
        mixer_.Mix(heard_);
        if (Settings.CompareFrames) CompareFrame();
    }
}

// Lets the sound run on while the game stands still. It goes by whole seconds, so 2.5 mixes three;
// the buffer has room for two channels.
void Driver::Listen(float seconds) {
    std::vector<float> second(2 * engine::AudioClip::SampleRate);
    for (; seconds > 0; seconds -= 1) mixer_.Mix(second);
}

// The ways in which a display may take frames, by turns, each for that many frames.
void Driver::CompareFrame() {
    using Way = engine::KeptBuffers::Way;
    struct Stretch {
        Way Kept;
        bool Whole;
        int Frames;
    };
    static constexpr Stretch Stretches[] = {
        {Way::Swaps, false, 400}, {Way::Copies, false, 200}, {Way::Swaps, true, 40}};
    // Must stay the sum of the stretches above: 400 + 200 + 40.
    static constexpr int Round = 640;
    engine::Window& window = OpenWindow();
    // `start` takes the values 0, 400 and 600, and the way changes only on those frames of a
    // round. Frame 1040 is 400 into the second round, so it switches to Copies, which then holds
    // for 200 frames.
    for (int start = 0, at = static_cast<int>(frames_ % Round); const Stretch& stretch : Stretches) {
        if (at == start) {
            window.Kept()->Take(stretch.Kept);
            window.SetWholeFrames(stretch.Whole);
        }
        start += stretch.Frames;
    }
    window.Present();
    if (const auto area = window.Kept()->Mismatch()) {
        // A folder apart from the driver's own, which is removed at the end, so the pictures are
        // still there after the failure.
        const std::filesystem::path folder = MakeTemporaryFolder();
        window.Kept()->MismatchShown().SavePng(folder / "shown.png");
        window.Kept()->MismatchWhole().SavePng(folder / "whole.png");
        throw engine::Error(
            "In the view \"{}\", frame {}, what the screen shows differs from the frame that the scene makes, "
            "painted whole, in {}x{} pixels at ({}, {}) from the top left; both are in {}",
            ViewID(), frames_, area->Width, area->Height, area->X, area->Y, folder.string());
    }
}

// The condition is tested before each step, so one that already holds costs no frame, and once
// more after the last, so that success on the final frame counts. With zero seconds this is only a
// test.
bool Driver::Until(const std::function<bool()>& condition, float seconds) {
    for (; seconds > 0 && !condition(); seconds -= FrameSeconds) Step();
    return condition();
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!Until(condition, seconds)) throw Stall("Waited in vain for {} (the view is \"{}\")", what, ViewID());
}

void Driver::AwaitView(std::string_view view, float seconds) {
    Await(
        fmt::format("the view \"{}\"", view), [&] { return ViewID() == view; }, seconds);
}

void Driver::PressKey(engine::Key key) { PressInput(engine::KeyName(key)); }

namespace {

void PostInput(std::string_view binding, bool down) {
    if (const auto key = engine::KeyNamed(binding)) {
        Input::Post(Input::KeyEvent{*key, down});
    } else if (const auto button = engine::AfterPrefix(binding, "JoystickButton")) {
        Input::Post(Input::PadButtonEvent{engine::ParseInt(*button), down});
    } else if (const auto axis = engine::AfterPrefix(binding, "Joy1 Axis ")) {
        // The last character is the direction: "Joy1 Axis 3-" posts axis 3 at -1, and at 0 when it
        // is let go.
        const float push = axis->ends_with('-') ? -1 : 1;
        Input::Post(Input::PadAxisEvent{engine::ParseInt(axis->substr(0, axis->size() - 1)), down ? push : 0});
    } else {
        throw engine::Error("There is no input \"{}\"", binding);
    }
}

}  // namespace

void Driver::PressInput(std::string_view binding) { PressTogether({std::string(binding)}); }

// All go down before one frame and up before the next, so the game sees them held together for
// exactly one frame.
void Driver::PressTogether(const std::vector<std::string>& bindings) {
    for (const bool down : {true, false}) {
        for (const std::string& binding : bindings) PostInput(binding, down);
        Step();
    }
}

void Driver::PressChord(std::string_view keys) {
    std::vector<engine::Key> chord;
    for (const std::string& name : engine::SplitNonEmpty(keys, '+')) {
        const auto key = engine::KeyNamed(name);
        // Every name is checked before anything is posted, so a wrong one leaves no key held down.
        if (!key) throw engine::Error("There is no key \"{}\"", name);
        chord.push_back(*key);
    }
    // Unlike in PressTogether, each key gets a frame of its own, in the order written, so a
    // modifier is already down when the key after it arrives. They are let go together, the last
    // one first.
    for (const engine::Key key : chord) {
        Input::Post(Input::KeyEvent{key, true});
        Step();
    }
    for (const engine::Key key : chord | std::views::reverse) Input::Post(Input::KeyEvent{key, false});
    Step();
}

void Driver::Perform(std::string_view action) {
    const bool wantsPad = Settings.Input == InputKind::Pad;
    // An action may be bound under its plain name or a numbered one, each with two slots. The
    // first binding that suits the device wins; with touch, as with a mouse, that is a key.
    for (const std::string_view part : {"", " (1)", " (2)"}) {
        for (const int slot : {1, 2}) {
            const std::string binding = engine::Bindings::Text(fmt::format("{}{}", action, part), slot);
            if (wantsPad ? binding.starts_with("Joy") : engine::KeyNamed(binding).has_value())
                return PressInput(binding);
        }
    }
    throw engine::Error("The action \"{}\" has no {} binding", action, wantsPad ? "controller" : "keyboard");
}

void Driver::Touch(bool down, Vector2 point) {
    using enum Input::TouchEvent::Phase;
    if (Settings.Input == InputKind::Touch) {
        Input::Post(Input::TouchEvent{0, down ? Down : Up, point});
    } else {
        // The button event carries no position, so the pointer must be moved there first.
        Input::Post(Input::MouseMoveEvent{point});
        Input::Post(Input::MouseButtonEvent{Input::LeftButton, down});
    }
    Step();
}

void Driver::Tap(Vector2 point) {
    Touch(true, point);
    Touch(false, point);
}

void Driver::Drag(Vector2 from, Vector2 to, int frames) {
    Hold(from);
    // With four frames the moves go to 25, 50, 75 and 100 percent of the way, so the pointer is
    // already at `to` when it is let go.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(engine::Lerp(from, to, static_cast<float>(frame) / frames));
    LetGo(to);
}

void Driver::MoveTo(Vector2 point) {
    if (Settings.Input == InputKind::Touch) {
        Input::Post(Input::TouchEvent{0, Input::TouchEvent::Phase::Move, point});
    } else {
        Input::Post(Input::MouseMoveEvent{point});
    }
    Step();
}

// If no control is found, no frame passes, so a caller can try another command on the same screen.
bool Driver::TryPress(std::string_view command) {
    const auto point = FindControl(command);
    if (point) Tap(*point);
    return point.has_value();
}

void Driver::Press(std::string_view command) {
    if (TryPress(command)) return;
    throw Stall("No control fires \"{}\" in the view \"{}\"; there are: {}", command, ViewID(),
                engine::Join(CommandsOnScreen(), ", "));
}

bool Driver::NavigateTo(std::string_view command) {
    // Each step is a press and a release, thus two frames, so a search gives up after 4000 frames.
    constexpr int MostSteps = 2000;
    constexpr std::string_view Ways[] = {"North", "South", "East", "West"};
    // Shared by all calls, so a later search goes on with new steps instead of repeating the walk
    // of an earlier one.
    static engine::RandomStream wandering("navigation");
    for (int step = 0; step < MostSteps; ++step) {
        const ViewControl* selected = ViewManager::Manager->CurrentView->CurrentlySelected;
        // The selection is tested before each step, so a control that is already selected needs no
        // input. One with an InfoCommand does not count, even if its SelectedCommand matches.
        if (selected && selected->InfoCommand.empty() && CommandOf(selected->SelectedCommand) == command) return true;
        Perform(Ways[wandering.Below(0, std::size(Ways))]);
    }
    return false;
}

// With a pad, a false answer may come only after a long search, and the selection has then moved.
bool Driver::TryChoose(std::string_view command) {
    if (Settings.Input != InputKind::Pad) return TryPress(command);
    if (!NavigateTo(command)) return false;
    Perform("Accept");
    return true;
}

void Driver::Choose(std::string_view command) {
    if (Settings.Input != InputKind::Pad) return Press(command);
    if (!TryChoose(command)) throw Stall("The controller never reaches \"{}\" in the view \"{}\"", command, ViewID());
}

// Empty while there is no manager or no view, so it can be asked at any moment of a wait.
std::string Driver::ViewID() const {
    const ViewManager* views = ViewManager::Manager;
    return views && views->CurrentView ? views->CurrentView->ViewID : "";
}

std::optional<Vector2> Driver::FindControl(std::string_view command) const {
    for (const engine::Object object : AllByAge()) {
        // Several controls may fire the same command. The oldest that can be touched is taken, and
        // covered ones are passed over.
        if (!IsCommand(object) || CommandOf(object.Name()) != command) continue;
        if (const auto point = UncoveredPointOf(object)) return point;
    }
    return std::nullopt;
}

std::vector<std::string> Driver::CommandsOnScreen() const {
    // The map serves as a set, so a command fired by several controls is listed once.
    OrderedMap<bool> commands;
    for (const engine::Object object : AllByAge()) {
        if (IsCommand(object) && UncoveredPointOf(object)) commands[CommandOf(object.Name())] = true;
    }
    return commands.Keys();
}

// One window for the whole run, resized in place as a person resizes the game's.
engine::Window& Driver::OpenWindow() {
    const engine::Screen::Display& display = engine::Screen::Device();
    // Made when first needed, so a run that neither captures nor compares opens no window. Later
    // calls bring its size in line with the display.
    if (!window_) {
        window_ = std::make_unique<engine::Window>(
            "playtest", display.PixelWidth, display.PixelHeight,
            Settings.CompareFrames ? engine::Window::Kind::Compared : engine::Window::Kind::Offscreen);
    } else if (window_->Size() != Vector2(display.PixelWidth, display.PixelHeight)) {
        window_->Resize(display.PixelWidth, display.PixelHeight);
        ++resized_;
    }
    return *window_;
}

void Driver::Resize(int width, int height) {
    if (width < 1 || height < 1) throw engine::Error("A window cannot be {}x{} pixels", width, height);
    engine::Screen::SetDevice({width, height, engine::Screen::Device().Dpi});
    // Without a window there is nothing to resize yet; OpenWindow will read the new size when it
    // makes one.
    if (window_) OpenWindow();
}

// Zero when there is no window or it keeps no buffers to compare.
int Driver::ComparedFrames() const { return window_ && window_->Kept() ? window_->Kept()->Compared() : 0; }

engine::Snapshot Driver::Capture() { return OpenWindow().Capture(); }

void Driver::NewGame(std::string_view difficulty) {
    // The reset comes first, so that the difficulty and the class are set in the new game.
    Rules::ResetGame();
    Rules::SetGamestateString("Difficulty", difficulty);
    ClassManager::UnlockClass("Farmer");
}

void Driver::LoadScene(std::string_view name) {
    engine::Scene::Load(name);
    Step();
}

void Driver::EnterDungeon(std::string_view id, std::string_view heroClass, int level) {
    // The id decides the difficulty only if no game is under way: Woods1_Savage then starts a
    // Savage one. A game in progress keeps its own.
    if (!Rules::currentState()) NewGame(DifficultyOf(id));
    // Gear that the caller has chosen for this class is kept.
    if (std::exchange(PickClassView::SelectedClass, heroClass) != heroClass)
        PickEquipmentView::ChooseStarterKit(heroClass);
    // These choices are made before LoadScene, because that already runs the first frame of the
    // new scene.
    PickEquipmentView::Dungeon = id;
    AdventureController::ForgetOriginalKit();
    AdventureController::SetCurrentDungeon(std::string(id));
    AdventureController::SetCurrentLevel(level);
    LoadScene("Adventure");
    // The controller may not exist in the first frames, so it is tested before its flag.
    Await("the level", [] { return AdventureController::Controller() && AdventureController::Controller()->bStarted; });
}

void Driver::EnterTown() {
    if (!Rules::currentState()) NewGame();
    // The scene is loaded even if the town is already open, so each call starts it afresh.
    LoadScene("Town");
    Await("the town", [] { return TownController::Instance && TownController::Instance->bStarted; });
}

}  // namespace QuillonAdventures::Playtest
