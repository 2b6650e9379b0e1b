/*
 * Runs a boss that answers events from his own actor: he greets the hero, takes over some of his
 * turns and refuses blows by splitting. On his turn a jump is tried first, then the beam
 * countdown; if neither uses the turn, his Brain acts as usual. Splitting replaces him with weaker
 * copies of the same blueprint, and that shared blueprint is how the beam spares them and how the
 * last one is recognised.
 */
#include <algorithm>
#include <array>

#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "monsters/Brain.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "monsters/Spawning.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// Sapius. Every third turn he fires a beam at the hero, and while he is strong a blow splits him instead of hurting.
// At level 2 he also jumps away from the hero; from level 3 half of his beams are ice.
class BossMushroom : public IPart {
public:
    // Picks the greeting as well as the powers; levels 1 to 3 have one.
    int BossLevel = 1;
    std::string Damage = "2-4";  // of the beam

    static void Describe(PartType<BossMushroom>& type) {
        type.Field("BossLevel", &BossMushroom::BossLevel).Dice("Damage", &BossMushroom::Damage);
    }

    void Register(Actor&) override {
        Subscribe(*this, {"BeforeAITakeAction", "BeforeTakeDamage", "CheckBeforeDeath", "BeforeDeath", "Seen"});
    }

    bool FireEvent(ActorEvent& event) override {
        // The handlers below use CurrentCell() without testing it, so off the map he lets every
        // event pass.
        if (!ParentObject().CurrentCell()) return true;
        if (event.ID == "Seen") Greet();
        // A split refuses the blow altogether; the damage goes through only when Split gives
        // false.
        if (event.ID == "BeforeTakeDamage") return !Split();
        if (event.ID == "CheckBeforeDeath") return IsLastCopy();
        // A jump cuts the test short, so the beam countdown stands still on that turn.
        if (event.ID == "BeforeAITakeAction" && (JumpAway() || WorkOnBeam())) {
            EndTurn(ParentObject());
            return false;
        }
        return true;
    }

private:
    struct Meeting {
        std::string_view Dungeon;
        std::string_view Chat;
    };

    static constexpr std::array<Meeting, 3> Meetings{
        {{"Hills1", "Sapius1"}, {"Hills2", "Sapius2"}, {"Hills3", "Sapius3"}}};
    static constexpr int LowestHealth = 10;  // that still splits
    static constexpr int BeamPeriod = 3;
    static constexpr int BeamReach = 7;
    static constexpr int FreezeTurns = 2;
    static constexpr int JumpRadius = 5;
    static constexpr int SplitRadius = 12;

    static void Flash(const Cell& cell) { cell.PlayOneoffAnimation("dararazoz/wizard_teleport", 0, {0, 0, -50}); }

    static bool CanSeeHero() { return Hero().CurrentCell() && !Hero().HasEffect<Hidden>(); }

    void Greet() const {
        // Shared, so that his copies do not all make the same speech.
        static std::array<bool, Meetings.size()> spoken{};
        // A level of 0 wraps round to a huge index, which the size test below rejects just as it
        // does level 4. That test must stay ahead of the array lookups.
        const auto index = static_cast<std::size_t>(BossLevel - 1);
        if (index >= Meetings.size() || spoken[index] || Rules::WonDungeonOnAnyLevel(Meetings[index].Dungeon)) return;
        spoken[index] = true;
        ViewManager::Manager->QuickChat(Meetings[index].Chat);
    }

    bool JumpAway() const {
        Actor& self = ParentObject();
        if (BossLevel != 2 || !CanSeeHero() || self.CellDistanceTo(Hero()) > 1) return false;
        Cell* landing = self.CurrentCell()->GetEmptyCellWithin(JumpRadius);
        // With nowhere to land the turn is still free, and the beam gets its chance.
        if (!landing) return false;

        Flash(*self.CurrentCell());
        TeleportTo(self, *landing);
        GrowIn(self, 1);
        Flash(*landing);
        self.PlaySound("teleport");
        return true;
    }

    // One ordinary turn, one to wind up and one to fire. Says whether this turn was taken.
    bool WorkOnBeam() {
        // From 3 the count goes to 2 for an ordinary turn, to 1 for the wind-up and to 0 for the
        // shot.
        if (--FireCount_ == 1) {
            ParentObject().PlaySpriterAnimation("mushroom people/mushroom_boss_waiting_to_explode_idle");
            return true;
        }
        // While the hero cannot be seen the count keeps falling below 0 and the turns are ordinary
        // ones. The beam then fires on the first turn that he is in sight, without a second
        // wind-up.
        if (FireCount_ > 0 || !CanSeeHero()) return false;
        FireCount_ = BeamPeriod;
        FireBeam();
        return true;
    }

    void FireBeam() const {
        Actor& self = ParentObject();
        const Cell& origin = *self.CurrentCell();
        const bool ice = BossLevel >= 3 && Rules::Random(0, 1) == 1;
        self.GetSkeleton().SetColorRemap(Colors::White);
        self.PlaySound(ice ? "Crystal1" : "Blast1");

        for (Cell* cell :
             LineFrom(origin, origin.GetDirectionFromCell(Hero().CurrentCell()), BeamReach, IsSeeThroughCell)) {
            // Anybody of another blueprint is hit, other monsters included.
            if (Actor* victim = cell->CombatObject(); victim && victim->Blueprint != self.Blueprint) {
                Hurt(*victim, Rules::Roll(Damage));
                // Tested after the damage, since the beam itself may have killed the victim.
                if (ice && !victim->Dead) victim->ApplyEffect<Frozen>(FreezeTurns);
            }
            if (ice) {
                cell->PlayOneoffAnimation("spells/groundice", 0, {0, 0, -50});
            } else {
                cell->Flames();
            }
        }
        self.PlaySpriterTagAnimation("Animation_Idle");
    }

    // False when he is too weak or there is no room for a single copy: he must then take the blow.
    bool Split() const {
        Actor& self = ParentObject();
        const int health = self.GetPart<Combat>()->Health();
        // Health is halved with each split, which brings the splitting to an end: 25 gives copies
        // of 12, those give copies of 6, and a 6 takes the blow.
        if (health < LowestHealth) return false;

        bool copied = false;
        // The |= still calls PlaceCopy after a success, where || would stop at the first copy. One
        // copy placed is enough for the split to count.
        for (int copies = IsSavageGame() ? 3 : 2; copies > 0; --copies) copied |= PlaceCopy(health / 2);
        if (!copied) return false;

        Flash(*self.CurrentCell());
        SoundManager::PlaySound("Popping");
        // Comes last, because PlaceCopy and Flash need his cell and blueprint.
        self.Destroy();
        return true;
    }

    bool PlaceCopy(int health) const {
        Cell* cell = ParentObject().CurrentCell()->GetReallyEmptyCellWithin(SplitRadius);
        Actor* copy = cell ? cell->AddActor(ParentObject().Blueprint) : nullptr;
        if (!copy) return false;
        copy->GetPart<Combat>()->SetHealthForced(health);
        // Without this the copy's brain would sleep until the hero had seen it.
        if (auto* brain = copy->GetPart<Brain>()) brain->bSeen = true;
        Activate(*copy);
        GrowIn(*copy, 1);
        Flash(*cell);
        return true;
    }

    // Decides the answer to "CheckBeforeDeath": false as long as another actor of his blueprint is
    // on the map.
    bool IsLastCopy() const {
        const Actor& self = ParentObject();
        const ActorList copies = self.CurrentCell()->ParentMap->GetActors(self.Blueprint);
        Log::Info("Sapius count: {}", copies.size());
        return std::ranges::all_of(copies, [&](const Actor* copy) { return copy == &self; });
    }

    int FireCount_ = BeamPeriod;
};
REGISTER_PART(BossMushroom);

}  // namespace QuillonAdventures
