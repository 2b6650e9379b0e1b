/*
 * Keeps a group of actors coming back until all of them are dead at once, and draws lines between
 * them. The first to act makes a list, which the twins it calls then share, each knowing its own
 * slot. On each action the acting twin refills the list if it is the only one left, then points
 * every living twin's line at the next slot. Dead twins stay in the list, and their Dead flag is
 * still read there.
 */
#include <algorithm>

#include "dungeon/run/Combat.h"
#include "engine/render/Line.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"

namespace QuillonAdventures {

using namespace Monsters;

// The line of light between two living twins.
class TwinLink final : public engine::Component {
public:
    Color C{0.95f, 0.95f, 1, 1};   // at the start
    Color C2{0.95f, 0.95f, 1, 1};  // at the end
    Actor* P1 = nullptr;
    Actor* P2 = nullptr;

    void Awake() override {
        Log::Info("Lightning Awake");
        auto& line = Owner().Add<engine::Line>(engine::Material::Load("LightningMaterial"));
        line.StartWidth = line.EndWidth = 8;
        line.StartColor = C.WithAlpha(1);
        line.EndColor = C2.WithAlpha(1);
    }

    void Update() override {
        // P1 has to be set before the first update, as UpdateLink() does, or the link removes its
        // own object.
        if (!P1 || P1->Dead) return Owner().Destroy();
        auto& line = Owner().Require<engine::Line>();
        // A dead second twin only hides the line, since its slot can be filled again and the line
        // then gets a new P2.
        line.Enabled = P2 && !P2->Dead;
        if (!line.Enabled) return;

        line.Points.clear();
        for (const float along : {0.0f, 0.33f, 0.66f, 1.0f}) {
            line.Points.push_back(engine::Lerp(P1->WorldPosition(), P2->WorldPosition(), along) + Offset);
        }
    }

private:
    static constexpr Vector3 Offset{0, 28, 50};  // level with their bodies, and behind them
};

// One of a group that has to die together: the last one alive calls the others back. The first to act calls them up.
class Twinner : public IPart {
public:
    int TwinAmount = 2;

    static void Describe(PartType<Twinner>& type) { type.Field("TwinAmount", &Twinner::TwinAmount); }

    void Register(Actor&) override { Subscribe(*this, {"BeforeAITakeAction", "BeforeDeath"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "BeforeAITakeAction" && TwinAmount > 0) KeepGroupWhole();
        if (event.ID == "BeforeDeath") OnDeath();
        return true;
    }

private:
    // A twin for which there was no room counts as dead.
    static bool IsAlive(const Actor* twin) { return twin && !twin->Dead; }

    bool IsAlone() const {
        // Without a list there is no group yet, which counts as alone. The twin itself is left
        // out, so the answer is the same during its own death.
        return !Twins_ || std::ranges::none_of(
                              *Twins_, [this](const Actor* twin) { return twin != &ParentObject() && IsAlive(twin); });
    }

    void KeepGroupWhole() {
        if (!Twins_) {
            Twins_ = Make<ActorList>(TwinAmount);
            Twins_->front() = &ParentObject();
        }
        // Of three twins, one death brings nobody back; after the second, the survivor tries to
        // refill both other slots on its next action.
        if (IsAlone()) {
            for (std::size_t id = 0; id < Twins_->size(); ++id) {
                if (id != TwinID_) CallTwin(id);
            }
        }
        for (const Actor* twin : *Twins_) {
            if (IsAlive(twin)) twin->GetPart<Twinner>()->UpdateLink();
        }
    }

    void CallTwin(std::size_t id) {
        Actor* twin = (*Twins_)[id] = PlaceFish();
        if (!twin) return;
        Twinner& part = *twin->GetPart<Twinner>();
        // Handed over before the new twin acts, or it would start a group of its own.
        part.Twins_ = Twins_;
        part.TwinID_ = id;
    }

    Actor* PlaceFish() const {
        const Cell& here = *ParentObject().CurrentCell();
        // Searches wider each time until a twin is placed; when all three radii fail, the slot
        // stays null.
        for (const int radius : {3, 6, 9}) {
            Cell* cell = PickCell(here.GetAdjacentCells(radius, false), &Cell::IsReallyEmpty);
            Actor* twin = cell ? cell->AddActor(ParentObject().Blueprint) : nullptr;
            if (!twin) continue;
            Activate(*twin);
            ParentObject().PlaySound("sonar");
            here.PlayOneoffAnimation("spells/pillar_of_light", 0, {0, 0, -100});
            cell->PlayOneoffAnimation("spells/pillar_of_light", 0, {0, 0, -100});
            return twin;
        }
        return nullptr;
    }

    void UpdateLink() {
        if (!Link_) Link_ = engine::Object::Create("Twinner").Add<TwinLink>();
        Link_->P1 = &ParentObject();
        // The lines form a ring: of three twins, 0 points to 1, 1 to 2 and 2 to 0.
        Link_->P2 = (*Twins_)[(TwinID_ + 1) % Twins_->size()];
    }

    void OnDeath() {
        const Actor& self = ParentObject();
        // Only the last twin to die leaves loot; those that fall while another lives leave none.
        if (IsAlone() && self.CurrentCell())
            Dungeon().SpawnLoot(*self.CurrentCell(), self.GetPart<Combat>()->StaminaReward, "");
        if (Link_) Link_->Owner().Destroy();
    }

    ActorList* Twins_ = nullptr;  // shared by the whole group
    std::size_t TwinID_ = 0;
    engine::Ref<TwinLink> Link_;
};
REGISTER_PART(Twinner);

}  // namespace QuillonAdventures
