/*
 * Makes slime puddles react to a fighter who arrives in their cell, unless it has the NoSlip tag.
 * A blue puddle bubbles, stings by the Damage of a Slime part on the same actor, and vanishes. A
 * purple one sends out a bolt that can set off further purple puddles, each sending a bolt of its
 * own. The bTriggered flag, raised before a bolt sets out, is what brings such a chain to an end.
 */
#include "monsters/PartTools.h"
#include "presentation/SoundManager.h"
#include "presentation/effects/Bolts.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

// Slipping is the walker's affair; these parts only add what else a puddle does to whoever does not glide over it.
Actor* SplashingFighter(const ActorEvent& event) {
    Actor* fighter = ArrivingFighter(event);
    return fighter && !fighter->HasTag("NoSlip") ? fighter : nullptr;
}

}  // namespace

// How much a blue puddle stings.
class Slime : public IPart {
public:
    // Only data: BlueSlimePuddle looks this part up on its own actor and rolls the value.
    std::string Damage = "0";

    static void Describe(PartType<Slime>& type) { type.Dice("Damage", &Slime::Damage); }
};
REGISTER_PART(Slime);

class BlueSlimePuddle : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"ActorEnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        Actor* walker = SplashingFighter(event);
        if (!walker) return true;
        Quietly("Blue puddle failed: ", [&] {
            Actor& puddle = ParentObject();
            puddle.PlaySound("Bubble");
            if (Cell* cell = walker->CurrentCell()) cell->Bubbles();
            // A puddle without a Slime part still bubbles and vanishes, but hurts nobody.
            if (const auto* slime = puddle.GetPart<Slime>()) Hurt(*walker, Rules::Roll(slime->Damage));
            puddle.Destroy();
        });
        return true;
    }
};
REGISTER_PART(BlueSlimePuddle);

// Lets out a bolt that wanders from cell to cell, hurting every fighter and setting off every such puddle on its way.
class PurpleSlimePuddle : public IPart {
public:
    std::string EasyLength = "6", HardLength = "6", SavageLength = "6";
    std::string EasyDamage = "4-6", HardDamage = "6-8", SavageDamage = "6-8";
    bool bTriggered = false;

    static void Describe(PartType<PurpleSlimePuddle>& type) {
        type.Dice("EasyLength", &PurpleSlimePuddle::EasyLength)
            .Dice("HardLength", &PurpleSlimePuddle::HardLength)
            .Dice("SavageLength", &PurpleSlimePuddle::SavageLength)
            .Dice("EasyDamage", &PurpleSlimePuddle::EasyDamage)
            .Dice("HardDamage", &PurpleSlimePuddle::HardDamage)
            .Dice("SavageDamage", &PurpleSlimePuddle::SavageDamage)
            .Field("bTriggered", &PurpleSlimePuddle::bTriggered);
    }

    void Register(Actor&) override { Subscribe(*this, {"ActorEnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (!SplashingFighter(event)) return true;
        Quietly("Purple puddle failed: ", [this] {
            // The bolt needs the puddle's cell, so it runs before Destroy.
            if (!bTriggered) SlimeBolt(*ParentObject().CurrentCell());
            ParentObject().Destroy();
        });
        return true;
    }

private:
    static void SetOffPuddleIn(Cell& cell) {
        Actor* other = cell.FirstActorWithPart("PurpleSlimePuddle");
        auto* puddle = other ? other->GetPart<PurpleSlimePuddle>() : nullptr;
        // The bolt's own starting puddle is already triggered and stops here, as does one that a
        // later bolt of the chain crosses again. Without this test two puddles in reach of each
        // other could call back and forth without end.
        if (!puddle || puddle->bTriggered) return;
        puddle->SlimeBolt(cell);
        // Whoever sets a puddle off also removes it: this line for those in a chain, FireEvent for
        // the one stepped in.
        other->Destroy();
    }

    static void DrawBolt(const CellList& path) {
        std::vector<Vector3> points;
        for (const Cell* cell : path) points.push_back(cell->Center + Vector3(0, 0, -10));
        // A line needs two points. A path of the starting cell alone draws nothing, yet its
        // fighters are still hurt.
        if (points.size() > 1) LightningBolt::Bolt("Purple", std::move(points), 0.8f);
    }

    void SlimeBolt(Cell& start) {
        bTriggered = true;
        const int length = Rules::Roll(BySavedDifficulty(EasyLength, HardLength, SavageLength));
        SoundManager::PlaySound("crackle", false, 0.2f, 0.2f);
        if (length < 1) return;  // a bolt of no length reaches nobody, not even the one who stepped in

        // The starting cell counts towards the length, so a roll of 6 asks for 5 steps beyond it.
        const CellList path = WanderFrom(start, length - 1, IsWalkableCell);
        // Victims are gathered before other puddles go off, so the chain cannot change whom this
        // bolt hurts. A fighter on the paths of two bolts is hurt by both.
        const ActorList victims = FightersIn(path);
        for (Cell* cell : path) SetOffPuddleIn(*cell);
        DrawBolt(path);
        for (Actor* victim : victims)
            Hurt(*victim, Rules::Roll(BySavedDifficulty(EasyDamage, HardDamage, SavageDamage)));
    }
};
REGISTER_PART(PurpleSlimePuddle);

}  // namespace QuillonAdventures
