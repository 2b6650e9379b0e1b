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

    int lastHealth_ = -1;
    int lastMaxHealth_ = -1;
    float currentPercent_ = 1;
    float targetPercent_ = 1;
    float barSlosh_ = 0;   // how hard the liquid moves, from 1 down to rest
    float sloshTime_ = 0;  // milliseconds into its cycle
};

}  // namespace QuillonAdventures
