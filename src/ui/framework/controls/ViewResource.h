#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// Keeps the text on its object at the player's stock of a resource. A rise is counted up, a fall shows at once.
class ViewResourceUpdater : public engine::Component {
public:
    static constexpr int Unread = -999;

    explicit ViewResourceUpdater(std::string_view resource = {}, int amount = Unread)
        : ResourceString(resource), ResourceAmount(amount) {}

    std::string ResourceString;
    int ResourceAmount;
    bool GenericControl = false;  // show ResourceAmount instead of the stock

    void DoUpdate();
    void Update() override { DoUpdate(); }

private:
    int CountTowards(int target);
    void Show(int amount);

    int lastValue_ = Unread;
    int tickRate_ = 1;
    float untilRefresh_ = 0;
};

// A resource's icon, with the player's stock of it on a small plate.
class ViewResource : public ViewControl {
public:
    ViewResource(std::string_view resource, ViewControlAnchor anchor, Vector3 offset,
                 int amount = ViewResourceUpdater::Unread, float scale = 1);

    engine::Object Text;  // carries the updater

    static std::string_view GetResourceSprite(std::string_view resource);  // the coin for an unknown one
};

}  // namespace QuillonAdventures
