// Status effects as the game gives them: by a potion, a scroll, a monster's bite or a puddle underfoot, and then
// carried turn by turn to their end, with the badge that counts them down.

#include "core/Effect.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/render/Text.h"
#include "heroes/HeroArena.h"
#include "presentation/Skeleton.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {
namespace {

// Where the hero's badge of an effect stands, what it shows, and the turns that it says are left.
struct Badge {
    std::string Picture;
    std::string TurnsLeft;
    bool Overhead = false;

    bool operator==(const Badge&) const = default;
};

void PrintTo(const Badge& badge, std::ostream* out) {
    *out << (badge.Overhead ? "over the hero: " : "on the screen: ") << badge.Picture << " " << badge.TurnsLeft;
}

class EffectSourcesTest : public HeroArena {
protected:
    static std::optional<Badge> BadgeNumbered(int number) {
        const Skeleton& skeleton = Hero::Self().GetSkeleton();
        if (const Bone* icon = skeleton.GetNamedBone(fmt::format("Effect{}", number))) {
            const Bone* turns = skeleton.GetNamedBone(fmt::format("EffectText{}", number));
            return Badge{icon->BoneObject.Name(), turns ? turns->BoneObject.Require<engine::Text>().GetText() : "",
                         true};
        }
        const auto* image = Run().DungeonView().Controls().Get(fmt::format("Effect{}", number));
        if (!image) return std::nullopt;
        const engine::Object turns = image->Elements.Get("Text");
        return Badge{dynamic_cast<const ViewImage&>(*image).Image(),
                     turns ? turns.Require<engine::Text>().GetText() : "", false};
    }

    // Waits for the next of the hero's turns, passing the hero's own if it may act, and not skipping the turns that
    // it may not.
    void NextTurn() {
        const auto turn = Run().CurrentTurn;
        game.Await("the next turn", [&] {
            if (Run().CurrentTurn > turn) return true;
            const Actor& hero = Hero::Self();
            if (Run().IsPlayerTurn() && hero.AllowedToAct() && !Hero::HasActed() && !hero.pPhysics()->IsWalking())
                Run().Views->FireCommand("CommandWait");
            return false;
        });
    }

    Actor& Drink(const char* item) {
        Run().SetItemSlot(item);
        Command("Item");
        Command("Use");
        return Hero::Self();
    }
};

TEST_F(EffectSourcesTest, EachSourceGivesItsEffectForItsTurnsWithItsBadge) {
    Actor& hero = Hero::Self();
    Actor* foe = nullptr;
    const auto bitBy = [&](const char* part) -> Actor& {
        foe = &Foe(1, 0);
        foe->AddPart(part);
        HitHero(*foe);
        return hero;
    };
    struct Case {
        const char* Source;
        std::function<Actor&()> Give;  // and names the carrier
        const char* Effect;
        int Turns;
        std::optional<Badge> Shown;                 // as it is given, for the hero
        std::function<bool(const Actor&)> Working;  // on each turn while it lasts
        int Hurt = 0;                               // in all, after it is given
    };
    const Case cases[] = {
        {"a haste potion", [&]() -> Actor& { return Drink("HastePotion"); }, "Hasted", 30,
         Badge{"AdventureUIAtlas1,icon_haste", "30", true}},
        {"an invisibility potion", [&]() -> Actor& { return Drink("InvisibilityPotion"); }, "Hidden", 50,
         Badge{"AdventureUIAtlas1,icon_invisibility", "50", true},
         [](const Actor& carrier) { return carrier.pPhysics()->Opacity == 0.5f; }},
        {"a berserker potion", [&]() -> Actor& { return Drink("BeserkerPotion"); }, "Beserk", 15,
         Badge{"AdventureUIAtlas1,icon_feet", "15", false},
         [](const Actor& carrier) { return carrier.GetPart<Combat>()->DamageBonus() == Feeding::Bonus; }},
        {"a poisoning bite",
         [&]() -> Actor& { return bitBy("PoisonMelee"); },
         "Poisoned",
         2,
         Badge{"AdventureUIAtlas1,poison", "2", false},
         {},
         2},
        {"two poisoning bites, the second adding a turn",
         [&]() -> Actor& {
             bitBy("PoisonMelee");
             HitHero(*foe);
             return hero;
         },
         "Poisoned",
         3,
         Badge{"AdventureUIAtlas1,poison", "3", false},
         {},
         4},
        {"a freezing bite", [&]() -> Actor& { return bitBy("IceBite"); }, "Frozen", 2,
         Badge{"AdventureUIAtlas1,icon_frozen", "2", true}},
        {"an ice puddle",
         [&]() -> Actor& {
             At(1, 0).AddActor("IceSlimePuddle");
             hero.FireEvent("CommandMove", "Direction", std::string("E"));
             return hero;
         },
         "Frozen", 2, Badge{"AdventureUIAtlas1,icon_frozen", "2", true}},
        {"a frost scroll",
         [&]() -> Actor& {
             foe = &Foe(2, 0);
             NextTurn();  // a monster keeps turns once it has seen the hero
             Drink("FrostyConeScroll");
             return *foe;
         },
         "Frozen", 11, std::nullopt},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.Source);
        Reset();
        Actor& carrier = given.Give();
        game.Await("the effect", [&] { return carrier.HasEffect(given.Effect); });
        const Effect* effect = carrier.GetEffect(given.Effect);
        ASSERT_TRUE(effect);
        const int number = effect->nEffect;
        EXPECT_EQ(BadgeNumbered(number), given.Shown);

        const auto givenOn = Run().CurrentTurn;
        const int health = carrier.GetPart<Combat>()->Health();
        while (carrier.HasEffect(given.Effect) && Run().CurrentTurn - givenOn <= given.Turns) {
            if (given.Working) {
                EXPECT_TRUE(given.Working(carrier)) << "on turn " << Run().CurrentTurn - givenOn;
            }
            if (given.Shown) {
                const auto badge = BadgeNumbered(number);
                ASSERT_TRUE(badge);
                EXPECT_EQ(badge->TurnsLeft, std::to_string(effect->Duration));
            }
            NextTurn();
        }
        EXPECT_EQ(Run().CurrentTurn - givenOn, given.Turns);
        EXPECT_FALSE(carrier.HasEffect(given.Effect));
        EXPECT_EQ(BadgeNumbered(number), std::nullopt);
        if (given.Working) {
            EXPECT_FALSE(given.Working(carrier));
        }
        EXPECT_EQ(health - carrier.GetPart<Combat>()->Health(), given.Hurt);
        if (foe) std::exchange(foe, nullptr)->Destroy();
    }
}

// Haste is spent a turn of it for each step, every step leaving the hero to act again, until it is gone.
TEST_F(EffectSourcesTest, AHastePotionGivesAStepForEachOfItsTurns) {
    const auto turn = Run().CurrentTurn;
    Drink("HastePotion");
    for (int step = 0; step < 30; ++step) {
        ASSERT_TRUE(Hero::Self().HasEffect("Hasted")) << "before step " << step;
        Move(step % 2 ? "W" : "E");
    }
    EXPECT_EQ(Run().CurrentTurn, turn);
    EXPECT_FALSE(Hero::Self().HasEffect("Hasted"));
    Move("E");
    EXPECT_EQ(Run().CurrentTurn, turn + 1);
}

}  // namespace
}  // namespace QuillonAdventures
