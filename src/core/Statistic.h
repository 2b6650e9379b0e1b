#pragma once

#include <string>
#include <string_view>

namespace QuillonAdventures {

class Actor;

// A named score that stays within bounds. Each write tells the owner with the event "StatChange_" + Name.
class Statistic {
public:
    Actor* Owner = nullptr;
    std::string Name;
    std::string sValue;
    int Boost = 0;

    // The bounds are shared by every statistic of the same name.
    int Min() const;
    int Max() const;
    void SetMin(int min);
    void SetMax(int max);

    int BaseValue() const { return BaseValue_; }
    int Bonus() const { return Bonus_; }
    int Penalty() const { return Penalty_; }
    void SetBaseValue(int value);
    void SetBonus(int bonus);
    void SetPenalty(int penalty);

    int Value() const;
    int Modifier() const;

    // Each step up adds a quarter of the base value; each step down takes a fifth.
    void BoostStat(int steps);

    bool SameAs(const Statistic& other) const;
    std::string ToString() const;

private:
    void Change(int& field, int value, std::string_view type);

    int BaseValue_ = 0;
    int Bonus_ = 0;
    int Penalty_ = 0;
};

}  // namespace QuillonAdventures
