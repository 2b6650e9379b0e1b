#pragma once

#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

// A damage range on a tab of its own.
class ControlDamageReadout : public ViewImage {
public:
    explicit ControlDamageReadout(Vector3 offset);

    void Create() override;
    void SetDamage(std::string_view range);
};

}  // namespace QuillonAdventures
