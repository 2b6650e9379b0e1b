/*
 * Sets up the engine's shared services, runs them in a fixed order each frame and shuts them down.
 * The state lives in those services and in this unit's variables, not in Engine itself. Work given
 * to AtFrameEnd during a frame is queued, and a guard object in RunFrame runs it when the frame is
 * left.
 */
#include "engine/Engine.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Bindings.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/OverlayPass.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Director.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// What could not be written is tried again, and a save folder taken away made again, this often.
constexpr float SecondsBetweenWritesAgain = 1;
float sinceWrittenAgain = 0;

bool inFrame = false;
std::vector<std::function<void()>> frameEnd;

// What the frame left for its end. A frame cut short by an error still leaves it done.
void EndFrame() {
    // Cleared before the work is run, so a step that calls AtFrameEnd itself has its new work done
    // at once, not queued.
    inFrame = false;
    while (!frameEnd.empty()) {
        std::vector<std::function<void()>> work;
        // The list is emptied by the swap before its steps run, so nothing they do to frameEnd can
        // upset the loop over `work`.
        work.swap(frameEnd);
        for (const std::function<void()>& step : work) Guarded("At the end of a frame: ", step);
    }
}

struct FrameUnderWay {
    FrameUnderWay() { inFrame = true; }
    ~FrameUnderWay() { EndFrame(); }
};

}  // namespace

void AtFrameEnd(std::function<void()> work) {
    if (!inFrame) return work();
    frameEnd.push_back(std::move(work));
}

Engine::Engine(Surroundings surroundings) {
    Resources::SetFolder(std::move(surroundings.ResourceFolder));
    Files::SetSaveFolder(std::move(surroundings.SaveFolder));
    Screen::SetDevice(surroundings.Display);
    SeedRandomStreams(surroundings.Seed);
    Time::Restart(std::move(surroundings.WallClock));
    Settings::Load();
    SetListenerVolume(1);
    Input::Reset();
    Bindings::Reset();
    Director::Begin();
}

Engine::~Engine() {
    // Work still queued is done while the scene is there, before Director::End.
    EndFrame();
    Director::End();
    OverlayPass::End();
    // One last try, whatever the timer in RunFrame says, and then the sync.
    Files::WriteAgain();
    Files::Sync();
}

void Engine::RunFrame(float seconds) {
    World& world = World::Get();
    // Must live to the end of the function: its destructor runs the queued work, after
    // DestroyDoomed on a normal frame.
    const FrameUnderWay frame;
    Time::Advance(seconds);
    // Adds up frame times: frames of 0.4 seconds reach 1.2 on the third, which writes and starts
    // again from 0, dropping the extra 0.2.
    if ((sinceWrittenAgain += seconds) >= SecondsBetweenWritesAgain) {
        sinceWrittenAgain = 0;
        Files::WriteAgain();
    }
    AudioClip::TellDamage();
    if (Mixer* mixer = Mixer::Current()) mixer->Update();
    Director::LoadRequestedScene();
    Input::BeginFrame();
    Bindings::BeginFrame();
    // Newcomers are started before gestures and Update reach the world in this frame.
    world.StartNewcomers();
    Gestures::Dispatch();
    TrackMouseOver();
    world.Update();
    world.StepRoutines();
    Tween::Update();
    world.LateUpdate();
    OverlayPass::Begin();
    world.DrawOverlay();
    world.DestroyDoomed();
}

bool Engine::QuitRequested() const { return Director::QuitRequested(); }

}  // namespace engine
