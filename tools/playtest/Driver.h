#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Key.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"

namespace engine {
class Window;
}

namespace QuillonAdventures::Playtest {

enum class InputKind { Touch, Keys, Pad };  // Keys is keyboard and mouse

struct Options {
    std::uint64_t Seed = 1;
    int Width = 1280;
    int Height = 800;
    bool Phone = false;
    std::filesystem::path Saves;  // a fresh temporary folder when empty
    InputKind Input = InputKind::Keys;
    bool Unhurt = false;
    bool CompareFrames = false;  // draws every frame, and fails on one painted in part that differs from it whole
};

// Play stopped getting anywhere.
class Stall : public engine::Error {
    using Error::Error;
};

// "Hard" for "Woods1_Hard". The tutorial, whose id names none, is Easy.
std::string DifficultyOf(std::string_view dungeon);

// The caller removes it.
std::filesystem::path MakeTemporaryFolder();

// The time that this thread spends on `work`.
double ProcessorMilliseconds(const Action& work);

// The real game on a simulated clock, played through input events. It draws only when asked for a picture.
// One exists at a time, and starts on the title screen.
class Driver {
public:
    static constexpr float FrameSeconds = 1 / 60.0f;

    explicit Driver(Options options = {});
    ~Driver();

    const Options Settings;
    Log::Recorder Logged{Log::Recorder::Echo::Yes};
    std::chrono::seconds ClockShift{0};                // moves the wall clock
    std::function<void(double milliseconds)> OnFrame;  // told what each frame cost
    int ComparedFrames() const;
    int Resized() const { return resized_; }  // how often the window took another size in place

    // Time.
    void Step(int frames = 1);
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameSeconds))); }
    bool Until(const std::function<bool()>& condition, float seconds = 30);
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 30);  // or Stall
    void AwaitView(std::string_view view, float seconds = 30);
    bool HasQuit() const { return engine_->QuitRequested(); }

    // Input. Each runs the few frames that a press and its release take. Points are from the bottom left.
    void PressKey(engine::Key key);
    void PressInput(std::string_view binding);                     // "Space", "JoystickButton0", "Joy1 Axis 6-"
    void PressTogether(const std::vector<std::string>& bindings);  // all go down in one frame, and up in the next
    void PressChord(std::string_view keys);  // "RightAlt+F12": held together, the last pressed last
    void Perform(std::string_view action);   // "North", "Accept": by controller or keyboard, as the options say
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int frames = 8);
    // A touch or a click in its steps, a frame each: going down, moving while down, letting go.
    void Hold(Vector2 point) { Touch(true, point); }
    void MoveTo(Vector2 point);
    void LetGo(Vector2 point) { Touch(false, point); }
    bool TryPress(std::string_view command);  // taps the control that fires it, if one is on screen and uncovered
    void Press(std::string_view command);     // or Stall
    // As those two, but a controller wanders over the buttons until it stands on the right one, and accepts.
    bool TryChoose(std::string_view command);
    void Choose(std::string_view command);
    bool NavigateTo(std::string_view command);  // by controller or keyboard

    // Hearing: every clip that the game has started, in order.
    struct Started {
        std::string Clip;
        bool Loop = false;
        int Voice = 0;
    };
    const std::vector<Started>& Heard() const { return started_; }
    // Mixes that much sound ahead of the game, which stands still meanwhile.
    void Listen(float seconds);
    bool IsSounding(const Started& clip) { return mixer_.IsSounding(clip.Voice); }

    // Sight.
    std::string ViewID() const;  // empty while there is none
    std::optional<Vector2> FindControl(std::string_view command) const;
    std::vector<std::string> CommandsOnScreen() const;
    engine::Snapshot Capture();
    void Shoot(const std::filesystem::path& file) { Capture().SavePng(file); }
    // Gives the game's window that many pixels, in place, as a person resizing it does.
    void Resize(int width, int height);

    // Short cuts past the menus. Each returns once the scene is running.
    void NewGame(std::string_view difficulty = "Easy");  // only resets the save
    void EnterDungeon(std::string_view id, std::string_view heroClass = "Farmer", int level = 1);
    void EnterTown();
    // Quits, and starts again on the title screen with the same saves.
    void Restart();

private:
    void Boot();
    void Touch(bool down, Vector2 point);
    void LoadScene(std::string_view name);
    engine::Window& OpenWindow();
    void CompareFrame();

    std::filesystem::path temporaryFolder_;
    // Every sound is mixed as the game mixes it, a frame at a time, and not heard: so each that is played is decoded.
    engine::Mixer mixer_;
    std::vector<Started> started_;
    std::vector<float> heard_ = std::vector<float>(2 * engine::AudioClip::SampleRate / engine::Screen::TargetFrameRate);
    std::unique_ptr<engine::Window> window_;
    std::optional<engine::Engine> engine_;
    std::int64_t frames_ = 0;
    int resized_ = 0;
};

}  // namespace QuillonAdventures::Playtest
