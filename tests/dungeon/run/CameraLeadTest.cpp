#include "dungeon/run/RunTest.h"

namespace QuillonAdventures {
namespace {

class CameraLeadTest : public RunTest {
protected:
    static Vector2 Camera() { return Vector2(AdventureController::MapCamera().Owner().Position()); }
    static Vector2 HeroAt() { return Vector2(Hero().pPhysics()->Position()) + 0.5f; }

    // A boss that stands still: the spider queen covers the four cells from (dx, dy) up and to the right.
    static Actor& AddQueen(int dx, int dy) {
        Actor& queen = *At(dx, dy).AddActor("Boss_SpiderQueen_EASY");
        queen.RemovePart(queen.GetPart("Brain"));
        return queen;
    }
    static Vector2 MiddleOfQueen(int dx, int dy) {
        return (Vector2(At(dx, dy).Center) + Vector2(At(dx + 1, dy + 1).Center)) / 2.0f + 0.5f;
    }

    // The boss in the open middle of the screen, and the hero clear of its edges, where the buttons are.
    static void ExpectFramed(Vector2 boss, std::string_view when) {
        const Vector2 half = AdventureController::MapCamera().VisibleArea().Size() / 2.0f;
        const Vector2 bossOff = glm::abs(boss - Camera()), heroOff = glm::abs(HeroAt() - Camera());
        EXPECT_LE(bossOff.x, half.x * 0.3f + 1) << when;
        EXPECT_LE(bossOff.y, half.y * 0.3f + 1) << when;
        EXPECT_LE(heroOff.x, half.x * 0.6f + 1) << when;
        EXPECT_LE(heroOff.y, half.y * 0.45f + 1) << when;
    }

    static void ExpectCameraNear(Vector2 where, std::string_view when) {
        EXPECT_NEAR(Camera().x, where.x, 1) << when;
        EXPECT_NEAR(Camera().y, where.y, 1) << when;
    }
};

TEST_F(CameraLeadTest, ABossInSightIsFramedWithTheHeroAndTheCameraComesBackWhenItIsGone) {
    ExpectCameraNear(HeroAt(), "at the start");
    AddDummy(-3, 2);
    game.Wait(2);
    ExpectCameraNear(HeroAt(), "a plain monster is not framed");

    Actor& queen = AddQueen(4, -3);
    game.Step();
    const Vector2 moved = Camera();
    EXPECT_NE(moved, HeroAt()) << "the camera sets off at once";
    EXPECT_LT(glm::length(moved - HeroAt()), Map::CellTileWidth / 2) << "but does not jump";
    game.Wait(2);
    ExpectFramed(MiddleOfQueen(4, -3), "the boss in sight");

    Act("West");
    game.Wait(2);
    ExpectFramed(MiddleOfQueen(4, -3), "after the hero has moved");

    At(4, -3).SetVisible(false);
    game.Wait(2);
    ExpectCameraNear(HeroAt(), "a boss out of sight");
    At(4, -3).SetVisible(true);
    game.Wait(2);
    queen.Destroy();
    game.Wait(2);
    ExpectCameraNear(HeroAt(), "a boss that is gone");

    AddQueen(1, 0);
    game.Wait(2);
    ExpectCameraNear(HeroAt(), "a boss already in the open is left where it is");
}

}  // namespace
}  // namespace QuillonAdventures
