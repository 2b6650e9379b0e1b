#pragma once

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// The hero's health, as a red liquid that drains towards its level and sloshes after every change.
class HealthControl : public ViewControl {
public:
    HealthControl(ViewControlAnchor anchor, Vector3 offset);

    void Create() override;
    void Update() override;
    void SetBar(float share);

private:
    void Slosh();

    int LastHealth_ = -1;
    int LastMaxHealth_ = -1;
    float CurrentPercent_ = 1;
    float TargetPercent_ = 1;
    float BarSlosh_ = 0;   // how hard the liquid moves, from 1 down to rest
    float SloshTime_ = 0;  // milliseconds into its cycle
};

}  // namespace QuillonAdventures
