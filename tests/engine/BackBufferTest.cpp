#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/BackBuffer.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// What a window's system did with the frames.
struct Taken {
    int Swaps = 0;
    std::vector<PixelArea> Copies;
    std::vector<std::vector<PixelArea>> Painted;  // what each frame shown was painted in
};

// Answers as a system does, from a table: the extensions offered, and the back buffer's age told for each frame, none
// where the query fails.
class TableSystem : public BackBuffer::System {
public:
    TableSystem(std::vector<std::string> offered, std::vector<std::optional<int>> ages, Taken& taken)
        : offered_(std::move(offered)), ages_(std::move(ages)), taken_(taken) {}

    bool Offers(std::string_view extension) const override { return std::ranges::count(offered_, extension) > 0; }
    std::optional<int> QueryAge() override { return asked_ < ages_.size() ? ages_[asked_++] : 1; }
    void Swap() override { ++taken_.Swaps; }
    void Copy(PixelArea area) override { taken_.Copies.push_back(area); }
    int RefreshRate() const override { return 50; }

private:
    std::vector<std::string> offered_;
    std::vector<std::optional<int>> ages_;
    std::size_t asked_ = 0;
    Taken& taken_;
};

// The system's back buffer, which also keeps what each frame shown was painted in.
class Recorded : public BackBuffer {
public:
    Recorded(std::unique_ptr<BackBuffer> taking, Taken& taken) : taking_(std::move(taking)), taken_(taken) {}

    int Age() override { return taking_->Age(); }
    void Show(std::span<const PixelArea> drawn, bool whole) override {
        taken_.Painted.emplace_back(drawn.begin(), drawn.end());
        taking_->Show(drawn, whole);
    }
    bool ShowsLastFrame() const override { return taking_->ShowsLastFrame(); }
    float ShortestFrame() const override { return taking_->ShortestFrame(); }

private:
    std::unique_ptr<BackBuffer> taking_;
    Taken& taken_;
};

// A square that stands at a new spot of a grid each frame, on a screen of one pixel a unit.
class BackBufferTest : public QuillonAdventures::EngineTest {
protected:
    static constexpr int Spots = 15;

    BackBufferTest() { Screen::SetDevice({1024, 768}); }

    void TakeFramesAs(std::vector<std::string> offered, std::vector<std::optional<int>> ages = {}) {
        window_.TakeFramesThrough(std::make_unique<Recorded>(
            BackBuffer::Through(std::make_unique<TableSystem>(std::move(offered), std::move(ages), taken)), taken));
    }

    static Vector2 Spot(int n) { return {-400.0f + n % 5 * 200.0f, 250.0f - n % Spots / 5 * 200.0f}; }

    // Moves the square on and shows the frame; gives the spots that were painted.
    std::vector<int> NextFrame() {
        square_.Owner().SetPosition({Spot(++frame_), 10});
        window_.Present();
        return Within(taken.Painted.back());
    }
    // The spots whose middle pixel lies in one of those areas.
    static std::vector<int> Within(std::span<const PixelArea> areas) {
        std::vector<int> within;
        for (int n = 0; n < Spots; ++n) {
            const glm::ivec2 pixel =
                Vector2(Screen::Device().PixelWidth / 2, Screen::Device().PixelHeight / 2) + Spot(n);
            const auto holds = [&](const PixelArea& area) {
                return pixel.x >= area.X && pixel.x < area.X + area.Width && pixel.y >= area.Y &&
                       pixel.y < area.Y + area.Height;
            };
            if (std::ranges::any_of(areas, holds)) within.push_back(n);
        }
        return within;
    }
    // The spots of this frame and of so many before it.
    std::vector<int> SpotsOfLast(int frames) const {
        std::vector<int> spots;
        for (int back = 0; back <= frames; ++back) spots.push_back((frame_ - back) % Spots);
        std::ranges::sort(spots);
        return spots;
    }
    static std::vector<int> All() {
        std::vector<int> all(Spots);
        for (int n = 0; n < Spots; ++n) all[n] = n;
        return all;
    }

    Taken taken;
    Window window_{"test", 1024, 768, Window::Kind::Offscreen};

private:
    Texture white_{4, 4, Texture::Filter::Point, Colors::White};
    const AtlasElement picture_{"square", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &white_};
    Sprite& square_ = Object::Create().Add<Sprite>(&picture_);
    int frame_ = 0;
};

// The back buffer holds the frame drawn that many frames ago: it is painted again where that frame and each since
// changed, and whole where it is older than the changes kept, unknown, or from before a change of all of it.
TEST_F(BackBufferTest, EachAgeThatTheSystemTellsHasJustWhatChangedSincePaintedAgain) {
    struct Step {
        const char* What;
        std::optional<int> Told;
        int Since;  // the frames before this one whose spots are painted again; -1 for all of it
    };
    const Step steps[] = {
        {"the first frame", 0, -1},
        {"the last frame", 1, 1},
        {"the frame before", 2, 2},
        {"three frames before", 3, 3},
        {"the oldest kept", 4, 4},
        {"older than the frames kept", 5, -1},
        {"the last frame, again", 1, 1},
        {"unknown pixels", 0, -1},
        {"the frame painted on unknown pixels", 1, 1},
        {"from before the frame painted on unknown pixels", 3, -1},
        {"no answer", std::nullopt, -1},
        {"the frame painted when no answer came", 1, 1},
        {"the frame painted when no answer came, one back", 2, 2},
        {"from before the frame painted when no answer came", 4, -1},
        {"resized", 1, -1},
        {"from before the resize", 2, -1},
        {"since the resize", 1, 1},
        {"since the resize, one back", 2, 2},
    };
    std::vector<std::optional<int>> ages;
    for (const Step& step : steps) ages.push_back(step.Told);
    TakeFramesAs({"EGL_EXT_buffer_age"}, ages);
    for (const auto& [what, told, since] : steps) {
        if (std::string_view(what) == "resized") Screen::SetDevice({1152, 768});
        const std::vector<int> painted = NextFrame();
        EXPECT_EQ(painted, since < 0 ? All() : SpotsOfLast(since)) << what;
    }
    EXPECT_EQ(taken.Swaps, std::ssize(steps));
    EXPECT_THAT(taken.Copies, testing::IsEmpty());
}

// An age is best: the frames are swapped in, which waits for the display. Without one, parts are copied to the
// screen from a back buffer that holds the whole frame, never faster than the display refreshes; with neither, each
// frame is painted whole and swapped in.
TEST_F(BackBufferTest, TheSystemsExtensionsChooseHowFramesReachTheScreen) {
    struct Way {
        std::vector<std::string> Offered;
        int Swaps;
        int Since[2];  // as above, for the two frames after the first
        float ShortestFrame;
    };
    const Way ways[] = {
        {{"GLX_EXT_buffer_age"}, 3, {1, 1}, 0},
        {{"GLX_MESA_copy_sub_buffer", "GLX_EXT_buffer_age"}, 3, {1, 1}, 0},
        // The first frame is swapped in, which leaves the back buffer unknown, and so the next is painted whole.
        {{"GLX_MESA_copy_sub_buffer"}, 1, {-1, 1}, 1 / 50.0f},
        {{"EGL_EXT_swap_buffers_with_damage"}, 3, {-1, -1}, 0},
    };
    for (const auto& [offered, swaps, since, shortest] : ways) {
        taken = {};
        TakeFramesAs(offered);
        const std::string named = testing::PrintToString(offered);
        EXPECT_EQ(NextFrame(), All()) << named;
        for (const int frames : since) {
            const std::vector<int> painted = NextFrame();
            EXPECT_EQ(painted, frames < 0 ? All() : SpotsOfLast(frames)) << named;
        }
        EXPECT_EQ(taken.Swaps, swaps) << named;
        ASSERT_EQ(taken.Copies.size(), 3 - swaps) << named;
        // The rectangle around the parts painted is copied.
        if (!taken.Copies.empty()) {
            EXPECT_EQ(Within(std::span(&taken.Copies.back(), 1)), SpotsOfLast(1)) << named;
        }
        EXPECT_FLOAT_EQ(window_.ShortestFrame(), shortest) << named;
    }
}

// The functions of a GLX or an EGL library, answering as a driver does from what a test sets: the extensions that it
// names, and the back buffer's age, told only for the attribute that asks for it; none where a query fails.
struct GraphicsDriver {
    static inline std::string Extensions;
    static inline std::optional<int> Age;
    static inline std::vector<PixelArea> Copies;

    static BackBuffer::Library Glx() {
        return [](const char* name) -> void* {
            using Function = std::pair<std::string_view, void*>;
            static const Function functions[] = {
                {"glXGetCurrentContext", reinterpret_cast<void*>(+[]() -> void* { return &Extensions; })},
                {"glXQueryContext", reinterpret_cast<void*>(+[](void*, void*, int, int* value) { return *value = 0; })},
                {"glXQueryExtensionsString", reinterpret_cast<void*>(+[](void*, int) { return Extensions.c_str(); })},
                {"glXGetCurrentDisplay", reinterpret_cast<void*>(+[]() -> void* { return &Age; })},
                {"glXGetCurrentDrawable", reinterpret_cast<void*>(+[]() { return 1ul; })},
                {"glXQueryDrawable", reinterpret_cast<void*>(+[](void*, unsigned long, int attribute, unsigned* value) {
                     *value = attribute == 0x20F4 ? static_cast<unsigned>(Age.value_or(0)) : 99;
                 })},
                {"glXGetProcAddressARB", reinterpret_cast<void*>(+[](const unsigned char* function) {
                     using Copy = void (*)(void*, unsigned long, int, int, int, int);
                     const Copy copy = [](void*, unsigned long, int x, int y, int width, int height) {
                         Copies.push_back({x, y, width, height});
                     };
                     return std::string_view(reinterpret_cast<const char*>(function)) == "glXCopySubBufferMESA"
                                ? reinterpret_cast<void (*)()>(copy)
                                : nullptr;
                 })},
            };
            const auto* found = std::ranges::find(functions, std::string_view(name), &Function::first);
            return found == std::end(functions) ? nullptr : found->second;
        };
    }

    static BackBuffer::Library Egl() {
        return [](const char* name) -> void* {
            using Function = std::pair<std::string_view, void*>;
            static const Function functions[] = {
                {"eglGetCurrentDisplay", reinterpret_cast<void*>(+[]() -> void* { return &Age; })},
                {"eglGetCurrentSurface", reinterpret_cast<void*>(+[](int) -> void* { return &Extensions; })},
                {"eglQueryString",
                 reinterpret_cast<void*>(+[](void*, int what) { return what == 0x3055 ? Extensions.c_str() : ""; })},
                {"eglQuerySurface", reinterpret_cast<void*>(+[](void*, void*, int attribute, int* value) -> unsigned {
                     if (!Age) return 0;
                     *value = attribute == 0x313D ? *Age : 99;
                     return 1;
                 })},
            };
            const auto* found = std::ranges::find(functions, std::string_view(name), &Function::first);
            return found == std::end(functions) ? nullptr : found->second;
        };
    }
};

// What the drivers' own functions answer reaches the frames: the extensions each names, the age asked for as the
// extension says and told as it is, a failed query as none, and a copy of parts through the function that GLX gives.
TEST_F(BackBufferTest, TheDriversAnswersAreReadAsTheyAreGiven) {
    struct Case {
        const char* What;
        bool Glx;
        std::string Extensions;
        std::vector<std::optional<int>> Ages;  // told for each frame after the first
        std::vector<int> Since;                // as above: the frames before each whose spots are painted again
        int Copies;
    };
    const Case cases[] = {
        {"GLX",
         true,
         "GLX_ARB_create_context GLX_EXT_buffer_age GLX_MESA_copy_sub_buffer",
         {1, 2, 3, 0, 1},
         {1, 2, 3, -1, 1},
         0},
        {"EGL", false, "EGL_KHR_image EGL_EXT_buffer_age", {1, 2, 3, std::nullopt, 1}, {1, 2, 3, -1, 1}, 0},
        {"GLX, copies alone", true, "GLX_MESA_copy_sub_buffer", {2, 2}, {-1, 1}, 2},
        // A longer name that begins like an extension's is not it.
        {"GLX, a name like the age's", true, "GLX_EXT_buffer_age_x", {2, 2}, {-1, -1}, 0},
        {"EGL, a name like the age's", false, "EGL_EXT_buffer_age2", {2, 2}, {-1, -1}, 0},
    };
    for (const auto& [what, glx, extensions, ages, since, copies] : cases) {
        SCOPED_TRACE(what);
        taken = {};
        GraphicsDriver::Extensions = extensions;
        GraphicsDriver::Copies.clear();
        window_.TakeFramesThrough(std::make_unique<Recorded>(
            BackBuffer::Through(BackBuffer::SystemOf(nullptr, glx ? GraphicsDriver::Glx() : BackBuffer::Library(),
                                                     glx ? BackBuffer::Library() : GraphicsDriver::Egl())),
            taken));
        GraphicsDriver::Age = 0;
        EXPECT_EQ(NextFrame(), All());
        for (std::size_t frame = 0; frame < ages.size(); ++frame) {
            GraphicsDriver::Age = ages[frame];
            const std::vector<int> painted = NextFrame();
            EXPECT_EQ(painted, since[frame] < 0 ? All() : SpotsOfLast(since[frame])) << "frame " << frame + 1;
        }
        ASSERT_EQ(std::ssize(GraphicsDriver::Copies), copies);
        if (copies > 0) {
            // Through the function that GLX gives, around what was painted.
            EXPECT_THAT(Within(std::span(&GraphicsDriver::Copies.back(), 1)), testing::IsSupersetOf(SpotsOfLast(1)));
        }
    }
}

}  // namespace
}  // namespace engine
