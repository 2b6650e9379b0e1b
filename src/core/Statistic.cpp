/*
 * Keeps a score as base, bonus and penalty, and clamps their sum when it is read, not when a part
 * is written. Writes to the three parts go through Change, which tells the owner. Bounds sit in
 * one table by name, and moving them shifts values without sending an event.
 */
#include "core/Statistic.h"

#include <algorithm>
#include <cmath>

#include "core/Actor.h"
#include "core/rules/Dice.h"

namespace QuillonAdventures {
namespace {

struct StatisticBounds {
    int Min = 0;
    int Max = 30;
};

StatisticBounds& BoundsOf(std::string_view name) {
    static OrderedMap<StatisticBounds> bounds;
    // A name not seen before starts with the bounds 0 to 30.
    return bounds[name];
}

}  // namespace

int Statistic::Min() const { return BoundsOf(Name).Min; }
int Statistic::Max() const { return BoundsOf(Name).Max; }
void Statistic::SetMin(int min) { BoundsOf(Name).Min = min; }
void Statistic::SetMax(int max) { BoundsOf(Name).Max = max; }

void Statistic::SetBaseValue(int value) { Change(BaseValue_, value, "BaseValue"); }
void Statistic::SetBonus(int bonus) { Change(Bonus_, std::max(bonus, 0), "Bonus"); }
void Statistic::SetPenalty(int penalty) { Change(Penalty_, std::max(penalty, 0), "Penalty"); }

int Statistic::Value() const {
    // The stored parts may overshoot: base 28 with bonus 5 gives 33, read as 30 under the default
    // maximum, and a later penalty of 2 still leaves 30.
    const int value = BaseValue_ + Bonus_ - Penalty_;
    return value < Min() ? Min() : std::min(value, Max());
}

int Statistic::Modifier() const { return Rules::GetScoreModifier(Value()); }

void Statistic::BoostStat(int steps) {
    // Steps are taken from the present base and do not compound. Rounding up favours the score
    // both ways: from base 11, one step up adds 3 (2.75) and one down takes 2 (2.2).
    const float perStep = static_cast<float>(BaseValue_) * (steps >= 1 ? 0.25f : 0.2f);
    SetBaseValue(BaseValue_ + static_cast<int>(std::ceil(perStep * static_cast<float>(steps))));
}

bool Statistic::SameAs(const Statistic& other) const {
    // Compares clamped values, not bases, so bases 35 and 40 match under a maximum of 30.
    return Name == other.Name && Penalty_ == other.Penalty_ && Bonus_ == other.Bonus_ && Value() == other.Value();
}

std::string Statistic::ToString() const { return fmt::format("{}: {}", Name, Value()); }

void Statistic::Change(int& field, int value, std::string_view type) {
    // The old value must be read before the write, since field is one of the members that Value
    // adds up. The event goes out even if clamping leaves both values equal.
    const int before = Value();
    field = value;
    if (Owner) Owner->FireEvent("StatChange_" + Name, "OldValue", before, "NewValue", Value(), "Type", type);
}

}  // namespace QuillonAdventures
