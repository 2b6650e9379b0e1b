#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "presentation/SoundManager.h"
#include "ui/framework/BenchTest.h"

namespace QuillonAdventures {
namespace {

namespace Input = engine::Input;
using Playtest::InputKind;

// One event of a gesture, with its point as an offset from the middle of the control pressed.
struct Step {
    enum { Down, Move, Up, Hold } What;
    Vector2 At{};
    int Finger = 0;  // another finger than the first is a touch only
};

// What the bench heard by the end of the frame in which the finger or button went down, and by the end.
struct Heard {
    std::string AtDown, AtEnd;
    bool operator==(const Heard&) const = default;
};

// The kinds of command, in the order of a row's cells, and the feedback each shows from the frame that it goes down.
struct Kind {
    const char* Prefix;
    bool Lit;
    bool Punched;
};
constexpr std::array<Kind, 5> Kinds{{{"Command-", true, true},
                                     {"Command{nopunch}-", true, false},
                                     {"DownCommand-", false, true},
                                     {"TapCommand-", false, false},
                                     {"TapCommand{nopunch}-", false, false}}};

struct Row {
    const char* Gesture;
    std::vector<Step> Steps;
    bool HeldToTheLast;  // a control that lights while held is lit until the last step
    std::array<Heard, Kinds.size()> Expected;
};

// The control is 100 wide; the other one stands to its right, 2 apart, and 200 above it there is nothing.
const Heard OnRelease{"", "Pressed"}, OnDown{"Pressed", "Pressed"}, Nothing{"", ""}, ViewTapped{"", "tap"};
const std::vector<Row> Rows{
    {"tap", {{Step::Down}, {Step::Up}}, true, {OnRelease, OnRelease, OnDown, OnRelease, OnRelease}},
    {"held, then let go",
     {{Step::Down}, {Step::Hold}, {Step::Up}},
     true,
     {OnRelease, OnRelease, OnDown, OnRelease, OnRelease}},
    {"a wobble short of a drag",
     {{Step::Down}, {Step::Move, {9, 0}}, {Step::Up, {9, 0}}},
     true,
     {OnRelease, OnRelease, OnDown, OnRelease, OnRelease}},
    {"dragged off and back",
     {{Step::Down}, {Step::Move, {0, 200}}, {Step::Move}, {Step::Up}},
     false,
     {Nothing, Nothing, OnDown, Nothing, Nothing}},
    {"dragged away",
     {{Step::Down}, {Step::Move, {0, 200}}, {Step::Up, {0, 200}}},
     false,
     {Nothing, Nothing, OnDown, Nothing, Nothing}},
    {"slid off its edge",
     {{Step::Down, {-40, 0}}, {Step::Move, {-60, 0}}, {Step::Up, {-60, 0}}},
     false,
     {Nothing, Nothing, OnDown, Nothing, Nothing}},
    {"a second finger",
     {{Step::Down}, {Step::Down, {0, 200}, 1}, {Step::Up, {0, 200}, 1}, {Step::Up}},
     false,
     {Nothing, Nothing, OnDown, Nothing, Nothing}},
    {"let go over the other control, short of a drag",
     {{Step::Down, {44, 0}}, {Step::Up, {56, 0}}},
     true,
     {Nothing, Nothing, OnDown, ViewTapped, ViewTapped}},
};

class PressTest : public BenchTest, public testing::WithParamInterface<InputKind> {
protected:
    PressTest() : BenchTest({.Input = GetParam()}) {}

    bool ByTouch() const { return GetParam() == InputKind::Touch; }

    // Plays the gesture over the control, a frame an event, and counts the clicks that begin meanwhile.
    void Play(const std::vector<Step>& steps, Vector2 middle) {
        for (const Step& step : steps) {
            const Vector2 point = middle + step.At;
            if (step.What == Step::Hold) {
                for (int frame = 0; frame < 60; ++frame) Frame();
                continue;
            }
            if (ByTouch()) {
                using enum Input::TouchEvent::Phase;
                const auto phase = step.What == Step::Down ? Down : step.What == Step::Move ? Move : Up;
                Input::Post(Input::TouchEvent{step.Finger, phase, point});
            } else {
                Input::Post(Input::MouseMoveEvent{point});
                if (step.What != Step::Move)
                    Input::Post(Input::MouseButtonEvent{Input::LeftButton, step.What == Step::Down});
            }
            Frame();
            if (step.What == Step::Down && step.Finger == 0) atDown_ = engine::Join(bench.Heard, " ");
        }
    }

    void Frame() {
        game.Step();
        const int playing = ClicksPlaying();
        clicks_ += std::max(0, playing - playingBefore_);
        playingBefore_ = playing;
    }

    static int ClicksPlaying() {
        const engine::AudioClip* click = SoundManager::GetClip("footfall_click");
        int playing = 0;
        for (const engine::Object object : engine::Object::All()) {
            const auto* voice = object.Get<engine::AudioSource>();
            playing += voice && voice->Clip == click && voice->IsPlaying();
        }
        return playing;
    }

    std::string atDown_;
    int clicks_ = 0;
    int playingBefore_ = 0;
};

// Every kind of command under every gesture, by touch and by mouse: what fires and when, what the control shows while
// it is held, and that it clicks once when it fires. A tap command lies behind each control, and never fires.
TEST_P(PressTest, AControlFiresAsItsKindAndTheGestureSay) {
    int id = 0;
    for (const Row& row : Rows) {
        const bool twoFingers = std::ranges::any_of(row.Steps, [](const Step& step) { return step.Finger != 0; });
        if (twoFingers && !ByTouch()) continue;  // a mouse has one
        for (std::size_t kind = 0; kind < Kinds.size(); ++kind) {
            SCOPED_TRACE(fmt::format("{}Pressed, {}", Kinds[kind].Prefix, row.Gesture));
            const std::string suffix = std::to_string(++id);
            auto& pressed =
                bench.Add<ViewGenericButton>("Pressed" + suffix, "", 100, 100, View::MidCenter, Vector3(-51, 0, -10),
                                             std::string(Kinds[kind].Prefix) + "Pressed");
            bench.Add<ViewGenericButton>("Behind" + suffix, "", 100, 100, View::MidCenter, Vector3(-51, 0, -5),
                                         "TapCommand-Behind");
            bench.Add<ViewGenericButton>("Other" + suffix, "", 100, 100, View::MidCenter, Vector3(51, 0, -10),
                                         "Command-Other");
            Refresh();
            game.Wait(1.1f);  // what showing them began, and the last press's punch, are over
            bench.Heard.clear();
            clicks_ = 0;
            playingBefore_ = ClicksPlaying();

            const engine::Object face = pressed.Element("ButtonFace");
            const auto lit = [&] { return pressed.Face().Picture()->Name == "genericbutton_highlight"; };
            const Vector2 middle = ScreenPointOf(pressed);
            Play({row.Steps.front()}, middle);
            EXPECT_EQ(lit(), Kinds[kind].Lit) << "as it went down";
            EXPECT_EQ(engine::Tween::IsRunning(face), Kinds[kind].Punched);
            Play({row.Steps.begin() + 1, row.Steps.end() - 1}, middle);
            EXPECT_EQ(lit(), Kinds[kind].Lit && row.HeldToTheLast) << "before the last step";
            Play({row.Steps.back()}, middle);

            EXPECT_EQ((Heard{atDown_, engine::Join(bench.Heard, " ")}), row.Expected[kind]);
            EXPECT_EQ(clicks_, std::ranges::count(bench.Heard, "Pressed")) << "clicks";
            EXPECT_FALSE(lit()) << "still lit once let go";
            for (const char* control : {"Pressed", "Behind", "Other"}) bench.DestroyControl(control + suffix);
        }
    }
}

// A press that another screen came over while it was held fires nothing when it is let go, though the screen it went
// down on is back by then and the finger lets go where it went down; it is not left lit either.
TEST_P(PressTest, AnotherScreenMeanwhileLetsThePressGo) {
    auto& pressed =
        bench.Add<ViewGenericButton>("Pressed", "", 100, 100, View::MidCenter, Vector3(0, 0, -10), "Command-Pressed");
    views.Add<BenchView>("Meanwhile", 101);
    Refresh();
    game.Wait(1.1f);
    const Vector2 middle = ScreenPointOf(pressed);
    for (const bool asPopup : {false, true}) {
        SCOPED_TRACE(asPopup ? "a popup" : "another view");
        bench.Heard.clear();
        Play({{Step::Down}}, middle);
        asPopup ? views.ShowPopup("Meanwhile") : views.SetView("Meanwhile");
        Frame();
        views.SetView("Bench");
        Frame();
        Play({{Step::Up}}, middle);
        EXPECT_THAT(bench.Heard, testing::Not(testing::Contains("Pressed")));
        EXPECT_NE(pressed.Face().Picture()->Name, "genericbutton_highlight");
    }
    Play({{Step::Down}, {Step::Up}}, middle);  // and the next tap presses it
    EXPECT_THAT(bench.Heard, testing::Contains("Pressed"));
}

INSTANTIATE_TEST_SUITE_P(EveryPointer, PressTest, testing::Values(InputKind::Touch, InputKind::Keys),
                         [](const auto& info) { return info.param == InputKind::Touch ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace QuillonAdventures
