#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

#include "engine/platform/KeptBuffers.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/PlantedFaults.h"
#include "engine/render/Plate.h"
#include "engine/render/Sprite.h"
#include "engine/render/Template.h"
#include "engine/render/Text.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

MATCHER_P(LooksLike, color, "") {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.05f;
}

// Reads back real pixels, on a screen of one pixel a unit, in a window of that many pixels.
template <int Width, int Height, Window::Kind Kind = Window::Kind::Offscreen>
class DrawingIn : public QuillonAdventures::EngineTest {
protected:
    DrawingIn() { Screen::SetDevice({Width, Height}); }

    // At that point from the screen's centre.
    Color PixelAt(float x, float y) { return window_.Capture().At(Width / 2 + x, Height / 2 - y); }

    template <class Shape>
    Object Place(Shape& shape, Color color, float z) {
        shape.SetColor(color);
        shape.Owner().SetPosition({0, 0, z});
        return shape.Owner();
    }
    Object Square(Color color, float z) { return Place(Object::Create().Add<Sprite>(&square), color, z); }

    // How many quads a frame would paint.
    static std::size_t painted() {
        DrawList list;
        PaintFrame(list);
        return list.Vertices.size() / 6;
    }

    Window window_{"test", Width, Height, Kind};
    Texture white{4, 4, Texture::Filter::Point, Colors::White};
    const AtlasElement square{"square", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &white};
    const AtlasElement opaqueSquare{"opaque square", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &white, true};
};

using DrawingTest = DrawingIn<1024, 768>;
// The screen is 4:3 at its narrowest, and so stands between bands in a square window.
using BandedDrawingTest = DrawingIn<1024, 1024>;
// On buffers that stand in for each way a display may take frames.
using ComparedDrawingTest = DrawingIn<1024, 768, Window::Kind::Compared>;

TEST_F(DrawingTest, SpritesPlatesAndTextSortTogetherByDepthAndThenByAge) {
    const Object sprite = Square(Colors::Red, 1000.02f);
    Place(Object::Create().Add<Plate>(&square, Border{10, 10, 10, 10}), Colors::Green, 1000.01f);
    auto& text = Instantiate("Fonts/FontPrefab_Titan32").Require<Text>();
    text.SetText("I");
    const Object letter = Place(text, Colors::Blue, 1000);
    letter.SetLocalScale({8, 8, 1});

    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Blue));
    letter.Move({0, 0, 1});
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Green));
    sprite.Move({0, 0, -1});
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Red));
    Square(Colors::Cyan, sprite.Position().z);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Cyan));
}

// Depths of either sign and of either side of zero, and a serial beyond 32 bits still younger than a short one.
TEST_F(DrawingTest, OfEqualDepthsTheOlderIsPaintedFirstHoweverTheyAreWritten) {
    const auto paintOrder = [] {
        DrawList list;
        PaintFrame(list);
        std::vector<ColorBytes> tints;
        for (std::size_t quad = 0; quad < list.Vertices.size(); quad += 6) tints.push_back(list.Vertices[quad].Tint);
        return tints;
    };
    const std::pair<Color, float> squares[] = {{Colors::Red, 5},   {Colors::Green, -0.0f}, {Colors::Blue, 0},
                                               {Colors::Cyan, -3}, {Colors::Magenta, 5},   {Colors::Yellow, 1e-40f}};
    std::vector<Object> made;
    for (const auto& [color, z] : squares) made.push_back(Square(color, z));
    const auto tint = [&](std::size_t square) { return Premultiplied(squares[square].first); };
    EXPECT_THAT(paintOrder(), testing::ElementsAre(tint(0), tint(4), tint(5), tint(1), tint(2), tint(3)));

    Node::Of(made[0]).Serial = (std::uint64_t{1} << 32) + 1;
    EXPECT_THAT(paintOrder(), testing::ElementsAre(tint(4), tint(0), tint(5), tint(1), tint(2), tint(3)));
}

TEST_F(DrawingTest, AFlippedCardShowsItsBack) {
    const Object face = Square(Colors::Red, 10);
    Square(Colors::Blue, 11).SetParent(face);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Red));
    Tween::RotateBy(face, {0, 180, 0}, 0.5f);
    Step(40);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Blue));
}

TEST_F(DrawingTest, TexturesRepeatAndMasksCutHoles) {
    Texture stripes(2, 1, Texture::Filter::Point, Colors::Red), mask(2, 2, Texture::Filter::Point, Colors::White);
    stripes.SetPixel(1, 0, Colors::Green);
    Object::Create().Add<Mesh>(MeshData::Quad({0, 0, 80, 80}),
                               Material{.Image = &stripes, .Repeat = true, .Tiling = {4, 1}, .Mask = &mask});
    EXPECT_THAT(PixelAt(45, 70), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(75, 70), LooksLike(Colors::Green));

    mask.SetPixel(1, 1, Colors::Clear);
    EXPECT_THAT(PixelAt(75, 70), LooksLike(Colors::Black));
    EXPECT_THAT(PixelAt(75, 10), LooksLike(Colors::Green));
}

// The square is 100 wide about its centre, the letter about as wide as the square; the clip keeps the left half.
TEST_F(DrawingTest, AClipCutsPicturesTextsAndTurnedPicturesAtItsEdge) {
    const Rect leftHalf{-500, -500, 500, 1000};
    Square(Colors::Red, 10).Require<Sprite>().Clip = leftHalf;
    EXPECT_THAT(PixelAt(-25, 0), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(25, 0), LooksLike(Colors::Black));

    auto& text = Instantiate("Fonts/FontPrefab_Titan32").Require<Text>();
    text.SetText("I");
    text.Clip = leftHalf;
    Place(text, Colors::Blue, 5).SetLocalScale({8, 8, 1});
    EXPECT_THAT(PixelAt(-3, 0), LooksLike(Colors::Blue));
    EXPECT_THAT(PixelAt(3, 0), LooksLike(Colors::Black));

    // A diamond across the edge keeps its left part, and shows nothing right of the edge.
    for (const auto& [x, probe, shown] :
         {std::tuple{-100.0f, -100.0f, true}, {30.0f, -10.0f, true}, {30.0f, 30.0f, false}, {200.0f, 200.0f, false}}) {
        const Object turned = Square(Colors::Green, 1);
        turned.Require<Sprite>().Clip = leftHalf;
        turned.SetPosition({x, 200, 1});
        turned.SetLocalAngles({0, 0, 45});
        EXPECT_THAT(PixelAt(probe, 200), LooksLike(shown ? Colors::Green : Colors::Black)) << x << " at " << probe;
    }
}

// A portrait baked at twice the size, on this screen of one pixel a unit, needs only half of its texels until it is
// drawn twice as large.
TEST_F(DrawingTest, DoubledArtIsHeldAtHalfSizeUntilItIsDrawnLarger) {
    Texture& portrait = Texture::Load("Chat/Granny");
    ASSERT_EQ(portrait.Texels().x, 2 * portrait.Width());
    const AtlasElement whole{"portrait", {portrait.Width(), portrait.Height()}, {0, 0, 1, 1}, {0, 0, 1, 1}, &portrait};
    const Object sprite = Object::Create().Add<Sprite>(&whole).Owner();
    const Color middle = PixelAt(0, 0);
    EXPECT_TRUE(portrait.IsHalved());

    sprite.SetLocalScale({2, 2, 1});
    // The first frame drawn larger sends for the sharper copy, which comes with the next once it is read.
    PixelAt(0, 0);
    portrait.AwaitPrepared();
    PixelAt(0, 0);
    EXPECT_FALSE(portrait.IsHalved());
    sprite.SetLocalScale({1, 1, 1});
    EXPECT_THAT(PixelAt(0, 0), LooksLike(middle));
}

// A sharper copy that comes in once the picture is no longer drawn changes nothing on the screen.
TEST_F(DrawingTest, ASharperCopyOfAPictureGoneFromTheScreenLeavesTheFrameStill) {
    Texture& portrait = Texture::Load("Chat/Granny");
    const AtlasElement whole{"portrait", {portrait.Width(), portrait.Height()}, {0, 0, 1, 1}, {0, 0, 1, 1}, &portrait};
    auto& sprite = Object::Create().Add<Sprite>(&whole);
    EXPECT_TRUE(window_.Present());
    ASSERT_TRUE(portrait.IsHalved());
    sprite.Owner().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(window_.Present());
    sprite.Enabled = false;
    EXPECT_TRUE(window_.Present());
    portrait.AwaitPrepared();
    EXPECT_FALSE(window_.Present());
    EXPECT_FALSE(window_.Present());
    // Drawn again, it is drawn sharp.
    sprite.Enabled = true;
    EXPECT_TRUE(window_.Present());
    EXPECT_FALSE(portrait.IsHalved());
    EXPECT_FALSE(window_.Present());
}

// A picture drawn no smaller than its file goes to the card without mipmaps. The first frame that draws it smaller
// waits for a copy with them, and shows just what a copy that had them all along shows.
TEST_F(DrawingTest, AShrunkPictureIsPaintedWithItsMipmapsFromItsFirstFrame) {
    // Noise, so that a texel read in place of a mipmap's average shows; of odd size, so that it is never halved.
    Snapshot noise{255, 255};
    std::uint32_t random = 1;
    noise.Rgb.resize(static_cast<std::size_t>(noise.Width) * noise.Height * 3);
    for (std::uint8_t& channel : noise.Rgb) channel = (random = random * 1664525 + 1013904223) >> 24;
    noise.SavePng(saves / "noise.png");
    noise.SavePng(saves / "same noise.png");
    Texture& shrunk = Texture::LoadFile(saves / "noise.png", 1);
    Texture& small = Texture::LoadFile(saves / "same noise.png", 1);
    const AtlasElement shrinking{"noise", {255, 255}, {0, 0, 1, 1}, {0, 0, 1, 1}, &shrunk};
    const AtlasElement smallAllAlong{"same noise", {255, 255}, {0, 0, 1, 1}, {0, 0, 1, 1}, &small};

    auto& sprite = Object::Create().Add<Sprite>(&shrinking);
    window_.Capture();
    EXPECT_FALSE(shrunk.IsMipmapped());
    sprite.Owner().SetLocalScale({0.3f, 0.3f, 1});
    const Snapshot first = window_.Capture();
    EXPECT_TRUE(shrunk.IsMipmapped());
    sprite.SetPicture(&smallAllAlong);
    const Snapshot allAlong = window_.Capture();
    EXPECT_TRUE(small.IsMipmapped());
    EXPECT_TRUE(first.Rgb == allAlong.Rgb);
}

// Named, a picture is checked whole without being decoded; shown, it is decoded once for all the frames that show it,
// however large they draw it, as long as its copy on the card serves them.
TEST_F(DrawingTest, APictureIsDecodedOnceForAllTheFramesThatShowIt) {
    Snapshot flat{255, 255};
    flat.Rgb.assign(static_cast<std::size_t>(flat.Width) * flat.Height * 3, 120);
    flat.SavePng(saves / "once.png");
    const std::uint64_t before = Bitmap::Decodes();
    Texture& picture = Texture::LoadFile(saves / "once.png", 1);
    EXPECT_EQ(Bitmap::Decodes(), before) << "named";
    const AtlasElement element{"once", {255, 255}, {0, 0, 1, 1}, {0, 0, 1, 1}, &picture};
    auto& sprite = Object::Create().Add<Sprite>(&element);
    for (const float scale : {1.0f, 2.0f, 0.8f, 3.0f, 1.0f}) {
        sprite.Owner().SetLocalScale({scale, scale, 1});
        EXPECT_THAT(PixelAt(0, 0), testing::Not(LooksLike(Camera::Main().Background))) << scale;
    }
    EXPECT_EQ(Bitmap::Decodes(), before + 1);
}

// A new scene keeps on the card what its first frame shows, as the fonts and the curtains are in nearly every scene,
// and lets go of the rest before it reads its own.
TEST_F(DrawingTest, ASceneKeepsThePicturesOfTheLastOneThatItShows) {
    const auto element = [&](const char* name, std::uint8_t shade) {
        Snapshot flat{64, 64};
        flat.Rgb.assign(64 * 64 * 3, shade);
        flat.SavePng(saves / name);
        return AtlasElement{name, {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &Texture::LoadFile(saves / name, 1)};
    };
    const AtlasElement kept = element("kept.png", 90), dropped = element("dropped.png", 200);
    Scene::Register("Both", [&] {
        Object::Create().Add<Sprite>(&kept);
        Object::Create().Add<Sprite>(&dropped).Owner().SetPosition({300, 0, 0});
    });
    Scene::Register("One", [&] { Object::Create().Add<Sprite>(&kept); });
    const std::uint64_t before = Bitmap::Decodes();
    for (const char* scene : {"Both", "One"}) {
        Scene::Load(scene);
        Step();
        EXPECT_THAT(PixelAt(0, 0), LooksLike(Color{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1})) << scene;
    }
    EXPECT_EQ(Bitmap::Decodes(), before + 2);
    EXPECT_TRUE(kept.Page->IsHeld());
    EXPECT_FALSE(dropped.Page->IsHeld());
}

// Decoded pixels that wait for the card hold back the reading of the next picture, though not when it is waited for,
// looked at or let go of. A picture held back in vain waits for ever, which ctest's time limit for the test ends.
TEST_F(DrawingTest, PixelsWaitingForTheCardHoldBackOnlyWhatNobodyWaitsFor) {
    const auto picture = [&](const char* name, int side, std::uint8_t shade) -> Texture& {
        Snapshot flat{side, side};
        flat.Rgb.assign(static_cast<std::size_t>(side) * side * 3, shade);
        flat.SavePng(saves / name);
        return Texture::LoadFile(saves / name, 1);
    };
    Texture& page = picture("page.png", 2048, 200);  // larger than a page: more than may wait
    page.Prepare(1, 1);
    page.AwaitPrepared();
    ASSERT_FALSE(page.IsMipmapped()) << "read, and not yet on the card";

    Texture& awaited = picture("awaited.png", 4, 255);
    // Waited for, while the page waits for the card.
    awaited.Prepare(1, 1);
    awaited.AwaitPrepared();
    Texture& abandoned = picture("abandoned.png", 4, 255);
    // Held back, and looked at.
    abandoned.Prepare(1, 1);
    EXPECT_TRUE(abandoned.IsPainted(1, 1));
    // Held back, and let go of.
    Texture::UnloadImages();
    EXPECT_FALSE(abandoned.IsHeld() || page.IsHeld());

    const AtlasElement dot{"dot", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &abandoned};
    Object::Create().Add<Sprite>(&dot);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::White)) << "read again once drawn";
}

// A picture that the game lets go of is held while a frame shows it, goes with the first that does not, and is read
// again when it is drawn again. One that no frame shows for half a minute goes too, unless it is small. Drawn larger
// and then smaller, a picture is held whole, which a picture read again would not be.
TEST_F(DrawingTest, APictureLetGoOfGoesOnceNoFrameShowsItAndComesBackWhenDrawn) {
    Texture& portrait = Texture::Load("Chat/Granny");
    Texture& tile = Texture::Load("Images/UI/bg_tile");
    const AtlasElement pictures[] = {
        {"portrait", {portrait.Width(), portrait.Height()}, {0, 0, 1, 1}, {0, 0, 1, 1}, &portrait},
        {"tile", {tile.Width(), tile.Height()}, {0, 0, 1, 1}, {0, 0, 1, 1}, &tile}};
    Sprite& shown = Object::Create().Add<Sprite>(&pictures[0]);
    const auto heldWhole = [&](Sprite& sprite) {
        sprite.Owner().SetLocalScale({2, 2, 1});
        PixelAt(0, 0);
        sprite.Owner().SetLocalScale({1, 1, 1});
    };
    heldWhole(shown);
    const Color middle = PixelAt(0, 0);
    ASSERT_THAT(middle, testing::Not(LooksLike(Camera::Main().Background)));
    ASSERT_TRUE(portrait.IsHeld());

    portrait.LetGo();
    EXPECT_THAT(PixelAt(0, 0), LooksLike(middle)) << "let go while shown";
    EXPECT_TRUE(portrait.IsHeld()) << "let go while shown";
    shown.Enabled = false;
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Camera::Main().Background));
    EXPECT_FALSE(portrait.IsHeld()) << "let go and no longer shown";
    shown.Enabled = true;
    EXPECT_THAT(PixelAt(0, 0), LooksLike(middle)) << "drawn again";

    heldWhole(shown);
    portrait.AwaitPrepared();
    Sprite& small = Object::Create().Add<Sprite>(&pictures[1]);
    heldWhole(small);
    shown.Enabled = small.Enabled = false;
    PixelAt(0, 0);
    ASSERT_TRUE(portrait.IsHeld() && tile.IsHeld());
    for (int frame = 1; frame < 30 * 60 - 1; ++frame) window_.Present();
    EXPECT_TRUE(portrait.IsHeld()) << "unshown for a frame less than half a minute";
    window_.Present();
    EXPECT_FALSE(portrait.IsHeld()) << "unshown for half a minute";
    EXPECT_TRUE(tile.IsHeld()) << "small, and unshown for half a minute";
}

// Damaged copies of a picture: each is one error that names its file as soon as it is loaded, drawn or not, and from
// then on it shows what lies behind it, however often it is read again.
TEST_F(DrawingTest, ADamagedPictureIsToldOfOnceAndLeftOut) {
    const std::string whole = Files::Read(*Resources::Locate("Chat/Granny", "@2x.png"), Files::Kind::Picture);
    std::string scrawled = whole, flipped = whole;
    scrawled.replace(12, 8, "QUILLON!");
    flipped[flipped.size() / 2] ^= 1;
    const struct {
        std::string_view Name;
        std::string Bytes;
    } cases[] = {
        {"empty", ""}, {"cut", whole.substr(0, whole.size() / 2)}, {"scrawled", scrawled}, {"flipped", flipped}};

    Square(Colors::Green, 1);
    for (const auto& [name, bytes] : cases) {
        const std::filesystem::path file = saves / fmt::format("{}@2x.png", name);
        Files::Write(file, bytes);
        const Log::Recorder log;
        Texture& picture = Texture::LoadFile(file, 2, {600, 600});
        EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr(file.string())));
        EXPECT_TRUE(picture.IsDamaged());

        const AtlasElement element{"damaged", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &picture};
        const Object sprite = Object::Create().Add<Sprite>(&element).Owner();
        for (int time = 0; time < 3; ++time) {
            EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Green)) << name;
            EXPECT_FALSE(picture.IsPainted(10, 10));
            Texture::UnloadImages();
        }
        EXPECT_EQ(log.Errors.size(), 1u) << name;
        sprite.Destroy();
    }
}

// A PNG of a white square whose chunks all pass their checksums, though its pixels will not inflate: the first block
// of the compressed stream is of a kind that does not exist.
std::string WhiteThatWillNotInflate(const std::string& whole) {
    std::string bytes = whole;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    for (std::size_t at = 8; at + 12 <= bytes.size(); at += 12 + number(at)) {
        if (bytes.compare(at + 4, 4, "IDAT") != 0) continue;
        const std::size_t length = number(at);
        std::fill_n(&bytes[at + 8 + 2], length - 2, '\xff');  // past the stream's two bytes of header
        std::uint32_t crc = 0xffffffffU;
        for (std::size_t i = at + 4; i < at + 8 + length; ++i) {
            crc ^= static_cast<std::uint8_t>(bytes[i]);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320U : 0);
        }
        crc = ~crc;
        for (std::size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
    return bytes;
}

// Such a file is found damaged only once it is read, looked at or drawn, even when a good copy of it was drawn before:
// one error, and from then on it shows nothing and hides nothing.
TEST_F(DrawingTest, APictureThatWillNotInflateIsToldOfOnceAndHidesNothing) {
    Snapshot white{64, 64};
    white.Rgb.assign(64 * 64 * 3, 255);
    white.SavePng(saves / "white.png");
    const std::string whole = Files::Read(saves / "white.png", Files::Kind::Picture);
    const std::string broken = WhiteThatWillNotInflate(whole);
    ASSERT_NE(broken, whole);
    Square(Colors::Green, 10);

    for (const bool goodBefore : {false, true}) {
        const std::filesystem::path file = saves / fmt::format("turned {}.png", goodBefore);
        Files::Write(file, goodBefore ? whole : broken);
        const Log::Recorder log;
        Texture& picture = Texture::LoadFile(file, 1);
        ASSERT_FALSE(picture.IsDamaged()) << goodBefore;
        const AtlasElement element{"turned", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &picture};
        const Object sprite = Object::Create().Add<Sprite>(&element).Owner();
        sprite.SetPosition({0, 0, 5});
        if (goodBefore) {
            EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::White));
            EXPECT_TRUE(picture.IsOpaque());
            Texture::UnloadImages();
            Files::Write(file, broken);
        }
        for (int time = 0; time < 3; ++time) {
            EXPECT_FALSE(picture.IsPainted(10, 10)) << goodBefore;
            EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Green)) << goodBefore;
            EXPECT_FALSE(picture.IsOpaque()) << goodBefore;
        }
        EXPECT_TRUE(picture.IsDamaged()) << goodBefore;
        EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr(file.string()))) << goodBefore;
        sprite.Destroy();
    }
}

// A backdrop that its atlas calls solid hides what lies behind it only while its page draws: left out, the page is
// drawn clear, and the scene behind shows.
TEST_F(DrawingTest, ASolidBackdropWhosePageIsLeftOutHidesNothing) {
    Snapshot white{64, 64};
    white.Rgb.assign(64 * 64 * 3, 255);
    white.SavePng(saves / "white.png");
    Files::Write(saves / "backdrop.png",
                 WhiteThatWillNotInflate(Files::Read(saves / "white.png", Files::Kind::Picture)));
    Texture& page = Texture::LoadFile(saves / "backdrop.png", 1);
    const AtlasElement element{"backdrop", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &page, true};
    auto& backdrop = Object::Create().Add<Sprite>(&element);
    backdrop.KeepSize = true;
    backdrop.SetSize({Screen::Width(), Screen::Height()});
    backdrop.Owner().SetPosition({Camera::InterfaceX, 0, 100});
    Square(Colors::Green, 10);
    const Log::Recorder log;
    EXPECT_FALSE(page.IsPainted(10, 10));
    EXPECT_EQ(painted(), 2);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Green));
}

TEST_F(DrawingTest, GrayscaleReachesTheMapButNotTheInterface) {
    Square(Colors::Green, 0);
    Square(Colors::Green, 0).SetPosition({Camera::InterfaceX + 200, 0, 5000});
    Camera::Main().Grayscale = 1;
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Color(0.587f, 0.587f, 0.587f)));
    EXPECT_THAT(PixelAt(200, 0), LooksLike(Colors::Green));
}

TEST_F(DrawingTest, ASolidBackdropOverTheWholeScreenLeavesWhatItHidesUnpainted) {
    Square(Colors::Red, 10);
    Square(Colors::Green, 10).SetPosition({Camera::InterfaceX, 0, 200});
    auto& backdrop = Object::Create().Add<Sprite>(&opaqueSquare);
    backdrop.KeepSize = true;
    backdrop.SetSize({Screen::Width(), Screen::Height()});
    Place(backdrop, Colors::Blue, 100).SetPosition({Camera::InterfaceX, 0, 100});
    Square(Colors::Cyan, 50).SetPosition({Camera::InterfaceX, 0, 50});
    EXPECT_EQ(painted(), 2);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Cyan));
    EXPECT_THAT(PixelAt(300, 0), LooksLike(Colors::Blue));

    struct Uncovering {
        const char* Change;
        std::function<void()> Make, Undo;
    };
    const Uncovering uncoverings[] = {
        {"translucent", [&] { backdrop.SetAlpha(0.5f); }, [&] { backdrop.SetAlpha(1); }},
        {"short of an edge", [&] { backdrop.SetWidth(Screen::Width() - 2); },
         [&] { backdrop.SetWidth(Screen::Width()); }},
        {"turned",
         [&] {
             backdrop.Owner().Rotate({0, 0, 10});
         },
         [&] {
             backdrop.Owner().Rotate({0, 0, -10});
         }},
        {"of a picture not wholly opaque", [&] { backdrop.SetPicture(&square); },
         [&] { backdrop.SetPicture(&opaqueSquare); }},
    };
    for (const auto& [change, make, undo] : uncoverings) {
        make();
        EXPECT_EQ(painted(), 4) << change;
        undo();
        EXPECT_EQ(painted(), 2) << change;
    }
}

// Two solid halves that meet, as closed curtains do, hide what lies behind them too; halves with a gap between them
// do not, nor do halves that only touch, as their inner edges may be blended with the page beside them.
TEST_F(DrawingTest, SolidPicturesThatTogetherCoverTheScreenLeaveWhatTheyHideUnpainted) {
    Square(Colors::Red, 10);
    const float width = Screen::Width(), height = Screen::Height();
    const auto half = [&](float from, float to) {
        auto& sprite = Object::Create().Add<Sprite>(&opaqueSquare);
        sprite.KeepSize = true;
        sprite.SetSize({to - from, height});
        Place(sprite, Colors::Blue, 100).SetPosition({Camera::InterfaceX + (from + to) / 2, 0, 100});
        return sprite.Owner();
    };
    const struct {
        const char* Halves;
        float Overlap;
        std::size_t Painted;
    } cases[] = {{"overlapping", 10, 2}, {"touching", 0, 3}, {"apart", -4, 3}};
    for (const auto& [halves, overlap, count] : cases) {
        const Object left = half(-width / 2, overlap / 2), right = half(-overlap / 2, width / 2);
        EXPECT_EQ(painted(), count) << halves;
        if (count == 2) {
            EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Blue)) << halves;
        }
        left.Require<Sprite>().Enabled = right.Require<Sprite>().Enabled = false;
    }
}

// A loading screen drawn over it all hides the scene beneath once its picture is known to be opaque, from the first
// frame that brought it to the card; at less than full alpha it hides nothing.
TEST_F(DrawingTest, AnOpaqueLoadingScreenLeavesTheSceneBeneathUnpainted) {
    Snapshot plain{64, 40};
    plain.Rgb.assign(static_cast<std::size_t>(plain.Width) * plain.Height * 3, 90);
    plain.SavePng(saves / "loading.png");
    Texture& loading = Texture::LoadFile(saves / "loading.png", 1);
    Square(Colors::Red, 10);
    const auto paintedUnder = [&](Color tint) {
        OverlayPass::Begin();
        Overlay::Picture({0, 0, Screen::Width(), Screen::Height()}, loading, tint);
        window_.Present();
        return painted();
    };
    EXPECT_EQ(paintedUnder(Colors::White), 1);
    EXPECT_TRUE(loading.IsOpaque());
    EXPECT_EQ(paintedUnder(Colors::White.WithAlpha(0.5f)), 2);
}

// A window outlives the engine in the tests, as the next one's first frame would show the last one's loading screen.
TEST_F(DrawingTest, WhatTheOverlayDrewEndsWithTheEngine) {
    {
        Texture canvas{2, 2, Texture::Filter::Point, Colors::Red};
        OverlayPass::Begin();
        Overlay::Picture({0, 0, Screen::Width(), Screen::Height()}, canvas);
        EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Red));
        RestartEngine();
    }
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Black));
}

// Only the changed parts of a frame are painted again; what moved leaves no trace, what stood still stays.
TEST_F(DrawingTest, APartlyChangedFrameLooksAsIfPaintedWhole) {
    const Object left = Square(Colors::Red, 10), right = Square(Colors::Green, 10), still = Square(Colors::Blue, 20);
    left.SetPosition({-400, 0, 10});
    right.SetPosition({400, 0, 10});
    Square(Colors::Yellow, 10).SetPosition({0, -300, 10});
    EXPECT_THAT(PixelAt(0, 0), LooksLike(Colors::Blue));
    left.Move({0, 200, 0});
    right.Move({0, -200, 0});
    still.Require<Sprite>().SetColor(Colors::Blue.WithAlpha(0.5f));
    const Snapshot frame = window_.Capture();
    EXPECT_THAT(frame.At(512 - 400, 384), LooksLike(Colors::Black));
    EXPECT_THAT(frame.At(512 - 400, 384 - 200), LooksLike(Colors::Red));
    EXPECT_THAT(frame.At(512 + 400, 384 + 200), LooksLike(Colors::Green));
    EXPECT_THAT(frame.At(512, 384), LooksLike(Color(0, 0, 0.5f)));
    EXPECT_THAT(frame.At(512, 384 + 300), LooksLike(Colors::Yellow));

    // Drawables that come, go or change places among the others change only what lies under them.
    const Object under = Square(Colors::Red, 30), over = Square(Colors::Green, 25), going = Square(Colors::Cyan, 10);
    under.SetPosition({-300, 250, 30});
    over.SetPosition({-250, 250, 25});
    going.SetPosition({300, 250, 10});
    window_.Capture();
    under.SetPosition({-300, 250, 20});
    going.Require<Sprite>().Enabled = false;
    Square(Colors::Magenta, 10).SetPosition({300, -250, 10});
    const Snapshot changed = window_.Capture();
    EXPECT_THAT(changed.At(512 - 275, 384 - 250), LooksLike(Colors::Red));
    EXPECT_THAT(changed.At(512 - 225, 384 - 250), LooksLike(Colors::Green));
    EXPECT_THAT(changed.At(512 + 300, 384 - 250), LooksLike(Colors::Black));
    EXPECT_THAT(changed.At(512 + 300, 384 + 250), LooksLike(Colors::Magenta));
    EXPECT_THAT(changed.At(512, 384 + 300), LooksLike(Colors::Yellow));
    Camera::Main().Background = Colors::White;
    EXPECT_THAT(PixelAt(-400, 0), LooksLike(Colors::White));
}

TEST_F(BandedDrawingTest, ThePartsPaintedAgainLieBetweenTheBands) {
    Camera::Main().Background = Colors::Blue;
    const Object moving = Square(Colors::Red, 10);
    Square(Colors::Green, 10).SetPosition({300, -300, 10});
    moving.SetPosition({-300, 300, 10});
    EXPECT_THAT(PixelAt(-300, 300), LooksLike(Colors::Red));
    moving.SetPosition({-300, 200, 10});
    const Snapshot frame = window_.Capture();
    EXPECT_THAT(frame.At(512 - 300, 512 - 300), LooksLike(Colors::Blue));
    EXPECT_THAT(frame.At(512 - 300, 512 - 200), LooksLike(Colors::Red));
    EXPECT_THAT(frame.At(512 + 300, 512 + 300), LooksLike(Colors::Green));
}

TEST_F(DrawingTest, AFrameIsDrawnAgainOnlyWhenWhatItShowsChanged) {
    const Object sprite = Square(Colors::Red, 10);
    EXPECT_TRUE(window_.Present());
    EXPECT_FALSE(window_.Present());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move",
         [&] {
             sprite.Move({1, 0, 0});
         }},
        {"a move back",
         [&] {
             sprite.Move({-1, 0, 0});
         }},
        {"a tint", [&] { sprite.Require<Sprite>().SetColor(Colors::Blue); }},
        {"a painted texel", [&] { white.SetPixel(0, 0, Colors::Green); }},
        {"a new background", [&] { Camera::Main().Background = Colors::Yellow; }},
        {"a newcomer", [&] { Square(Colors::Cyan, 20); }},
        {"an exposed window", [&] { window_.Invalidate(); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(window_.Present()) << change;
        EXPECT_FALSE(window_.Present()) << change;
    }
    // A capture shows the frame that it reads.
    sprite.Require<Sprite>().SetColor(Colors::Green);
    window_.Capture();
    EXPECT_FALSE(window_.Present()) << "after a capture";
}

// Each way shows, after every frame painted in part or found unchanged, what the same frame painted whole shows,
// whatever the back buffer held: the last frame, an older one, one older than the changes kept, or lost pixels. Each
// frame makes one change of the table, in turn, so that each comes on a frame of its own.
TEST_F(ComparedDrawingTest, EveryWayOfTakingFramesShowsWhatTheFramePaintedWholeShows) {
    using Way = KeptBuffers::Way;
    const Object wandering = Square(Colors::Red, 10), darting = Square(Colors::Green, 10);
    const Object fading = Square(Colors::Cyan, 15), swapping = Square(Colors::White, 12);
    fading.SetPosition({-300, -200, 15});
    swapping.SetPosition({300, 200, 12});
    Texture stripes(4, 4, Texture::Filter::Point, Colors::Magenta);
    stripes.SetPixel(1, 2, Colors::Black);
    const AtlasElement striped{"striped", {100, 100}, {0, 0, 1, 1}, {0, 0, 1, 1}, &stripes};
    Square(Colors::Blue, 20).SetPosition({0, -200, 20});
    bool wide = false;
    // Each says whether it changed what the screen shows.
    const std::pair<const char*, std::function<bool(int)>> changes[] = {
        {"a move",
         [&](int frame) {
             wandering.SetPosition({frame % 40 * 10.0f - 200, frame % 7 * 20.0f, 10});
             return true;
         }},
        {"a dart",
         [&](int frame) {
             darting.SetPosition({300 - frame % 11 * 50.0f, -100, 10});
             return true;
         }},
        {"a tint",
         [&](int frame) {
             wandering.Require<Sprite>().SetColor(frame / 7 % 2 ? Colors::Yellow : Colors::Magenta);
             return true;
         }},
        {"a fade",
         [&](int frame) {
             fading.Require<Sprite>().SetAlpha(frame % 3 / 2.0f);
             return true;
         }},
        {"a picture of the same size",
         [&](int frame) {
             swapping.Require<Sprite>().SetPicture(frame / 7 % 2 ? &square : &striped);
             return true;
         }},
        {"nothing", [](int) { return false; }},
        // Now and then, as each brings a frame painted whole.
        {"a resize",
         [&](int frame) {
             if (frame / 7 % 4 != 0) return false;
             wide = !wide;
             Screen::SetDevice(wide ? Screen::Display{1152, 768} : Screen::Display{1024, 768});
             return true;
         }},
    };
    KeptBuffers& kept = *window_.Kept();
    for (const auto& [way, whole] : {std::pair{Way::Swaps, false}, {Way::Copies, false}, {Way::Swaps, true}}) {
        kept.Take(way);
        window_.SetWholeFrames(whole);
        const int inPart = kept.PaintedInPart();
        for (int frame = 0; frame < 140; ++frame) {
            const auto& [change, make] = changes[frame % std::size(changes)];
            const bool changed = make(frame);
            // Painted whole, every frame is painted; else only those that change something.
            EXPECT_EQ(window_.Present(), changed || whole) << frame << ", after " << change;
            const auto mismatch = kept.Mismatch();
            ASSERT_FALSE(mismatch) << frame << ", after " << change << ": " << mismatch->Width << "x"
                                   << mismatch->Height << " at " << mismatch->X << ", " << mismatch->Y;
        }
        // Frames painted in part, on this back buffer or that, are many, unless every frame is painted whole.
        if (whole) {
            EXPECT_EQ(kept.PaintedInPart(), inPart);
        } else {
            EXPECT_GT(kept.PaintedInPart(), inPart + 35) << kept.PaintedInPart() - inPart;
        }
    }
    Screen::SetDevice({1024, 768});
}

// Each fault of the kind that compare mode exists for, planted on purpose, is found within a few frames: a frame that
// changed found unchanged, what a small solid picture does not cover left out of the frame, and parts painted again
// that differ from the whole in their alpha alone.
TEST_F(ComparedDrawingTest, AFaultPlantedInTheFramesPaintedIsFound) {
    using Way = KeptBuffers::Way;
    KeptBuffers& kept = *window_.Kept();
    PlantedFaults& planted = kept.Planted;
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"one change in seven dropped", [&] { planted.ChangesDroppedOneIn = 7; }},
        {"a solid picture hiding all", [&] { planted.SolidHidesAll = true; }},
        {"parts cleared transparent", [&] { planted.PartsClearedTransparent = true; }},
    };
    const Object wandering = Square(Colors::Red.WithAlpha(0.5f), 10);
    Object::Create().Add<Sprite>(&opaqueSquare).Owner().SetPosition({300, 0, 5});
    for (const auto& [fault, plant] : faults) {
        for (const Way way : {Way::Swaps, Way::Copies}) {
            kept.Take(way);
            plant();
            int found = -1;
            for (int frame = 0; frame < 20 && found < 0; ++frame) {
                wandering.SetPosition({frame * 10.0f - 200, 0, 10});
                window_.Present();
                if (kept.Mismatch()) found = frame;
            }
            planted = {};
            EXPECT_GE(found, 0) << fault << ", way " << static_cast<int>(way);
            // Once the fault is gone, a frame painted whole agrees again.
            window_.Invalidate();
            window_.Present();
            EXPECT_FALSE(kept.Mismatch()) << fault;
        }
    }
}

// Two changed areas that lie apart but share a pixel or two at their corners, over a translucent picture: the shared
// pixels are painted by both, and the second must not blend the picture over what the first painted there.
TEST_F(ComparedDrawingTest, AreasThatShareAPixelArePaintedAsIfWhole) {
    using Way = KeptBuffers::Way;
    Square(Colors::Blue.WithAlpha(0.5f), 30).SetLocalScale({4, 4, 1});
    const Object first = Square(Colors::Red.WithAlpha(0.5f), 10), second = Square(Colors::Green.WithAlpha(0.5f), 10);
    KeptBuffers& kept = *window_.Kept();
    for (const Way way : {Way::Swaps, Way::Copies}) {
        kept.Take(way);
        for (int frame = 0; frame < 24; ++frame) {
            // Moved a unit up and down, each changes an area a pixel larger than itself all round; the second lies
            // off the first's top right corner, from no unit to three apart, so that the two are not joined but at
            // the nearest share the pixels at their corners.
            const float gap = static_cast<float>(frame / 2 % 4);
            first.SetPosition({-50, -50 + static_cast<float>(frame % 2), 10});
            second.SetPosition({51 + gap, 51 + gap + static_cast<float>(frame % 2), 10});
            window_.Present();
            const auto mismatch = kept.Mismatch();
            ASSERT_FALSE(mismatch) << frame << ": " << mismatch->Width << "x" << mismatch->Height << " at "
                                   << mismatch->X << ", " << mismatch->Y;
        }
    }
}

}  // namespace
}  // namespace engine
