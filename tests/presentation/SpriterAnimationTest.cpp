/*
 * Follows Spriter animations from XML text to what an actor shows on screen. The first half parses
 * small documents, creates bones from them and drives or draws these by hand; the second half
 * plays the game's own animations through an actor and its skeleton. There the tests turn on when
 * a completion callback runs, which animation is left playing, and who holds a pooled bone. The
 * last test loads every animation in the manifest.
 */
#include "core/Actor.h"
#include "core/blueprints/ActorFactory.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "support/EngineTest.h"

namespace QuillonAdventures {
namespace {

using SpriterAnimationManager::ParseAnimation;

// Wraps a body in the smallest complete document: one folder with one 72 by 72 file, both with id
// 0, so each object in a body can name folder 0 and file 0. The attributes go on the animation
// element, which is how a test sets a length or spoils one.
std::string SpriterXml(std::string_view attributes, std::string_view body, std::string_view image = "effect_ring.png") {
    return fmt::format(R"(<spriter_data><folder id="0"><file id="0" name="{}" width="72" height="72"/></folder>
                          <entity><animation {}>{}</animation></entity></spriter_data>)",
                       image, attributes, body);
}

// One picture that slides 100 to the right in half a second, turning from 350 degrees to 10.
constexpr std::string_view Slide = R"(
    <mainline>
      <key id="0"><object_ref timeline="0" key="0" z_index="2"/></key>
      <key id="1" time="500"><object_ref timeline="0" key="1" z_index="2"/></key>
    </mainline>
    <timeline id="0">
      <key id="0"><object folder="0" file="0" angle="350" pivot_x="0" pivot_y="0"/></key>
      <key id="1" time="500"><object folder="0" file="0" x="100" angle="10" pivot_x="0" pivot_y="0"/></key>
    </timeline>)";

class SpriterAnimationTest : public EngineTest {
protected:
    Actor& NewActor(std::string_view blueprint) {
        ActorFactory::LoadBlueprints();
        return *ActorFactory::CreateActor(blueprint);
    }

    // A bone created straight from an animation has no actor to update it, so each engine step is
    // followed by an update here.
    void Drive(SpriterAnimationBone& bone, int frames) {
        while (frames-- > 0) {
            Step();
            bone.Update();
        }
    }

    // Compares picture addresses and skips disabled sprites, so a hidden slot that still holds the
    // picture does not count as showing it.
    static bool Shows(const SpriterAnimationBone& bone, std::string_view sprite) {
        return std::ranges::any_of(bone.Objects, [&](engine::Object slot) {
            const auto& shown = slot.Require<engine::Sprite>();
            return shown.Enabled && shown.Picture() == &SpriteManager::GetPicture(sprite);
        });
    }
};

TEST_F(SpriterAnimationTest, ImageNamesBecomeSpriteNames) {
    // With slashes the second part is the name, so "a/b/c.png" gives b and not c. A name that
    // already holds a comma keeps its own atlas and loses just the extension; the others get
    // dararazoz_animation.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"body/head.png", "dararazoz_animation,head"},
        {"a/b/c.png", "dararazoz_animation,b"},
        {"TownUIAtlas1,icon_coin.png", "TownUIAtlas1,icon_coin"},
        {"torso.png", "dararazoz_animation,torso"},
    };
    for (const auto& [image, sprite] : cases) {
        EXPECT_EQ(ParseAnimation("a", SpriterXml("", Slide, image)).Files.at(0).SpriterManagerID, sprite);
    }
}

TEST_F(SpriterAnimationTest, FaultyFilesAreRefused) {
    // In turn: a length that is not a whole number, a looping value that is no boolean, an object
    // using file 7 when the folder has only file 0, a negative timeline id, and XML that breaks
    // off before its closing tags.
    for (const std::string& xml : {
             SpriterXml(R"(length="500.0")", Slide),
             SpriterXml(R"(looping="maybe")", Slide),
             SpriterXml("", R"(<timeline id="0"><key id="0"><object folder="0" file="7"/></key></timeline>)"),
             SpriterXml("", R"(<timeline id="-1"/>)"),
             std::string("<spriter_data><entity>"),
         }) {
        EXPECT_THROW(ParseAnimation("a", xml), engine::Error) << xml;
    }
}

TEST_F(SpriterAnimationTest, BrokenReferencesAreSkipped) {
    const Log::Recorder log;
    // Key 5 is missing from timeline 0, and parent 3 names no bone. Both are faults inside
    // well-formed XML, so parsing succeeds and the pictures are left out instead.
    const SpriterAnimation animation = ParseAnimation("a", SpriterXml("", R"(
        <mainline><key id="0"><object_ref timeline="0" key="5"/><object_ref timeline="1" parent="3"/></key></mainline>
        <timeline id="0"><key id="0"><object folder="0" file="0"/></key></timeline>
        <timeline id="1"><key id="0"><object folder="0" file="0"/></key></timeline>)"));
    SpriterAnimationBone& bone = *animation.CreateBone();
    Drive(bone, 10);

    // One warning for each broken reference, even after ten frames, so the report is not repeated
    // with every update.
    EXPECT_EQ(log.Warnings.size(), 2u);
    EXPECT_FALSE(Shows(bone, "dararazoz_animation,effect_ring"));
}

TEST_F(SpriterAnimationTest, BlendsTheShortWayAndMirrorsWithoutChangingOrder) {
    const SpriterAnimation animation = ParseAnimation("a", SpriterXml(R"(length="1000")", Slide));
    SpriterAnimationBone& bone = *animation.CreateBone();
    // Fifteen frames are 250 of the 500 milliseconds between the keys, so x is halfway, at 50. The
    // short way from 350 to 10 degrees passes 360 at that point; the long way would pass 180.
    Drive(bone, 15);
    const engine::Object slot = bone.Objects.at(0);
    EXPECT_NEAR(slot.Position().x, 50, 0.1f);
    // The remainder brings an angle near 360 to one near 0, so either way of writing the same
    // direction passes.
    EXPECT_NEAR(std::remainder(slot.LocalAngles().z, 360.0f), 0, 0.1f);
    EXPECT_NEAR(slot.Position().z, -0.1f, 1e-4f);

    bone.SetbFlipped(true);
    // Now 750 milliseconds have passed, beyond the last key but within the length of 1000, so the
    // picture rests at 100, mirrored to -100. Depth must keep its sign, or mirroring would reverse
    // what covers what.
    Drive(bone, 30);
    EXPECT_NEAR(slot.Position().x, -100, 0.1f);
    EXPECT_NEAR(slot.Position().z, -0.1f, 1e-4f);
}

TEST_F(SpriterAnimationTest, BonesCarryTheirPictures) {
    const SpriterAnimation animation = ParseAnimation("a", SpriterXml(R"(length="100")", R"(
        <mainline><key id="0"><bone_ref timeline="0"/><bone_ref timeline="1" parent="0"/>
                              <object_ref timeline="2" parent="1"/></key></mainline>
        <timeline id="0"><key id="0"><bone angle="90" scale_x="2" scale_y="2"/></key></timeline>
        <timeline id="1"><key id="0"><bone x="10"/></key></timeline>
        <timeline id="2"><key id="0"><object folder="0" file="0" x="5" pivot_x="0"/></key></timeline>)"));
    SpriterAnimationBone& bone = *animation.CreateBone();
    bone.DrawNow();
    // The picture lies 5 + 10 = 15 along the inner bone's line. The outer bone doubles that to 30
    // and turns it by 90 degrees, so it ends straight up at (0, 30). Slot 2 belongs to timeline 2.
    EXPECT_NEAR(bone.Objects.at(2).Position().x, 0, 0.01f);
    EXPECT_NEAR(bone.Objects.at(2).Position().y, 30, 0.01f);
}

TEST_F(SpriterAnimationTest, AReplacementIsFittedUnlessItKeepsItsSize) {
    struct Case {
        std::string_view Image, Remap, Shown;
        float Width;
    };
    // A plain replacement is stretched to the 72 of the file it stands in for, while a plus sign
    // keeps its own width of 28. A replacement named without an atlas is looked for in
    // dararazoz_animation.
    const Case cases[] = {
        {"effect_ring.png", "effect_ring=effect_spark", "dararazoz_animation,effect_spark", 72},
        {"effect_ring.png", "effect_ring=+dararazoz_animation,effect_spark", "dararazoz_animation,effect_spark", 28},
        // One at its own size needs nothing of the original; one that cannot be found leaves the original.
        {"no_such_image.png", "no_such_image=+effect_spark", "dararazoz_animation,effect_spark", 28},
        {"effect_ring.png", "effect_ring=NoSuchAtlas,effect_spark", "dararazoz_animation,effect_ring", 72},
    };
    for (const Case& test : cases) {
        const SpriterAnimation animation = ParseAnimation("a", SpriterXml("", Slide, test.Image));
        SpriterAnimationBone& bone = *animation.CreateBone(ParseImageRemap(test.Remap));
        bone.DrawNow();
        EXPECT_TRUE(Shows(bone, test.Shown)) << test.Remap;
        EXPECT_FLOAT_EQ(bone.Objects.at(0).Require<engine::Sprite>().Bounds().width, test.Width) << test.Remap;
    }
}

TEST_F(SpriterAnimationTest, AnActionCompletesOnceAndGivesWayToIdleInTheSameClothes) {
    Actor& hero = NewActor("Human1");
    hero.GetSkeleton().AddRemap("dararazoz_animation,hero_hat", "HeroAtlas,WizardArmor1_hat");
    hero.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    int completions = 0;
    hero.PlaySpriterAnimation("dararazoz/attack", [&] { ++completions; });
    // Sixty frames outlast the attack, so the checks below look at the idle animation that
    // followed it. The flip and the replaced hat were set before the attack and have to be handed
    // on.
    Step(60);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hero.CurrentAnimation(), "dararazoz/idle");
    EXPECT_TRUE(hero.GetSkeleton().RootAnimation()->bFlipped());
    EXPECT_TRUE(Shows(*hero.GetSkeleton().RootAnimation(), "HeroAtlas,WizardArmor1_hat"));
}

TEST_F(SpriterAnimationTest, ATagAnimationThatCannotPlayCompletesAtOnce) {
    Actor& hero = NewActor("Human1");
    int completions = 0;
    EXPECT_NE(hero.GetSkeleton().PlaySpriterTagAnimation("Animation_Idle", [&] { ++completions; }), nullptr);
    EXPECT_TRUE(hero.bIdle);
    // The callback runs inside this call, with no step in between, so a caller waiting for it is
    // not left hanging when there is nothing to play. The earlier idle goes on playing, though
    // bIdle is cleared.
    EXPECT_EQ(hero.GetSkeleton().PlaySpriterTagAnimation("Animation_NoSuchTag", [&] { ++completions; }), nullptr);
    EXPECT_FALSE(hero.bIdle);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hero.CurrentAnimation(), "dararazoz/idle");

    // Without a blueprint the tag cannot be looked up, and this failure too must run the callback
    // before returning null.
    hero.Blueprint = "NoSuchBlueprint";
    const Log::Recorder log;
    EXPECT_EQ(hero.GetSkeleton().PlaySpriterTagAnimation("Animation_Idle", [&] { ++completions; }), nullptr);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(log.Saw("NULL Blueprint!"));
}

TEST_F(SpriterAnimationTest, ACompletionMayStartTheSameAnimationAgain) {
    Actor& hero = NewActor("Human1");
    bool first = false, second = false;
    hero.PlaySpriterAnimation("dararazoz/attack", [&] {
        first = true;
        hero.PlaySpriterAnimation("dararazoz/attack", [&] { second = true; });
    });
    // Stops in the frame in which the first attack completes. Running on for all 60 frames could
    // let the second attack finish as well and hide whether it had been started afresh.
    for (int frame = 0; frame < 60 && !first; ++frame) Step();
    EXPECT_EQ(hero.CurrentAnimation(), "dararazoz/attack");
    EXPECT_FALSE(second);
    Step(60);
    EXPECT_TRUE(second);
}

TEST_F(SpriterAnimationTest, AnInterruptedCompletionRunsButTheInterruptionWins) {
    Actor& hero = NewActor("Human1");
    SpriterAnimationBone* fromCompletion = nullptr;
    hero.PlaySpriterAnimation("dararazoz/attack",
                              [&] { fromCompletion = hero.PlaySpriterAnimation("dararazoz/push"); });
    // No frame passes between the two plays, so the attack is cut off here and its completion
    // starts the push in the middle of this call. The walk was asked for last and must remain,
    // with the push's bone hidden.
    hero.PlaySpriterAnimation("dararazoz/walk");

    EXPECT_EQ(hero.CurrentAnimation(), "dararazoz/walk");
    ASSERT_NE(fromCompletion, nullptr);
    EXPECT_FALSE(fromCompletion->Visible());
}

TEST_F(SpriterAnimationTest, APooledInstanceIsReusedUnlessItsObjectIsGone) {
    const SpriterAnimation& animation = SpriterAnimationManager::GetAnimation("spells/groundfire");
    SpriterAnimationBone* first = animation.CreateBone();
    first->Release();
    EXPECT_EQ(animation.CreateBone(), first);

    first->Release();
    // The bone is in the pool when its engine object is destroyed. Handing it out again would give
    // the caller a bone with nothing to draw on, so a different one is expected.
    first->BoneObject.Destroy();
    Step();
    EXPECT_NE(animation.CreateBone(), first);
}

TEST_F(SpriterAnimationTest, ADestroyedActorHasNoHoldOnItsOldAnimation) {
    Actor& gone = NewActor("Human1");
    gone.Destroy();
    // Created after the first actor is destroyed, so it may be given the very bone that one used.
    // Flipping the old skeleton must then no longer reach it.
    Actor& heir = NewActor("Human1");
    gone.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    EXPECT_FALSE(heir.GetSkeleton().RootAnimation()->bFlipped());
}

TEST_F(SpriterAnimationTest, EveryListedAnimationHasKeysAndPictures) {
    for (const std::string& id : SpriterAnimationManager::ManifestIds()) {
        const SpriterAnimation& animation = SpriterAnimationManager::GetAnimation(id);
        EXPECT_FALSE(animation.MainlineKeys.empty()) << id;
        for (const SpriterFile& file : animation.Files) EXPECT_TRUE(file.Picture()) << id;
    }
}

}  // namespace
}  // namespace QuillonAdventures
