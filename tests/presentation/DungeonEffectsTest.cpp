/*
 * Plays the dungeon's effects in a running game and checks what they leave behind: particles, a
 * flung body, lines and thrown things, curtains, fog and darkness. Apart from the particle test,
 * which needs no game, each test starts inside a dungeon, sets something off, lets the game run on
 * with Step or Wait and then looks at the objects still active. The hero, the level and the
 * particles are reached through static calls, so what a test does to them lasts for the rest of
 * that test.
 */
#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/LevelFog.h"
#include "engine/render/Line.h"
#include "engine/render/Mesh.h"
#include "presentation/Particle.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "presentation/effects/Bolts.h"
#include "presentation/effects/Tethers.h"
#include "presentation/effects/Throw.h"
#include "presentation/fog/FogLayer.h"
#include "presentation/fog/FogManager.h"
#include "support/GameTest.h"

namespace QuillonAdventures {
namespace {

class DungeonEffectsTest : public GameTest {
protected:
    void SetUp() override {
        game.NewGame();
        game.EnterDungeon("Woods1_Easy");
        game.Wait(2);
    }

    // Dereferenced unchecked, as is the level below, so both are for use only once SetUp has
    // entered the dungeon.
    static Actor& Hero() { return *AdventureController::Player(); }
    static Map& Level() { return *AdventureController::CurrentMap_(); }

    // Gathers plain pointers to the components there at this moment. Objects may go in any later
    // step, so gather again after Step or Wait rather than keep the list.
    template <class T>
    static std::vector<T*> AllActive() {
        std::vector<T*> found;
        for (const engine::Object object : engine::Object::All()) {
            if (object.Active() && object.Get<T>()) found.push_back(object.Get<T>());
        }
        return found;
    }
};

TEST(ParticleTest, AHomingSparkForgetsItsLaunchSizeAndShrinksInItsSecondHalf) {
    Particle spark;
    spark.Type = ParticleType::Spliner;
    spark.Lifespan = 1;
    spark.Scale = Vector2(3);
    const Vector3 farAway{10000, 0, 0};
    ASSERT_TRUE(spark.Fly(0.01f, farAway));
    EXPECT_FLOAT_EQ(spark.Scale.x, 1);
    // The two flights add up to 0.75 of a Lifespan of 1, well into the second half, where the size
    // must have come down from 1 to 0.6875.
    ASSERT_TRUE(spark.Fly(0.74f, farAway));
    EXPECT_NEAR(spark.Scale.x, 0.6875f, 1e-5f);
    EXPECT_EQ(spark.Scale.y, spark.Scale.x);
}

TEST_F(DungeonEffectsTest, NoCoinIsLostWhenThePoolOverflows) {
    // Room for 8 particles and 20 coins to launch: the 12 that find no place must pay out all the
    // same.
    ParticleManager::Init(8);
    const int before = Rules::GetResource("Gold");
    for (int i = 0; i < 20; ++i) ParticleManager::AddSpliner(ParticleManager::CoinSprite, Hero().WorldPosition());
    game.Wait(1.1f);
    EXPECT_EQ(Rules::GetResource("Gold"), before + 20);
    EXPECT_EQ(ParticleManager::LiveCount(), 0);
}

TEST_F(DungeonEffectsTest, ParticlesDeliverUnlessCleared) {
    AdventureController& run = *AdventureController::Controller();
    const auto launch = [] {
        ParticleManager::AddSpliner(ParticleManager::StaminaSprite, {});
        ParticleManager::AddSplinerUnhinged(ParticleManager::ExperienceSprite, {}, {100, 0, 0}, 0.5f);
        ParticleManager::AddSpliner("BaseAtlas1,smoke", {}, "", 0, "Consumable:HealthPotion");
    };
    run.SetStamina(0);

    // The same three are launched twice. The cleared lot must give nothing, or the checks would
    // find 2 stamina, 10 experience and two potions. CollectAll delivers at once, with no step of
    // the game in between.
    launch();
    ParticleManager::Clear();
    launch();
    ParticleManager::CollectAll();

    EXPECT_EQ(run.Stamina(), 1);
    EXPECT_EQ(run.XP, 5);
    EXPECT_THAT(run.ItemQueue, testing::ElementsAre("Consumable:HealthPotion"));
}

TEST_F(DungeonEffectsTest, WithoutGoreTheBodyIsStillFlung) {
    Rules::SetGamestateInt("Gore", 0);
    // Taken before the murder, since the skeleton gives up its root and returns null afterwards,
    // while the body flies on by itself.
    SpriterAnimationBone* body = Hero().GetSkeleton().RootAnimation();
    const Vector3 start = body->BoneObject.Position();
    ViewEffects::Murder(Hero(), false);
    game.Wait(0.2f);

    EXPECT_EQ(ParticleManager::LiveCount(), 0);
    EXPECT_EQ(Hero().GetSkeleton().RootAnimation(), nullptr);
    EXPECT_GT(body->BoneObject.Position().y, start.y + 50);
    // Half a second after the blow in all, by when the body must have vanished.
    game.Wait(0.3f);
    EXPECT_FALSE(body->Visible());
}

TEST_F(DungeonEffectsTest, LinesAndThrowsClearUpAfterThemselves) {
    const Vector3 here = Hero().WorldPosition(), there = here + Vector3(200, 0, 0);
    LightningBolt::Bolt("Purple", {here, there}, 0.8f);
    LaserArrow::Bolt({here, there}, 0.2f);
    ToungePart::Lick(there, Hero(), "W", Colors::White);
    const engine::Object fork = Throw::Launch("BaseItemAtlas1,pitchfork_wood", *Level().GetCell(1, 1), Hero());
    Rope::FromObject(fork, Hero());
    game.Step(2);
    // At least one line each for the bolt, the arrow, the tongue and the rope. They are counted
    // after two steps, before the shortest of them, at 0.2, has run out.
    EXPECT_GE(AllActive<engine::Line>().size(), 4u);

    game.Wait(1.5f);
    EXPECT_THAT(AllActive<engine::Line>(), testing::IsEmpty());
    // The handle turns false once its object is gone, so the pitchfork must have been destroyed
    // and not merely hidden.
    EXPECT_FALSE(fork);
}

TEST_F(DungeonEffectsTest, CurtainsCallBackOnceAndGo) {
    const std::size_t spritesBefore = AllActive<engine::Sprite>().size();
    int calls = 0;
    ViewEffects::CloseCurtains([&] { ++calls; });
    ASSERT_TRUE(game.Until([&] { return calls > 0; }, 2));
    // Counted as soon as the callback has run: the four curtain sprites must still be up then, and
    // go only later.
    EXPECT_EQ(AllActive<engine::Sprite>().size(), spritesBefore + 4) << "they must hide the frame of the scene change";

    game.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AllActive<engine::Sprite>().size(), spritesBefore);
}

TEST_F(DungeonEffectsTest, FogLiesExactlyOverTheUnseenCells) {
    const FogOfWarLayer& fog = *AllActive<FogOfWarLayer>().at(0);
    for (const Cell* cell : Level().AllCells()) {
        // Solid walls are left out, as the fog over them is not held to this rule.
        if (cell->Wall == WallTypes::Solid) continue;
        EXPECT_EQ(fog.OpacityAt(Vector2(cell->Center)), cell->Visible() ? 0 : 1) << cell->x << "," << cell->y;
    }
}

// The next level's fog takes up the last one's opacities and mask: what the last cleared must come back covered.
TEST_F(DungeonEffectsTest, TheNextLevelsFogKeepsNoHoleOfTheLast) {
    // The step in between lets the fog clear everywhere, so that there are holes to inherit.
    // Without it the test would pass whatever the new fog took over.
    for (Cell* cell : Level().AllCells()) cell->SetVisible(true);
    game.Step();
    for (Cell* cell : Level().AllCells()) cell->SetVisible(false);
    LayLevelFog(Level());
    game.Step();
    const FogOfWarLayer& fog = *AllActive<FogOfWarLayer>().at(0);
    for (const Cell* cell : Level().AllCells()) {
        EXPECT_EQ(fog.OpacityAt(Vector2(cell->Center)), 1) << cell->x << "," << cell->y;
    }
}

// A level of another size lays a fog of war with a cover of its own, in the frame that clears the last. The last
// level's layers go only at the end of that frame, and must still draw from the cover that they were laid with.
TEST_F(DungeonEffectsTest, TheLastLevelsFogKeepsItsCoverUntilItGoes) {
    Map& wider = *Make<Map>(Level().Width + 4, Level().Height);
    // LayLevelFog chooses its pictures by the builders, so the wider level needs them as well.
    wider.Builders = Level().Builders;
    LayLevelFog(wider);
    game.Capture();  // draws the layers of both levels, which the sanitizers watch
    game.Step();
    // Gathered after the step, when the old layers have gone. Each one left must have the wider
    // level's size.
    const std::vector<FogOfWarLayer*> fogs = AllActive<FogOfWarLayer>();
    ASSERT_FALSE(fogs.empty());
    for (const FogOfWarLayer* fog : fogs) EXPECT_EQ(fog->Cells(), Vector2i(wider.Width, wider.Height));
}

TEST_F(DungeonEffectsTest, EveryLevelHasThePlainOrTheIceFogUnderItsOwn) {
    struct Case {
        std::string Builders;
        // Nearest means the smallest z, by which the layers are sorted below.
        std::vector<std::string> Fogs;  // the nearest first
    };
    const Case cases[] = {
        {"WoodsMap", {"fog_forest", "fog"}},
        {"CaveMap BlueCave Darkness", {"fog_blue_forest_cave", "fog"}},
        {"SwampMap", {"fog"}},
        {"IceMap", {"fog_ice"}},
        {"IceCave1Map", {"fog_ice_cave"}},
    };
    for (const Case& level : cases) {
        Level().Builders = level.Builders;
        LayLevelFog(Level());
        // Lets the layers of the case before go, which would otherwise be counted with the new
        // ones.
        game.Step();
        std::vector<FogOfWarLayer*> fogs = AllActive<FogOfWarLayer>();
        std::ranges::sort(fogs, {}, [](const FogOfWarLayer* fog) { return fog->Owner().Position().z; });
        ASSERT_EQ(fogs.size(), level.Fogs.size()) << level.Builders;
        for (std::size_t i = 0; i < fogs.size(); ++i) {
            // Compares addresses, which relies on Load giving the same texture for the same name.
            EXPECT_EQ(fogs[i]->Owner().Require<engine::Mesh>().Material.Image,
                      &engine::Texture::Load("Images/Environment/" + level.Fogs[i]))
                << level.Builders << " " << i;
        }
    }
}

TEST_F(DungeonEffectsTest, LightFollowsItsBearerAndLeavesNoTrace) {
    FogManager::CreateFogObject(Level().Width, Level().Height, 10, "Images/Environment/darkness",
                                FogLayerType::Darkness);
    const DarknessLayer& darkness = *AllActive<DarknessLayer>().at(0);
    const Vector2 here(Hero().WorldPosition()), there = here + Vector2(400, 0);
    game.Step(3);
    EXPECT_EQ(darkness.OpacityAt(here), 0);

    Hero().SetPosition({there, 0});
    game.Step(3);
    // Where the hero stood, the darkness must close again to its full 0.55, while his new place,
    // 400 away, is clear.
    EXPECT_NEAR(darkness.OpacityAt(here), 0.55f, 1e-4f);
    EXPECT_EQ(darkness.OpacityAt(there), 0);

    FogManager::RemoveActor(Hero());
    // No step comes before this check: taking the bearer away must darken his place at once.
    EXPECT_NEAR(darkness.OpacityAt(there), 0.55f, 1e-4f);
}

}  // namespace
}  // namespace QuillonAdventures
