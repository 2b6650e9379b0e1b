/*
 * Exercises sprites named as "atlas,sprite" from creation through repainting, pooling and hit
 * testing, and then the cutting of an isometric mesh into tiles. Results are read from the Sprite
 * and Mesh components of the engine objects, not from the manager's own records. The calls are
 * static and share one pool and one table of atlases, so the pool tests depend on the order of
 * create, release and create again.
 */
#include "presentation/Geometry.h"
#include "presentation/SpriteManager.h"
#include "support/EngineTest.h"

namespace QuillonAdventures {
namespace {

using SpriteManagerTest = EngineTest;

TEST_F(SpriteManagerTest, BadNamesAreReportedAndChangeNothing) {
    const engine::Object object = SpriteManager::CreateSprite("dararazoz_animation,effect_ring,ignored");
    EXPECT_EQ(object.Name(), "dararazoz_animation,effect_ring");

    for (const std::string_view name : {"no comma", "NoSuchAtlas,sprite", "BaseAtlas1,no such sprite"}) {
        // A new recorder for each name starts the count at zero. Three calls leave two errors, as
        // the pooled call answers with an exception.
        const Log::Recorder log;
        EXPECT_FALSE(SpriteManager::CreateSprite(name));
        SpriteManager::SetSprite(object, name);
        EXPECT_THROW(SpriteManager::CreateReusableSprite(name), engine::Error);
        EXPECT_EQ(log.Errors.size(), 2u) << name;
        EXPECT_EQ(object.Require<engine::Sprite>().Picture()->Name, "effect_ring");
    }
}

TEST_F(SpriteManagerTest, AReusedSpriteComesBackAsNew) {
    const engine::Object first = SpriteManager::CreateReusableSprite("dararazoz_animation,effect_ring");
    first.Require<engine::Sprite>().SetColor(Colors::Red);
    first.Require<engine::Sprite>().FlipHorizontally();
    first.Require<engine::Sprite>().Clip = Rect{0, 0, 10, 10};
    SpriteManager::ReleaseSprite(first);
    EXPECT_FALSE(first);

    // This sprite asks for another picture, so any red, flip or clip seen here would be left over
    // from the one released above.
    const auto& second = SpriteManager::CreateReusableSprite("BaseAtlas1,smoke").Require<engine::Sprite>();
    EXPECT_EQ(second.GetColor(), Colors::White);
    EXPECT_FALSE(second.IsFlippedHorizontally());
    EXPECT_FALSE(second.Clip);
}

TEST_F(SpriteManagerTest, ReleaseReturnsEveryPooledSpriteAndForgetsTheAtlases) {
    const engine::Object plain = SpriteManager::CreateReusableSprite("BaseAtlas1,smoke");
    const engine::Object tappable =
        SpriteManager::CreateReusableCollidableSprite("BaseAtlas1,smoke", engine::Anchor::MiddleCenter);
    // The reference is taken before Release and registered again after it, so Release must drop
    // the name without ending the atlas.
    const engine::Atlas& atlas = SpriteManager::GetAtlas("BaseAtlas1");
    EXPECT_THROW(SpriteManager::AddAtlas("BaseAtlas1", atlas), engine::Error);

    SpriteManager::Release();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(tappable);
    EXPECT_NO_THROW(SpriteManager::AddAtlas("BaseAtlas1", atlas));
    EXPECT_EQ(SpriteManager::CreateReusableSprite("BaseAtlas1,smoke").Require<engine::Sprite>().Picture()->Name,
              "smoke");
}

// What hides what lies behind it is known from its baked picture, and changes with the picture.
TEST_F(SpriteManagerTest, BackdropsOfOneColourAndTheWorldMapAreSolidAndARingIsNot) {
    const engine::Object backdrop = SpriteManager::CreateSprite("TownUIAtlas1,BackSolid");
    // The order matters: the ring follows four solid pictures and a solid one follows the ring, so
    // an answer kept from the previous picture fails in either direction.
    for (const auto& [name, solid] : {std::pair{"TownUIAtlas1,BackBlack", true},
                                      {"AdventureUIAtlas1,Background_Black", true},
                                      {"MapAtlas1Low,worldmap_wide", true},
                                      {"MapAtlas1High,worldmap_wide", true},
                                      {"dararazoz_animation,effect_ring", false},
                                      {"TownUIAtlas1,BackSolid", true}}) {
        SpriteManager::SetSprite(backdrop, name);
        EXPECT_EQ(backdrop.Require<engine::Sprite>().Solid(), solid) << name;
    }
}

TEST_F(SpriteManagerTest, OnlyPaintedPixelsAreHit) {
    const engine::Object ring = SpriteManager::CreateCollidableSprite("dararazoz_animation,effect_ring");
    ring.SetPosition({100, 50, 0});
    // The first point lies 28 right of the centre, on the painted band. The centre is inside the
    // picture but transparent, and the last point is 100 away.
    EXPECT_TRUE(SpriteManager::PixelPerfectHitTest({128, 50}, ring));
    EXPECT_FALSE(SpriteManager::PixelPerfectHitTest({100, 50}, ring));
    EXPECT_FALSE(SpriteManager::PixelPerfectHitTest({200, 50}, ring));
}

TEST_F(SpriteManagerTest, IsoTilesInterlockAndTakePicturesOneByOne) {
    const engine::Object ground =
        Geometry::CreateIsoMesh(128, 64, 2, 2, Geometry::Plane2AnchorPoint::BottomLeft, "", false);
    const engine::MeshData& mesh = ground.Require<engine::Mesh>().Data();
    ASSERT_EQ(mesh.Vertices.size(), 16u);
    // Each tile has four vertices, so the third starts at 8. Its corners run top, left, right,
    // bottom and span 64 by 32.
    EXPECT_THAT(std::span(mesh.Vertices).subspan(8, 4),
                testing::ElementsAre(Vector3(32, 48, 0), Vector3(0, 32, 0), Vector3(64, 32, 0), Vector3(32, 16, 0)));

    // A copy is needed, since mesh refers to the live data that the next call changes.
    const std::vector<Vector2> before = mesh.Coords;
    Geometry::SetIsoMeshQuadTexture(ground, 2, 0, 1, "BaseAtlas1", "smoke");
    // Column 0 of row 1 in a mesh two tiles wide is tile 0 + 1 * 2 = 2, vertices 8 to 11. Row 2
    // would be tile 4, past the last one, 3.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(mesh.Coords[i] != before[i], i / 4 == 2) << i;
    EXPECT_THROW(Geometry::SetIsoMeshQuadTexture(ground, 2, 0, 2, "BaseAtlas1", "smoke"), std::out_of_range);
}

}  // namespace
}  // namespace QuillonAdventures
