/*
 * Checks how an actor passes events to its parts and effects, how its waits hold up a turn, and
 * what is left of it once destroyed. Most tests hang a Listener or a Numb on an actor, fire events
 * or let frames pass with Play(), and then look at what was recorded. Statistics, named bones and
 * the parsing of text codes and image remaps are covered here as well.
 */
#include <limits>

#include "core/BareScene.h"
#include "core/Effect.h"
#include "core/Statistic.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "engine/render/Text.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using ActorTest = BareScene;

// Stops "Poke" for as long as it lasts.
class Numb : public Effect {
public:
    explicit Numb(int turns, std::string icon = "") {
        Duration = turns;
        Icon = std::move(icon);
    }
    void Register(Actor& carrier) override { carrier.RegisterEffectEvent(*this, "Poke"); }
    // Must name the event that Register named, or Poke would stay stopped after the effect has
    // ended.
    void Unregister(Actor& carrier) override { carrier.UnregisterEffectEvent(*this, "Poke"); }
    bool FireEvent(ActorEvent&) override { return false; }
};

TEST_F(ActorTest, HandlersRunInOrderUntilOneRefusesAndMayChangeTheEvent) {
    Actor& actor = Create();
    // The damage doubles from 3 to 6, which passes, and then to 12, which is refused; the third
    // handler would have made it 24.
    actor.AddPart<Listener>(std::vector<std::string>{"Hit", "Hit", "Hit"}, [](ActorEvent& event) {
        event.SetParameter("Damage", event.GetIntParameter("Damage") * 2);
        return event.GetIntParameter("Damage") < 10;
    });
    ActorEvent hit("Hit", "Damage", 3);
    EXPECT_FALSE(actor.FireEvent(hit));
    EXPECT_EQ(hit.GetIntParameter("Damage"), 12);
    EXPECT_TRUE(actor.FireEvent("Unheard"));

    actor.RemovePart(actor.GetPart<Listener>());
    EXPECT_TRUE(actor.FireEvent(hit));
    // Stays true although the only handler has gone and the event now passes, so it does not tell
    // whether anyone still answers.
    EXPECT_TRUE(actor.HasRegisteredEvent("Hit"));
}

TEST_F(ActorTest, EventParametersComeBackAsTheirBaseOrOwnTypeAndAbsentOnesAsNothing) {
    Actor& actor = Create();
    Numb numb(1);
    std::vector<int> list;
    const ActorEvent event("Any", "Actor", actor, "Effect", &numb, "Text", "N", "Flag", true, "List", &list);
    EXPECT_EQ(event.GetParameter<Actor*>("Actor"), &actor);
    EXPECT_EQ(event.GetParameter<Effect*>("Effect"), &numb);
    EXPECT_EQ(event.GetParameter<Numb*>("Effect"), &numb);
    EXPECT_EQ(event.GetStringParameter("Text"), "N");
    EXPECT_TRUE(event.GetParameter<bool>("Flag"));
    EXPECT_EQ(event.GetParameter<std::vector<int>*>("List"), &list);
    EXPECT_EQ(event.GetParameter<Cell*>("Cell"), nullptr);
    EXPECT_EQ(event.GetIntParameter("Damage"), 0);
    // An absent parameter gives zero or null, but one that is there with an unfitting type throws.
    EXPECT_ANY_THROW(event.GetIntParameter("Actor"));

    ActorEvent copy = event.Copy();
    copy.SetParameter("Text", "S");
    EXPECT_EQ(event.GetStringParameter("Text"), "N");
    EXPECT_EQ(copy.GetParameter<Actor*>("Actor"), &actor);
}

TEST_F(ActorTest, MayDestroyItselfInsideAnEventAndBeReadAfterwards) {
    Cell& cell = *Make<Map>(3, 3)->GetCell(1, 1);
    Actor& bomb = *cell.AddActor("Fighter");
    bomb.SetPosition({5, 6, 7});
    int farewells = 0;
    // The handler hears Destroyed as well and calls Destroy() again from within it, so farewells
    // shows whether that second call starts another round.
    bomb.AddPart<Listener>(std::vector<std::string>{"Burst", "Destroyed"}, [&](ActorEvent& event) {
        farewells += event.ID == "Destroyed";
        bomb.Destroy();
        return false;
    });
    bomb.FireEvent("Burst");
    Play(0.1f);

    EXPECT_EQ(farewells, 1);
    EXPECT_TRUE(bomb.Dead && bomb.bDestroyed);
    EXPECT_TRUE(cell.Actors.empty());
    EXPECT_EQ(bomb.CurrentCell(), &cell);
    EXPECT_EQ(bomb.WorldPosition(), Vector3(5, 6, 7));
    EXPECT_TRUE(bomb.HasPart("Combat"));
    // The listener would have returned false, so true shows that it is no longer asked.
    EXPECT_TRUE(bomb.FireEvent("Burst"));
    bomb.After(0, [] { ADD_FAILURE() << "a destroyed actor ran an action"; });
}

TEST_F(ActorTest, AShellDragsItsActorAlongAndTakesItWhenDestroyed) {
    Actor& rider = Create();
    rider.GetShell().SetPosition({10, 20, 0});
    Play(0.02f);
    EXPECT_EQ(rider.pPhysics()->Position(), Vector3(10, 20, 0));
    rider.GetShell().Destroy();
    Play(0.02f);
    EXPECT_TRUE(rider.bDestroyed);
}

TEST_F(ActorTest, EffectsAnswerBeforePartsAndLastTheirTurns) {
    Actor& actor = Create();
    std::vector<bool> numbAtTurnStart;
    actor.AddPart<Listener>(std::vector<std::string>{"Poke", "BeforeBeginTurn"}, [&](ActorEvent&) {
        numbAtTurnStart.push_back(actor.HasEffect("nUMB"));
        return true;
    });
    ASSERT_TRUE(actor.ApplyEffect<Numb>(2));
    EXPECT_TRUE(actor.HasEffect("&rnumb"));
    // The effect refuses first, so the listener does not hear this Poke and adds nothing to its
    // list, which has just two entries below.
    EXPECT_FALSE(actor.FireEvent("Poke"));
    actor.FireEvent("BeforeBeginTurn");
    actor.FireEvent("BeforeBeginTurn");
    // Two turns become one at the first start and none at the second, where the effect is gone
    // before the part is asked.
    EXPECT_THAT(numbAtTurnStart, ElementsAre(true, false));
    EXPECT_TRUE(actor.FireEvent("Poke"));
}

TEST_F(ActorTest, APartMayRefuseAnEffectOrKeepOne) {
    Actor& actor = Create();
    // Applied before the listener is there, which would refuse this one too.
    actor.ApplyEffect<Numb>(1);
    actor.AddPart<Listener>(std::vector<std::string>{"ApplyEffect", "RemoveEffect"}, [](ActorEvent& event) {
        event.bCancelled = true;
        return false;
    });
    EXPECT_FALSE(actor.ApplyEffect<Numb>(1));
    actor.TickEffects();
    // The last turn is used up but the listener forbids the removal: the effect stays in the list,
    // yet HasEffect no longer counts it.
    EXPECT_EQ(actor.Effects().size(), 1u);
    EXPECT_FALSE(actor.HasEffect<Numb>());
}

TEST_F(ActorTest, TheHerosIconsCountDownAndCloseRanks) {
    Actor& hero = CreateHero();
    for (const int turns : {3, 1, 5}) hero.ApplyEffect<Numb>(turns, "BaseAtlas1,Blank");
    const auto bone = [&](std::string_view name) { return hero.GetSkeleton().GetNamedBone(name); };
    // Icons stand 40 apart around the middle: three at -40, 0 and 40, two at -20 and 20. Those
    // that remain keep their numbers, so Effect3 does not become Effect2.
    EXPECT_EQ(bone("Effect1")->Offset().x, -40);
    EXPECT_EQ(bone("Effect3")->Offset().x, 40);

    hero.TickEffects();
    EXPECT_EQ(bone("Effect2"), nullptr);
    EXPECT_EQ(bone("Effect1")->Offset().x, -20);
    EXPECT_EQ(bone("Effect3")->Offset().x, 20);
    EXPECT_EQ(bone("EffectText3")->BoneObject.Require<engine::Text>().GetText(), "4");
}

// Both while the table is small enough to search and once it is large enough to be indexed.
TEST_F(ActorTest, ANamedBoneTakingANameDestroysTheOldOneAndGoesLast) {
    Skeleton& skeleton = Create().GetSkeleton();
    const auto add = [&](std::string_view name) {
        return skeleton.AddNamedBone(name, engine::Object::Create(name))->BoneObject;
    };
    for (const std::string_view name : {"a", "b", "c"}) add(name);
    const engine::Object first = skeleton.GetNamedBone("b")->BoneObject;
    const engine::Object second = add("b");
    Play(0.1f);  // a destroyed object goes at the end of the frame
    EXPECT_FALSE(first);
    EXPECT_THAT(skeleton.NamedBones.Keys(), ElementsAre("a", "c", "b"));

    std::vector<std::string> names{"a", "c"};
    for (int i = 0; i < 20; ++i) names.push_back(std::string(1, static_cast<char>('d' + i)));
    // Starts at the third name because a and c are in the table already; adding them again would
    // move them to the end.
    for (std::size_t i = 2; i < names.size(); ++i) add(names[i]);
    names.insert(names.begin() + 2, "b");
    const engine::Object third = add("f");
    EXPECT_TRUE(second);
    EXPECT_EQ(skeleton.GetNamedBone("f")->BoneObject, third);
    std::erase(names, "f");
    names.push_back("f");
    EXPECT_EQ(skeleton.NamedBones.Keys(), names);
    // Taking out the first entry moves the others up by one, and f must still be found at its new
    // place.
    skeleton.DestroyNamedBone("a");
    EXPECT_FALSE(skeleton.HasNamedBone("a"));
    EXPECT_EQ(skeleton.GetNamedBone("f")->BoneObject, third);
}

TEST_F(ActorTest, ASecondDelayedActionIsChainedAndRestartsTheWait) {
    const Log::Recorder log;
    Actor& actor = Create();
    actor.pPhysics()->SetbActed(true);
    std::string ran;
    actor.After(1, [&] { ran += 'F'; });
    Play(0.3f);
    // F was due at 1 second. This call at 0.3 puts G behind it and sets a new wait of 0.5, so both
    // run at about 0.8: not yet after 0.75, but by 0.85. The action with no wait does not join the
    // chain and runs ahead of both.
    actor.After(0.5f, [&] { ran += 'G'; });
    actor.After(0, [&] { ran += '0'; });
    Play(0.45f);
    EXPECT_EQ(ran, "0");
    EXPECT_TRUE(actor.IsWaiting());
    EXPECT_FALSE(actor.DoneWithTurn());
    Play(0.1f);
    EXPECT_EQ(ran, "0FG");
    EXPECT_TRUE(actor.DoneWithTurn());
    EXPECT_EQ(log.Warnings.size(), 1u);
}

// A wait that takes its length from something gone wrong, nan or a number of years, still ends, so the turn goes on.
TEST_F(ActorTest, AWaitOfNoLengthOrOfYearsEndsAndTheTurnGoesOn) {
    const Log::Recorder log;
    // Comparisons with nan are false, so a plain countdown might never see its end; the other
    // length is some 68 years. Both waits have to end within the 31 seconds played below.
    for (const float seconds : {std::numeric_limits<float>::quiet_NaN(), 2147483648.0f}) {
        Actor& actor = Create();
        actor.pPhysics()->SetbActed(true);
        bool ran = false;
        actor.After(seconds, [&] { ran = true; });
        actor.WaitFor(seconds);
        Play(31);
        EXPECT_TRUE(ran) << seconds;
        EXPECT_TRUE(actor.DoneWithTurn()) << seconds;
    }
    EXPECT_EQ(log.Warnings.size(), 2u);
}

TEST_F(ActorTest, AFailingActionIsLoggedAndTakesItsSuccessorWithIt) {
    const Log::Recorder log;
    Actor& actor = Create();
    actor.After(0.1f, [&] {
        // Queued while the first action is still running, so it is chained behind that one and
        // dropped when it throws.
        actor.After(0.1f, [] { ADD_FAILURE() << "the successor ran"; });
        throw engine::Error("oops");
    });
    Play(0.5f);
    EXPECT_THAT(log.Errors, ElementsAre("Error executing After delegate: oops"));
    EXPECT_FALSE(actor.IsWaiting());
}

TEST_F(ActorTest, TheHeroMayNotActUnderAConditionOrAnInputDelay) {
    Actor& hero = CreateHero();
    bool ready = false;
    hero.WaitUntil([&] { return ready; });
    EXPECT_TRUE(hero.IsWaiting());
    ready = true;
    // The condition holds by now, yet this first query still answers no; after it the wait is
    // found to be over.
    EXPECT_FALSE(hero.AllowedToAct());
    EXPECT_FALSE(hero.IsWaiting());
    hero.DelayInput = 0.2f;
    EXPECT_FALSE(hero.AllowedToAct());
    Play(0.25f);
    EXPECT_TRUE(hero.AllowedToAct());
}

TEST_F(ActorTest, AStatisticIsClampedAndAnnouncesEveryWrite) {
    Statistic might;
    might.Name = "Might";
    might.Owner = &Create();
    std::vector<int> announced;
    might.Owner->AddPart<Listener>(std::vector<std::string>{"StatChange_Might"}, [&](ActorEvent& event) {
        announced.push_back(event.GetIntParameter("NewValue"));
        return true;
    });
    might.SetBaseValue(10);
    might.BoostStat(2);
    might.BoostStat(-1);
    might.SetBonus(-5);
    might.SetBonus(40);
    // Boosting by 2 adds 5 and boosting by -1 takes 3. A bonus of -5 changes nothing but is
    // announced all the same, and one of 40 stops at the limit of 30.
    EXPECT_THAT(announced, ElementsAre(10, 15, 12, 12, 30));
}

TEST(FormattingTest, CodesAreDroppedAndDoubledMarkersKept) {
    EXPECT_EQ(Actor::StripFormatting("&rSalt && ^bpepper^^&"), "Salt & pepper^");
}

TEST(ImageRemapTest, NamesTakeTheAnimationAtlasAndTheLastPieceWins) {
    // The first and last pieces name the same picture, since a bare name is put into
    // dararazoz_animation, so crown replaces cap. The empty piece is skipped, and the plus sign
    // shows up as RescaleToOne.
    const ImageRemapTable remap = ParseImageRemap("hat=cap;;Items,fork=Items,bow;dararazoz_animation,hat=+crown");
    ASSERT_EQ(remap.size(), 2u);
    EXPECT_EQ(remap.at("Items,fork").FullSpritePath(), "Items,bow");
    EXPECT_EQ(remap.at("dararazoz_animation,hat").FullSpritePath(), "dararazoz_animation,crown");
    EXPECT_TRUE(remap.at("dararazoz_animation,hat").RescaleToOne);
}

}  // namespace
}  // namespace QuillonAdventures
