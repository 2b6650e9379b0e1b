/*
 * Raw touches, keys and pad moves go in, frames run, and the tests look at the gestures and named
 * actions that come out. The fixture is itself the gesture listener and writes what it hears into
 * one string, which Gesture hands back and empties. Input is posted before Step, since the answers
 * are read once the frame has run. The last test sends its input through SDL and the event pump
 * instead.
 */
#include <SDL.h>

#include "engine/input/Bindings.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using enum Input::TouchEvent::Phase;

class InputTest : public QuillonAdventures::EngineTest, protected GestureListener {
protected:
    void OnGestureFingerDown(int, Vector2) override {
        if (dropsTap) Gestures::DropNextTap();
    }
    void OnGestureTap(Vector2) override { seen += "tap "; }
    void OnGestureDragBegin(Vector2, Vector2) override { seen += "drag "; }
    void OnGestureDragEnd(Vector2) override { seen += "drop "; }
    void OnGestureSwipe(Vector2, SwipeDirection way, float) override {
        seen += way == SwipeDirection::Up ? "up " : "? ";
    }
    void OnGesturePinchMove(Vector2, Vector2, float delta) override { seen += fmt::format("pinch{} ", delta); }

    std::string Gesture(std::initializer_list<Input::TouchEvent> touches) {
        Gestures::Listen(*this);
        for (const auto& touch : touches) Input::Post(touch);
        Step(5);
        return std::exchange(seen, {});
    }

    // An action of the test's own, taken out of the process's table when the test ends, so that later tests find
    // the table as the game defines it.
    void Define(std::string_view action, std::string_view primary) {
        Bindings::Define(action, primary);
        defined.emplace_back(action);
    }
    void TearDown() override {
        for (const std::string& action : defined) Bindings::Forget(action);
        EngineTest::TearDown();
    }

    std::string seen;
    bool dropsTap = false;
    std::vector<std::string> defined;
};

TEST_F(InputTest, TouchesBecomeGestures) {
    EXPECT_EQ(Gesture({{0, Down, {9, 9}}, {0, Up, {12, 9}}}), "tap ");
    EXPECT_EQ(Gesture({{0, Down, {9, 9}}, {0, Move, {9, 60}}, {0, Up, {9, 99}}}), "drag drop up ");
    // The fingers stand 41 apart, then 61, hence the 20; neither lift may count as a tap or a
    // drag.
    EXPECT_EQ(Gesture({{0, Down, {9, 9}}, {1, Down, {50, 9}}, {1, Move, {70, 9}}, {1, Up, {70, 9}}, {0, Up, {9, 9}}}),
              "pinch20 ");
}

TEST_F(InputTest, DroppingATapSparesTheNextTouch) {
    dropsTap = true;
    EXPECT_EQ(Gesture({{0, Down, {9, 9}}, {0, Up, {9, 9}}}), "");
    // The finger travels 90, so the drop asked for here finds no tap to use it up, and must not
    // linger to swallow the tap below.
    Gesture({{0, Down, {9, 9}}, {0, Up, {99, 9}}});
    dropsTap = false;
    EXPECT_EQ(Gesture({{0, Down, {9, 9}}, {0, Up, {9, 9}}}), "tap ");
}

TEST_F(InputTest, ACapturedBindingDoesNotFireAndIsStored) {
    Define("Jump", "Space");
    int jump = 0;
    while (Bindings::Text(jump, 0) != "Jump") ++jump;
    Bindings::BeginCapture(jump, 1);
    Input::Post(Input::KeyEvent{Key::J, true});
    Step();
    EXPECT_FALSE(Bindings::WentDown("Jump"));

    // The J must outlast a load and a Reset, while ResetToDefaults goes back to the Space given to
    // Define.
    Settings::Load();
    Bindings::Reset();
    EXPECT_EQ(Bindings::Text("Jump", 1), "J");
    Bindings::ResetToDefaults();
    EXPECT_EQ(Bindings::Text("Jump", 1), "Space");
}

TEST_F(InputTest, ATapOfTheDpadWithinOneFrameIsNotLost) {
    Define("Climb", "Joy1 Axis 6-");
    Input::Post(Input::PadAxisEvent{6, -1});
    // Back at 0 before the frame runs, so a look at the axis's last value alone would miss the
    // press.
    Input::Post(Input::PadAxisEvent{6, 0});
    Step();
    EXPECT_TRUE(Bindings::WentDown("Climb"));
    Step();
    EXPECT_FALSE(Bindings::Held("Climb"));
}

TEST_F(InputTest, AControllerCanComeAndGo) {
    // SDL drops a pad's presses while the program has no focus, which an offscreen window does not
    // give it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Window window("test", 64, 64, Window::Kind::Offscreen);
    EventPump events(window);
    const auto frame = [&] {
        events.Pump();
        Step();
    };
    Define("Climb", "Joy1 Axis 6-");
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    frame();
    ASSERT_TRUE(Input::ControllerConnected());

    // SDL finds a joystick by its instance only once it is open, so the frame that takes in the
    // new pad must come first.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
    frame();
    EXPECT_TRUE(Bindings::WentDown("Climb"));
    EXPECT_TRUE(Input::PadButtonDown(10));

    // Unplugged with its buttons still pressed: the test sends no release, yet the action must not
    // stay held.
    SDL_JoystickDetachVirtual(device);
    frame();
    EXPECT_FALSE(Input::ControllerConnected());
    EXPECT_FALSE(Bindings::Held("Climb"));
}

}  // namespace
}  // namespace engine
