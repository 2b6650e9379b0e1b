#include <optional>
#include <set>

#include "core/GameController.h"
#include "core/blueprints/ActorBlueprint.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/RunTest.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/controls/BorderControl.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

// What a drawn object covers on the screen that the camera shows; none while it is not shown.
std::optional<Rect> DrawnArea(const engine::Drawable& drawn, const engine::Camera& camera) {
    const engine::Object object = drawn.Owner();
    if (!drawn.Enabled || drawn.Alpha() <= 0 || !object.Active()) return std::nullopt;
    const Rect local = drawn.Bounds();
    std::optional<Rect> area;
    for (const Vector2& corner :
         {local.Min(), local.Max(), Vector2(local.x, local.Max().y), Vector2(local.Max().x, local.y)}) {
        const Vector2 point = camera.WorldToScreen(object.ToWorld({corner, 0}));
        area = area ? Rect::Between(glm::min(area->Min(), point), glm::max(area->Max(), point))
                    : Rect::Between(point, point);
    }
    return area;
}

// What all the objects of the tree cover together.
std::optional<Rect> DrawnArea(engine::Object tree, const engine::Camera& camera) {
    std::optional<Rect> all;
    for (const engine::Drawable* drawn : tree.DrawablesInTree()) {
        const std::optional<Rect> area = DrawnArea(*drawn, camera);
        if (!area) continue;
        all = all ? Rect::Between(glm::min(all->Min(), area->Min()), glm::max(all->Max(), area->Max())) : area;
    }
    return all;
}

// Whether anything that the control or those within it draw, short of a backdrop, lies over the area.
bool Covers(const ViewControl& control, Rect area) {
    if (control.bHidden()) return false;
    const float quarterScreen = engine::Screen::Width() * engine::Screen::Height() / 4;
    for (const auto& [id, element] : control.Elements) {
        if (!element || !element.Active()) continue;
        for (const engine::Drawable* drawn : element.DrawablesInTree()) {
            const std::optional<Rect> over = DrawnArea(*drawn, engine::Camera::Interface());
            if (!over || over->width * over->height >= quarterScreen) continue;
            const Rect both = area.Intersection(*over);
            if (both.width > 0 && both.height > 0) return true;
        }
    }
    return std::ranges::any_of(control.Controls, [&](const auto& child) { return Covers(*child.second, area); });
}

class CameraLeadTest : public RunTest {
protected:
    explicit CameraLeadTest(Playtest::Options options = {}) : RunTest(std::move(options)) {}

    static Vector2 Camera() { return Vector2(AdventureController::MapCamera().Owner().Position()); }
    static Vector2 HeroAt() { return Vector2(Hero().pPhysics()->Position()) + 0.5f; }

    // A boss that stands still: the spider queen covers the four cells from (dx, dy) up and to the right.
    static Actor& AddQueen(int dx, int dy) {
        Actor& queen = *At(dx, dy).AddActor("Boss_SpiderQueen_EASY");
        queen.RemovePart(queen.GetPart("Brain"));
        return queen;
    }

    // The hero and the ring of cells around it, where the fight is.
    static Rect HeroSurroundings() {
        const Vector3 reach(Map::CellTileWidth * 1.5f, Map::CellTileHeight * 1.5f, 0);
        const engine::Camera& camera = AdventureController::MapCamera();
        return Rect::Between(camera.WorldToScreen(Hero().CurrentCell()->Center - reach),
                             camera.WorldToScreen(Hero().CurrentCell()->Center + reach));
    }

    // The button, bar or compass piece that lies over the area, or the screen's edge that cuts it; empty for none.
    static std::string WhatHides(Rect area) {
        if (glm::any(glm::lessThan(area.Min(), Vector2())) ||
            glm::any(glm::greaterThan(area.Max(), engine::Screen::Size())))
            return "the screen's edge";
        for (const auto& [id, control] : Dungeon().DungeonView().Controls()) {
            if (Covers(*control, area)) return id;
        }
        return {};
    }

    // The button, bar or compass piece that lies over the area; empty for none, though the screen's edge cut it.
    static std::string WhatCovers(Rect area) {
        for (const auto& [id, control] : Dungeon().DungeonView().Controls()) {
            if (Covers(*control, area)) return id;
        }
        return {};
    }

    static void ExpectFramed(const Actor& boss, std::string_view when) {
        const std::optional<Rect> picture =
            DrawnArea(boss.GetSkeleton().SkeletonRoot(), AdventureController::MapCamera());
        ASSERT_TRUE(picture) << when;
        EXPECT_EQ(WhatHides(*picture), "") << when << ": the boss";
        EXPECT_EQ(WhatHides(HeroSurroundings()), "") << when << ": the hero";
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
    ASSERT_NE(WhatHides(*DrawnArea(queen.GetSkeleton().SkeletonRoot(), AdventureController::MapCamera())), "")
        << "the boss starts under the compass";
    game.Step();
    const Vector2 moved = Camera();
    EXPECT_NE(moved, HeroAt()) << "the camera sets off at once";
    EXPECT_LT(glm::length(moved - HeroAt()), Map::CellTileWidth / 2) << "but does not jump";
    game.Wait(2);
    ExpectFramed(queen, "the boss in sight");

    Act("West");
    game.Wait(2);
    ExpectFramed(queen, "after the hero has moved");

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

// Between the hero's steps the camera keeps still, though the view shakes, the buttons swell and the boss stirs.
TEST_F(CameraLeadTest, TheCameraKeepsStillWhileNothingMoves) {
    AddQueen(4, -3);
    game.Wait(2);
    const Vector2 settled = Camera();
    ViewEffects::ShakeView();
    Dungeon().DungeonView().FlashArrow("E");
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        ExpectCameraNear(settled, fmt::format("frame {}", frame));
    }
}

// A boss that leaps to another cell, or one that rises into sight from nothing, is framed where it now stands.
TEST_F(CameraLeadTest, ABossThatLeapsOrGrowsIsFramedAnew) {
    Actor& queen = AddQueen(-4, 1);
    game.Wait(2);
    ExpectFramed(queen, "before its leap");
    At(4, -3).AddActor(queen);
    game.Wait(2);
    ExpectFramed(queen, "after its leap");

    queen.Destroy();
    Actor& risen = AddQueen(3, -4);
    const engine::Object picture = risen.GetSkeleton().SkeletonRoot();
    const Vector3 scale = picture.LocalScale();
    picture.SetLocalScale(scale * 0.2f);
    game.Wait(2);
    picture.SetLocalScale(scale);
    ASSERT_NE(WhatHides(*DrawnArea(picture, AdventureController::MapCamera())), "") << "it rises under the compass";
    game.Wait(2);
    ExpectFramed(risen, "once it has risen");
}

// A wheel or a pinch zooms the view, and the buttons then stand over other cells.
TEST_F(CameraLeadTest, AZoomedViewIsFramedAnew) {
    Actor& queen = AddQueen(2, -3);
    game.Wait(2);
    ExpectFramed(queen, "before the zoom");
    const Vector2 before = Camera();
    const float size = AdventureController::MapCamera().Size;
    engine::Input::Post(engine::Input::WheelEvent{2});
    game.Wait(2);
    ASSERT_LT(AdventureController::MapCamera().Size, size) << "zoomed in";
    EXPECT_NE(Camera(), before);
    ExpectFramed(queen, "after the zoom");
}

// The left hand's compass stands in the bottom left corner, and a large one reaches further.
TEST_F(CameraLeadTest, TheButtonsAreShunnedWhereverTheyStand) {
    Actor& queen = AddQueen(-4, -3);
    game.Wait(2);
    Rules::SetHandedness("Left");
    engine::Settings::SetInt("CompassSize", ViewDungeon::LargeLayout);
    Dungeon().DungeonView().Recreate();
    Dungeon().Views->SetView("Dungeon");
    EXPECT_NE(WhatHides(*DrawnArea(queen.GetSkeleton().SkeletonRoot(), AdventureController::MapCamera())), "")
        << "the compass comes over the boss";
    game.Wait(2);
    ExpectFramed(queen, "the left hand's large compass");
    Rules::SetHandedness("Right");
    engine::Settings::SetInt("CompassSize", ViewDungeon::MediumLayout);
}

// A scene that moves the camera itself keeps it, though the camera was still on its way, until the hero steps.
TEST_F(CameraLeadTest, ASceneThatMovesTheCameraKeepsItUntilTheHeroSteps) {
    Actor& queen = AddQueen(4, -3);
    game.Step(5);
    At(-6, 6).CenterCamera();
    game.Wait(2);
    ExpectCameraNear(Vector2(At(-6, 6).Center) + 0.5f, "while the scene holds it");
    Act("West");
    game.Wait(2);
    ExpectFramed(queen, "after the hero's step");
}

// The frozen demon's release is watched from the demon, as the hero stands off and waits.
TEST_F(CameraLeadTest, TheFrozenDemonIsWatchedAsItIsReleased) {
    game.EnterDungeon("Ice1_Easy", "Farmer", 6);
    Map& arena = *Dungeon().CurrentMap;
    const Vector2 demon = Vector2(arena.FindObject("DemonBoss_FROZEN")->pPhysics()->Position()) + 0.5f;
    // The hero comes in sight of the demon and waits: it is seen as the camera is still on its way.
    arena.GetCell(8, 10)->AddActor(Hero());
    Hero().pPhysics()->HurryWalk();
    AwaitHeroTurn();
    ASSERT_NE(GameController::CurrentController()->HeroLead, Vector2());
    game.Perform("Wait");
    game.AwaitView("Chat", 5);
    while (game.ViewID() == "Chat") {
        game.Step(2);
        game.Perform("Accept");
    }
    game.Wait(1.5f);  // as the camera turns to the demon
    for (int tenth = 0; tenth < 45; ++tenth) {
        ExpectCameraNear(demon, fmt::format("{} seconds into the release", 1.5f + tenth / 10.0f));
        game.Wait(0.1f);
    }
    EXPECT_TRUE(arena.FindObject("DemonBoss_EASY")) << "the demon is free";
}

// Every screen lays its buttons out its own way.
struct LeadScreen {
    int Width, Height;
    bool Phone;
};

class CameraLeadScreensTest : public CameraLeadTest, public testing::WithParamInterface<LeadScreen> {
protected:
    CameraLeadScreensTest() : CameraLeadTest(Options()) {}

    static Playtest::Options Options() {
        Playtest::Options options;
        options.Width = GetParam().Width;
        options.Height = GetParam().Height;
        options.Phone = GetParam().Phone;
        return options;
    }
};

TEST_P(CameraLeadScreensTest, ABossIsShownClearOfTheButtons) {
    // Towards the compass, the item and ability buttons, the minimap and the top bar.
    int hiddenAtFirst = 0;
    for (const Vector2i place : {Vector2i(4, -3), Vector2i(-4, -3), Vector2i(3, 1), Vector2i(-4, 1), Vector2i(0, 2),
                                 Vector2i(5, 1), Vector2i(5, -2), Vector2i(-5, 1)}) {
        const std::string where = fmt::format("a boss at ({}, {})", place.x, place.y);
        Actor& queen = AddQueen(place.x, place.y);
        game.Step();
        hiddenAtFirst +=
            !WhatHides(*DrawnArea(queen.GetSkeleton().SkeletonRoot(), AdventureController::MapCamera())).empty();
        game.Wait(2);
        ExpectFramed(queen, where);
        queen.Destroy();
        game.Wait(2);
        ExpectCameraNear(HeroAt(), where + " that is gone");
    }
    EXPECT_GE(hiddenAtFirst, 3) << "of the bosses, so many start under a button or beyond the edge";

    // On a small screen these stand too far off to show whole beside the hero, who is never given up for them.
    for (const Vector2i place : {Vector2i(-6, -4), Vector2i(2, 3)}) {
        Actor& queen = AddQueen(place.x, place.y);
        game.Wait(2);
        EXPECT_EQ(WhatHides(HeroSurroundings()), "") << fmt::format("a boss at ({}, {}): the hero", place.x, place.y);
        queen.Destroy();
        game.Wait(2);
    }
}

// A boss that stands further off than the screen reaches, but so tall that its head shows over the screen's edge,
// under the phone's buttons.
TEST_P(CameraLeadScreensTest, TheHeadOfATallBossFurtherOffIsShownClearOfTheButtons) {
    for (const Vector2i place : {Vector2i(3, -5), Vector2i(4, -6), Vector2i(0, -6)}) {
        const std::string where = fmt::format("a boss at ({}, {})", place.x, place.y);
        Actor& queen = AddQueen(place.x, place.y);
        game.Wait(2);
        EXPECT_EQ(WhatCovers(*DrawnArea(queen.GetSkeleton().SkeletonRoot(), AdventureController::MapCamera())), "")
            << where;
        EXPECT_EQ(WhatHides(HeroSurroundings()), "") << where << ": the hero";
        queen.Destroy();
        game.Wait(2);
    }
}

// The item dialog is decided on with the hero in sight, and the buttons it stands among are shaded: a touch on them
// is the shade's.
TEST_P(CameraLeadScreensTest, TheItemDialogLeavesTheHeroInSightAndShadesTheButtons) {
    Dungeon().SetItemSlot("FireballScroll");
    game.Press("Item");
    game.Step(2);
    ASSERT_TRUE(Dungeon().Views->IsCurrent("UseItem"));
    const View& dialog = *Dungeon().Views->CurrentView;
    const std::optional<Rect> plate =
        DrawnArea(dialog.Child<ImagePanelControl>("Dialog").Plate, engine::Camera::Interface());
    const std::optional<Rect> hero = DrawnArea(Hero().GetSkeleton().SkeletonRoot(), AdventureController::MapCamera());
    ASSERT_TRUE(plate && hero);
    EXPECT_FALSE(plate->Overlaps(*hero)) << "the plate hides the hero";
    const std::optional<Rect> shade = DrawnArea(dialog["Veil"].Element("ButtonFace"), engine::Camera::Interface());
    ASSERT_TRUE(shade);
    for (const auto& [id, control] : Dungeon().DungeonView().Controls()) {
        if (control->bHidden()) continue;
        EXPECT_TRUE(shade->Contains(engine::Camera::Interface().WorldToScreen(control->Position()))) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(, CameraLeadScreensTest,
                         testing::Values(LeadScreen{1024, 768, false}, LeadScreen{1280, 800, false},
                                         LeadScreen{1920, 1080, false}, LeadScreen{2560, 1600, false},
                                         LeadScreen{1920, 1080, true}, LeadScreen{1280, 720, true}),
                         [](const testing::TestParamInfo<LeadScreen>& info) {
                             return fmt::format("{}x{}{}", info.param.Width, info.param.Height,
                                                info.param.Phone ? "Phone" : "");
                         });

// A level whose boss is in sight as it starts shows it clear of the buttons, though it stand so far off that only its
// head shows over the screen's edge, with the hero clear of them as well.
class BossAtTheStartTest : public CameraLeadScreensTest {
protected:
    void SetUp() override { PickEquipmentView::ChooseStarterKit("Farmer"); }
};

TEST_P(BossAtTheStartTest, IsShownClearOfTheButtons) {
    // Of the screen's height and width, what is open between the bars and the buttons, at its narrowest.
    constexpr float RoomForBoth = 0.75f;
    int shown = 0;
    for (const auto& [id, dungeon] : DungeonFactory::Dungeons()) {
        if (!id.ends_with("_Easy")) continue;
        for (const auto& [number, level] : dungeon.LevelBlueprints) {
            // Each time laid out anew, the boss stands elsewhere.
            for (int entry = 0; entry < 3; ++entry) {
                game.EnterDungeon(id, "Farmer", number);
                DebugConsole::Execute("scout");  // as the tour does, so that every boss near the hero is in sight
                game.Wait(3);
                for (const Cell* cell : Dungeon().CurrentMap->AllCells()) {
                    for (const Actor* boss : cell->Actors) {
                        if (!boss->IsBoss() || boss->bDestroyed || boss->CurrentCell() != cell) continue;
                        const std::optional<Rect> picture =
                            DrawnArea(boss->GetSkeleton().SkeletonRoot(), AdventureController::MapCamera());
                        if (!picture || !picture->Overlaps(Rect::Between({}, engine::Screen::Size()))) continue;
                        const std::string where = fmt::format("{} on level {}", boss->GetBlueprint().Name, number);
                        const Rect hero = HeroSurroundings();
                        EXPECT_EQ(WhatHides(hero), "") << where << ": the hero";
                        // The frozen demon's ice, or the mushroom king and queen four cells off, stand too tall to
                        // show whole beside the hero, who comes first.
                        const Vector2 both =
                            glm::max(picture->Max(), hero.Max()) - glm::min(picture->Min(), hero.Min());
                        if (glm::any(glm::greaterThan(both, engine::Screen::Size() * RoomForBoth))) continue;
                        ++shown;
                        EXPECT_EQ(WhatCovers(*picture), "") << where;
                    }
                }
            }
        }
    }
    EXPECT_GE(shown, 3) << "bosses in sight at the start of their levels, with room to show them";
}

INSTANTIATE_TEST_SUITE_P(, BossAtTheStartTest,
                         testing::Values(LeadScreen{1024, 768, false}, LeadScreen{1920, 1080, true},
                                         LeadScreen{1280, 720, true}),
                         [](const testing::TestParamInfo<LeadScreen>& info) {
                             return fmt::format("{}x{}{}", info.param.Width, info.param.Height,
                                                info.param.Phone ? "Phone" : "");
                         });

}  // namespace
}  // namespace QuillonAdventures
