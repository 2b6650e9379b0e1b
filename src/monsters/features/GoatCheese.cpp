#include "monsters/PartTools.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// Marks a cheese that does nothing.
class GoatCheese : public IPart {};
REGISTER_PART(GoatCheese);

// A stink that hurts the hero, and nobody else, for each turn begun in it.
class GoatCheeseCloud : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"ActorBeginingTurnInCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "ActorBeginingTurnInCell" && event.GetParameter<Actor*>("Actor") == Player()) {
            SoundManager::PlaySound("Ugh");
            Hurt(Hero(), 1);
        }
        return true;
    }
};
REGISTER_PART(GoatCheeseCloud);

// A bite for whichever fighter gets there first.
class GoatCheeseHealing : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"ActorEnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (Actor* eater = ArrivingFighter(event); eater && eater != &ParentObject()) {
            eater->PlaySound("slurp");
            Heal(*eater, Nourishment);
            ParentObject().Destroy();
        }
        return true;
    }

private:
    static constexpr int Nourishment = 2;
};
REGISTER_PART(GoatCheeseHealing);

}  // namespace QuillonAdventures
