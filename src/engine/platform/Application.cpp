#include "engine/platform/Application.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Speakers.h"
#include "engine/platform/Window.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Holds the frame rate where the display does not, and measures the frames.
class Pacer {
public:
    // Sleeps until the next frame is due, at least `shortest` seconds after the last, and gives the seconds since.
    float NextFrame(float shortest) {
        std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        const auto period = std::max<Clock::duration>(
            Period, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(shortest)));
        due_ = std::max(due_ + period, now);
        return std::min(std::chrono::duration<float>(now - std::exchange(last_, now)).count(), LongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr auto Period = std::chrono::nanoseconds(1'000'000'000 / Screen::TargetFrameRate);
    static constexpr float LongestFrame = 0.1f;  // after a stall the game goes on instead of leaping ahead

    Clock::time_point due_ = Clock::now(), last_ = due_;
};

// Builds the first scene, so that its pictures are decoded while the window opens.
void WarmUp(Engine& engine) {
    engine.RunFrame(0);
    DrawList firstFrame;
    PaintFrame(firstFrame);
    firstFrame.PrepareTextures();
}

void Play(const Application& application) {
    const std::filesystem::path resources = Resources::FolderNearExecutable(application.FolderName);
    std::optional<Speakers> speakers;
    Engine engine({.ResourceFolder = resources,
                   .SaveFolder = Files::UserDataFolder(application.FolderName),
                   .Seed = std::random_device{}()});
    application.Start();
    WarmUp(engine);

    // The window takes longer to open than the rest of the files take to check, and neither needs the other. A fault
    // that the check finds stops the game here, before the first frame is shown, with the check's one message.
    std::future<void> checked = std::async(std::launch::async, [&] {
        if (application.Check) application.Check();
    });
    Window window(application.Title, Screen::Device().PixelWidth, Screen::Device().PixelHeight, Window::Kind::Visible);
    checked.get();
    EventPump events(window);

    auto trimmed = std::chrono::steady_clock::now();
    for (Pacer pacer; !engine.QuitRequested();) {
        const float seconds = pacer.NextFrame(window.ShortestFrame());
        if (!events.Pump()) return;
        Screen::SetDevice(window.Display());
        engine.RunFrame(seconds);
        if (!window.IsMinimised()) window.Present();
        // What the driver frees while it paints lies scattered between what it keeps, below the top of the heap, where
        // the trim threshold cannot reach it: once a second, the pages that lie free go back to the system.
        if (const auto now = std::chrono::steady_clock::now(); now - trimmed >= std::chrono::seconds(1)) {
            malloc_trim(0);
            trimmed = now;
        }
        // What the first frame does not need waits until it is shown; the title's music starts later anyway.
        if (!speakers) {
            speakers.emplace();
            if (const auto icon = Resources::Locate(application.Icon, ".png")) window.SetIcon(*icon);
        }
    }
}

}  // namespace

int Run(const Application& application) {
    // Decoded images are large and short-lived: have them go straight back to the system. A megabyte freed at the top
    // of the heap is kept, as the graphics driver takes and frees a few hundred kilobytes for each part that it paints.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);

    return Guarded("", [&] { Play(application); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace engine
