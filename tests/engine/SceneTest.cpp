/*
 * Small scenes are built, run for a number of frames and then looked at through their handles. An
 * Object or Ref turns false once what it names is gone, and destruction waits for a frame, so
 * several tests look both before and after Step. Diarist writes its hooks into a diary that the
 * test owns, which shows their order or that none ran. A frame is a sixtieth of a second: the
 * tween tests reckon with that.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Collider.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SceneTest = QuillonAdventures::EngineTest;
using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

class Diarist : public Component {
public:
    // Keeps a reference, so the diary must be declared before the object and outlive it.
    explicit Diarist(std::vector<std::string>& diary) : diary_(diary) {}

    void Start() override {
        diary_.push_back("start");
        StartRoutine(Steps());
    }
    void Update() override {
        diary_.push_back("update");
        if (Throws) throw Error("broken");
    }
    void LateUpdate() override { diary_.push_back("late"); }
    void OnDestroy() override { diary_.push_back("destroy"); }

    bool Throws = false;

private:
    // Begun in Start but yields first, so its entry falls in the second frame, between Update and
    // LateUpdate.
    Routine Steps() {
        co_yield NextFrame;
        diary_.push_back("routine");
    }

    std::vector<std::string>& diary_;
};

TEST_F(SceneTest, AFrameRunsItsHooksInOrderAndSurvivesAnException) {
    std::vector<std::string> diary;
    const Object object = Object::Create();
    object.Add<Diarist>(diary).Throws = true;
    Log::Recorder log;
    Step(2);
    object.Destroy();
    // Destroy only marks the object; the handle holds until the next frame has run.
    EXPECT_TRUE(object);
    Step();

    // Frame one gives start, update, late; frame two gives update, routine, late. Update throws in
    // both, so a throw neither skips LateUpdate nor switches the component off. The third frame
    // adds no update, only the destruction.
    EXPECT_THAT(diary, ElementsAre("start", "update", "late", "update", "routine", "late", "destroy"));
    EXPECT_TRUE(log.Saw("broken"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object.Name(), Error);
}

TEST_F(SceneTest, AMissingComponentIsNamedAsTheCodeNamesIt) {
    const Object plain = Object::Create("Plain");
    EXPECT_THAT([&] { plain.Require<Sprite>(); },
                testing::ThrowsMessage<Error>(testing::StrEq(R"(Object "Plain" has no Sprite)")));
    // Diarist sits in an unnamed namespace inside engine, and neither may show in the message.
    EXPECT_THAT([&] { plain.Require<Diarist>(); },
                testing::ThrowsMessage<Error>(testing::StrEq(R"(Object "Plain" has no Diarist)")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceAndAHalfTurnReversesDepths) {
    const Object parent = Object::Create(), child = Object::Create();
    parent.SetPosition({100, 0, 10});
    parent.SetLocalScale({2, 2, 1});
    child.SetPosition({120, 6, 7});
    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear(Vector3(120, 6, 7)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(0.5f, 0.5f, 1)));

    parent.SetLocalAngles({0, 180, 0});
    // Under the parent the child lies at (10, 3, -3). The half turn about y makes that (-10, 3,
    // 3), doubled in x and y to (-20, 6, 3), and the parent's (100, 0, 10) is added.
    EXPECT_THAT(child.Position(), IsNear(Vector3(80, 6, 13)));

    parent.SetLocalScale({});
    // A parent scaled to nothing puts each child on its own place, so (1, 2, 3) cannot be reached;
    // dividing by the zero scale would give a NaN, which IsNear refuses.
    child.SetPosition({1, 2, 3});
    EXPECT_THAT(child.Position(), IsNear(parent.Position()));
}

TEST_F(SceneTest, APoolHandsBackAStrippedObjectUnderANewHandle) {
    static ObjectPool pool([] { return Object::Create().Add<Sprite>().Owner(); });
    const Object first = pool.Take();
    const Ref<Collider> added = first.Add<Collider>();
    Tween::MoveTo(first, {100, 0, 0}, 1);
    pool.Return(first);
    // The handle went stale with the first Return, so this one must not make the object idle
    // twice, nor the one below take it back from its new holder. Either would leave IdleCount
    // above 0.
    pool.Return(first);
    const Object second = pool.Take();
    pool.Return(first);
    // Half the length of the move begun above, which would show in the position if it still ran.
    Step(30);

    EXPECT_FALSE(first);
    EXPECT_FALSE(added);
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_EQ(second.Components().size(), 1u);
    EXPECT_EQ(second.Position(), Vector3());
}

TEST_F(SceneTest, EndingASceneForgetsItWithoutTellingAnyone) {
    static SceneLocal<int*> pointer;
    std::vector<std::string> diary;
    pointer = Make<int>(3);
    const Object local = Object::Create(), kept = Object::Create();
    local.Add<Diarist>(diary);
    kept.KeepAcrossScenes();
    Scene::Register("Next", [] {});
    Scene::Load("Next");
    Step();

    EXPECT_EQ(pointer.Get(), nullptr);
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    // Neither start nor destroy was written: the scene went before the component's first frame,
    // and without calling its hooks.
    EXPECT_THAT(diary, testing::IsEmpty());
}

TEST_F(SceneTest, PickingFindsTheFrontmostOfWhatCanBePicked) {
    std::vector<Object> boxes;
    for (const float z : {5, 1, 0, -1, -2}) {
        boxes.push_back(Object::Create());
        boxes.back().Add<Collider>().SetBox({10, 10});
        boxes.back().SetPosition({0, 0, z});
    }
    // The three frontmost, as a lower z is nearer, each ruled out in a different way; what remains
    // is z 1 before z 5.
    boxes[2].SetLayer(UnpickableLayer);
    boxes[3].SetActive(false);
    boxes[4].SetCollidable(false);
    EXPECT_THAT(Pick({4, 4}), ElementsAre(boxes[1], boxes[0]));
    // A box of 10 reaches 5 from its centre, so 4 is inside and 6 is not.
    EXPECT_THAT(Pick({6, 0}), testing::IsEmpty());
}

// Objects destroyed together leave the parent that stays in one sweep, and take their colliders with them.
TEST_F(SceneTest, ChildrenDestroyedTogetherLeaveTheRestInOrder) {
    const Object parent = Object::Create();
    std::vector<Object> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(Object::Create());
        children.back().SetParent(parent);
        children.back().Add<Collider>().SetBox({10, 10});
        children.back().SetPosition({0, 0, static_cast<float>(i)});
    }
    const Object grandchild = Object::Create();
    grandchild.SetParent(children[1]);
    // Two neighbours and one apart, so that the sweep must close gaps of both kinds.
    for (const int gone : {0, 1, 4}) children[gone].Destroy();
    Step();

    EXPECT_THAT(parent.Children(), ElementsAre(children[2], children[3], children[5]));
    EXPECT_FALSE(grandchild);
    EXPECT_THAT(Pick({0, 0}), ElementsAre(children[2], children[3], children[5]));
}

// Returned together, pooled children leave their parents in one sweep, and the rest keep their order. An object from
// elsewhere is destroyed, and leaves with the frame's end.
TEST_F(SceneTest, ObjectsReturnedTogetherLeaveTheirParentsAndTheRestInOrder) {
    static ObjectPool pool([] { return Object::Create().Add<Sprite>().Owner(); });
    const Object parent = Object::Create(), other = Object::Create();
    std::vector<Object> children;
    for (int i = 0; i < 6; ++i) {
        children.push_back(i == 3 ? Object::Create() : pool.Take());
        children.back().SetParent(i == 5 ? other : parent, {0, 0, static_cast<float>(i)});
    }
    const Object doomed = pool.Take();
    doomed.SetParent(parent);
    doomed.Destroy();
    // Out of order, from two parents, with a stranger, an object already destroyed and an empty
    // handle. Only children 4, 0 and 5 become idle; child 3 and the doomed one stay under the
    // parent until the frame ends.
    const std::vector<Object> handedBack{children[4], children[0], children[3], children[5], doomed, Object{}};
    pool.Return(handedBack);

    EXPECT_THAT(parent.Children(), ElementsAre(children[1], children[2], children[3], doomed));
    EXPECT_THAT(other.Children(), testing::IsEmpty());
    EXPECT_EQ(pool.IdleCount(), 3u);
    const Object again = pool.Take();
    EXPECT_EQ(again.Parent(), Object{});
    EXPECT_TRUE(again.Active());
    EXPECT_EQ(again.Position(), Vector3());
    Step();
    EXPECT_FALSE(children[3]);
    EXPECT_THAT(parent.Children(), ElementsAre(children[1], children[2]));
}

TEST_F(SceneTest, AFlashInTheMiddleOfAnotherStillEndsInTheTrueColour) {
    const auto& sprite = Object::Create().Add<Sprite>();
    for (int flash = 0; flash < 2; ++flash) {
        // The second flash starts 10 frames into the first one's 30, with the sprite still part
        // way to white. Were that colour taken as its end, the sprite would never get back to
        // white.
        Tween::ColorFrom(sprite.Owner(), Colors::Red.WithAlpha(0), 0.5f);
        Step(10);
    }
    Step(30);
    EXPECT_EQ(sprite.GetColor(), Colors::White);
}

TEST_F(SceneTest, FinishingATweenDiffersFromStoppingItAndPunchesNeverDrift) {
    const Object finished = Object::Create(), stopped = Object::Create(), punched = Object::Create();
    int completions = 0;
    for (const Object object : {finished, stopped}) {
        Tween::MoveTo(object, {60, 0, 0}, 1, {Ease::Linear, 0, [&] { ++completions; }});
    }
    for (int frame = 0; frame < 30; ++frame) {
        // Each punch lasts 30 frames and a new one starts every frame, so a punch that took the
        // swinging place for its rest would add up an error.
        Tween::PunchPosition(punched, {0, 32, 0}, 0.5f);
        Step();
    }
    // Both are half way, at 30. Finish jumps to 60 and calls back; Stop stays at 30 and does not,
    // even after 60 more frames.
    Tween::Finish(finished);
    Tween::Stop(stopped);
    Step(60);

    EXPECT_THAT(finished.Position(), IsNear(Vector3(60, 0, 0)));
    EXPECT_THAT(stopped.Position(), IsNear(Vector3(30, 0, 0)));
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(punched.ToWorld({}), IsNear(Vector3()));
}

}  // namespace
}  // namespace engine
