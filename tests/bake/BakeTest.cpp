/*
 * Bakes small sources in a scratch folder and checks what comes out. The fixture's helpers write
 * art and data under the content folder, and Bake() turns them into the resources folder, from
 * which a test reads its results back. Both folders and the cache last for one test, so a second
 * Bake() in it finds what the first left. The poses, packing and music tests skip that round trip
 * and call the stage they check directly.
 */
#include <gmock/gmock.h>

#include "bake/Steps.h"
#include "bake/animation/Animation.h"
#include "bake/art/Image.h"
#include "bake/art/Packer.h"
#include "bake/audio/Midi.h"
#include "bake/audio/Studio.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeTest : public testing::Test {
protected:
    BakeTest() {
        Source("art/palette.css", "svg{fill:currentColor} .as-red .coat{color:#f00} .as-blue .coat{color:#00f}");
    }

    void Source(const std::string& path, const std::string& text) const { WriteFile(content_ / path, text); }

    // The view box puts the origin at the middle of the bottom edge: x runs from -20 to 20 and y
    // from -40 to 0.
    void Art(const std::string& file, const std::string& symbols) const {
        Source("art/" + file,
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -40 40 40">)" + symbols + "</svg>");
    }

    int Bake() {
        Problems problems;
        const int written = BakeAll(content_, resources_, Cache(scratch_.File("cache")), problems);
        errors_ = problems.Messages();
        return written;
    }

    std::string Baked(const std::string& path) const { return ReadFile(resources_ / path); }
    bool Exists(const std::string& path) const { return std::filesystem::exists(resources_ / path); }

    // Members are set up in the order they stand in, and the two paths below ask scratch_ for
    // theirs, so it must come first.
    ScratchFolder scratch_;
    Path content_ = scratch_.File("content");
    Path resources_ = scratch_.File("resources");
    std::set<std::string> errors_;
};

TEST_F(BakeTest, TheNearestVariantWinsAndReachesThroughUses) {
    // A class on the use itself beats the one on the symbol it points at, so recoloured is blue. A
    // class on the symbol around the use does not, so used stays red.
    Art("a.svg", R"(
        <symbol id="red" class="as-red"><path class="coat" d="M-20-40h40v40h-40Z"/></symbol>
        <symbol id="like" data-like="red" class="as-blue"/>
        <symbol id="used" class="as-blue"><use href="#red"/></symbol>)");
    Art("more/b.svg", R"(<symbol id="recoloured"><use href="../a.svg#red" class="as-blue"/></symbol>)");
    Bake();
    ASSERT_THAT(errors_, IsEmpty());
    for (const auto& [name, isRed] : {std::pair{"red", true}, {"like", false}, {"used", true}, {"recoloured", false}}) {
        const Texel texel = Image::FromPng(Baked(name + std::string("@2x.png"))).At(40, 40);
        EXPECT_EQ(texel.R, isRed ? 255 : 0) << name;
        EXPECT_EQ(texel.B, isRed ? 0 : 255) << name;
    }
}

TEST_F(BakeTest, ABadSourceIsNamedAndSparesTheRest) {
    Art("a.svg",
        R"(<g data-atlas="Things"><symbol id="good one"><path d="M0-10h5v5Z"/></symbol><symbol id="empty"/></g>)");
    Source("art/torn.svg", "<svg>\n<symbol>");
    Source("data/List/a.xml", "<list><a/></list>");
    Source("data/List/b.xml", "<list><b></list>");
    Source("data/List/c.xml", "<list><c/></list>");
    Bake();
    EXPECT_THAT(errors_, ElementsAre(HasSubstr("a.svg: empty: nothing shows"), HasSubstr("torn.svg: line 2"),
                                     HasSubstr("b.xml: line 1")));
    // The triangle is 5 units wide and starts 20 units from the left and 30 from the top. At two
    // texels a unit and 2 spare on each side, its size is 10 + 4 = 14 and its place 40 - 2 = 38
    // and 60 - 2 = 58, within a whole of 80 by 80.
    EXPECT_THAT(Baked("_Atlases/Things.atlas"), HasSubstr(" 14 14 38 58 80 80 good one\n"));
    EXPECT_THAT(Baked("Data/List.xml"), testing::ContainsRegex("<list>\\s*<a />\\s*<c />\\s*</list>"));
}

// The game draws nothing that an opaque picture hides, so one clear or translucent texel is enough to say no.
TEST_F(BakeTest, AnAtlasMarksThePicturesWithNoClearOrTranslucentTexel) {
    Art("a.svg", R"(<g data-atlas="Cards">
        <symbol id="full"><path d="M-20-40h40v40h-40Z"/></symbol>
        <symbol id="short"><path d="M-20-40h39v40h-39Z"/></symbol>
        <symbol id="faint"><path d="M-20-40h40v40h-40Z" fill-opacity=".5"/></symbol>
        <symbol id="triangle"><path d="M-20-40h40l-40 40Z"/></symbol></g>)");
    Bake();
    ASSERT_THAT(errors_, IsEmpty());
    const std::string atlas = Baked("_Atlases/Cards.atlas");
    EXPECT_THAT(atlas, testing::ContainsRegex("\nopaque [0-9 ]* full\n"));
    for (const char* name : {"short", "faint", "triangle"}) {
        EXPECT_THAT(atlas, testing::ContainsRegex(fmt::format("\nsprite [0-9 ]* {}\n", name))) << name;
    }
}

TEST_F(BakeTest, WritesOnlyWhatChangedAndRemovesWhatIsGone) {
    Source("data/Kept.txt", "same");
    Source("data/Edited.txt", "old");
    Source("data/Dropped.txt", "gone");
    Bake();
    EXPECT_EQ(Bake(), 0);

    // The new text is as long as the old, so comparing sizes would miss the edit.
    Source("data/Edited.txt", "new");
    std::filesystem::remove(content_ / "data/Dropped.txt");
    EXPECT_EQ(Bake(), 1);
    EXPECT_EQ(Baked("Data/Edited.txt"), "new");
    EXPECT_FALSE(Exists("Data/Dropped.txt"));
}

TEST_F(BakeTest, RefusesAFolderThatItDidNotFill) {
    WriteFile(resources_ / "letter.txt", "precious");
    EXPECT_THROW(Bake(), std::runtime_error);
    EXPECT_TRUE(Exists("letter.txt"));
}

TEST_F(BakeTest, PosesCarryChildrenAndMirrorWithThePuppet) {
    Art("a.svg", R"(
        <symbol id="imp" data-mirror="">
          <path id="body" data-pivot="0 0" d="M0 0h5v-5Z"/>
          <path id="hat" data-pivot="0 -10" data-parent="body" d="M0-10h5v-5Z"/>
        </symbol>
        <symbol id="fancy" data-skin="imp"><path id="hat" d="M0-10h9v-9Z"/></symbol>)");
    Source("animations/a.anim", "motion bow 100\n  body, tail: 100 x3 r90\nanimation imp/bow: imp bow 400\n");
    Problems problems;
    const Catalogue art(content_ / "art", problems);
    const auto animations = ReadAnimations(content_ / "animations", art, problems);
    ASSERT_THAT(problems.Messages(), IsEmpty());

    // The body moves 3 and makes a quarter turn, which swings the hat's pivot from 10 above to 10
    // beside: 3 + 10 = 13 across, and the mirror makes it -13. The motion also names a tail, which
    // the imp lacks, and that is no problem.
    const Placement hat = animations.at(0).At(400).at(1);
    EXPECT_NEAR(hat.X, -13, 0.01);
    EXPECT_NEAR(hat.Y, 0, 0.01);
    EXPECT_NEAR(hat.Angle, -90, 0.01);
    EXPECT_EQ(art.RemapFor("fancy"), "imp_hat=fancy_hat");
}

// A page is at most 2048 texels wide and 1024 high, and a picture higher than that has a page of its own.
TEST(PackerTest, SpillsOntoMorePagesAndExtrudesEdges) {
    Image picture(1100, 600);
    picture.At(0, 0) = {1, 2, 3, 255};
    const Packing packing = Pack({picture, picture});
    ASSERT_EQ(packing.Pages.size(), 2) << "side by side too wide, one above the other too high";
    const auto [page, x, y] = packing.Spots.back();
    EXPECT_EQ(packing.Pages[page].At(x - 4, y - 4).B, 3);

    EXPECT_EQ(Pack({Image(900, 400), Image(900, 400), Image(900, 400), Image(900, 400)}).Pages.size(), 1);
    // The small pictures would fit on one page, but the tall one between them keeps them apart.
    // Its page has 4 texels of margin above and below.
    const Packing tall = Pack({Image(100, 100), Image(500, 1500), Image(100, 100)});
    ASSERT_EQ(tall.Pages.size(), 3);
    EXPECT_EQ(tall.Pages[1].Height, 1500 + 8);
}

TEST(MusicTest, ALoopIsExactlyAsLongAsItsBars) {
    const Studio studio;
    const std::string heading = "X:1\nT:Tune\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n";
    // Two bars of 3 beats at 90 a minute last 6 * 60 / 90 = 4 seconds, the closing rest included.
    EXPECT_NEAR(TuneLength(studio.AbcToMidi(heading + "C D E | G2 z |\n")), 4, 0.001);
    // The second bar has 4 beats where the metre allows 3.
    EXPECT_THROW(studio.AbcToMidi(heading + "C D E | G4 | C3 | C3 |\n"), std::runtime_error);
}

}  // namespace
}  // namespace bake
