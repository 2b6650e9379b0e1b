#include <utility>

#include "engine/tween/Tween.h"
#include "heroes/common/Flourishes.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "monsters/Spawning.h"

namespace QuillonAdventures {

using namespace Monsters;

// A lilypad answers the first fighter to arrive in its cell, by whatever means.
class Lilypad : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"ActorEnteredCell"}); }

    bool FireEvent(ActorEvent& event) override {
        Actor* visitor = ArrivingFighter(event);
        if (visitor && visitor != &ParentObject()) Trodden(*ParentObject().CurrentCell(), *visitor);
        return true;
    }

private:
    virtual void Trodden(Cell& cell, Actor& visitor) const = 0;
};

// Bursts in a cross of flames, which spares its own cell.
class LilypadFire : public Lilypad {
public:
    std::string Damage = "4-7";

    static void Describe(PartType<LilypadFire>& type) { type.Dice("Damage", &LilypadFire::Damage); }

private:
    static constexpr int Reach = 6;

    void Trodden(Cell& center, Actor&) const override {
        ParentObject().PlaySound("Blast1");
        ParentObject().Destroy();
        for (Cell* cell : CrossFrom(center, Reach, IsSeeThroughCell)) {
            if (Actor* victim = cell->CombatObject()) Hurt(*victim, Rules::Roll(Damage));
            cell->Flames();
        }
    }
};
REGISTER_PART(LilypadFire);

// Sends its visitor to another such pad, in exchange for whoever stands there.
class LilypadTeleport : public Lilypad {
    // Keeps the pads from answering the arrivals that a teleport itself causes.
    static inline bool bTeleportHappening_ = false;

    static bool CanSwap(const Actor& visitor, const Cell& from, const Cell& to) {
        const Actor* occupant = to.CombatObject();
        if (&to == &from || occupant == &visitor) return false;
        return occupant ? visitor.Size() == 1 && occupant->Size() == 1 : FitsAt(visitor, to);
    }

    static void Send(Actor& visitor, Cell& from) {
        CellList pads = from.ParentMap->AllCells();
        std::erase_if(pads,
                      [&](const Cell* to) { return !to->HasActor("LilypadTeleport") || !CanSwap(visitor, from, *to); });
        if (pads.empty()) return;

        Cell& to = *Rules::Shuffled(pads).front();
        if (Actor* occupant = to.CombatObject()) from.AddActor(*occupant);
        TeleportTo(visitor, to);
        EndTurn(visitor);
        Flourish::GrowIn(visitor, 0);  // whole at once, even if it was still growing in
        Hero().PlaySound("teleport");
        Flourish::TeleportFlash(from);
    }

    void Trodden(Cell& cell, Actor& visitor) const override {
        if (std::exchange(bTeleportHappening_, true)) return;
        Quietly("Lilypad teleport failed: ", [&] { Send(visitor, cell); });
        bTeleportHappening_ = false;
    }
};
REGISTER_PART(LilypadTeleport);

// Wakes a wisp or two, as near as there is room.
class LilypadWisp : public Lilypad {
    static constexpr int MaxRadius = 8;

    void Trodden(Cell& center, Actor&) const override {
        const auto blueprint = ByDifficulty<std::string_view>("Wisp_EASY", "Wisp_HARD", "Wisp_SAVAGE");
        int left = IsSavageRun() ? 1 : Rules::Random(1, 2);
        ParentObject().Destroy();
        for (int radius = 1; radius <= MaxRadius && left > 0; ++radius) {
            for (const Actor* wisp : Scatter(blueprint, left, center.GetAdjacentCells(radius, false), IsFreeCell)) {
                engine::Tween::ColorFrom(BodyOf(*wisp), Colors::Gray.WithAlpha(0), 1);
                --left;
            }
        }
        Hero().PlaySound("wispappear");
    }
};
REGISTER_PART(LilypadWisp);

}  // namespace QuillonAdventures
