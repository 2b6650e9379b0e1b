#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A side tab. Its icon has a twin whose name ends in "_pressed".
class ShopButtonControl : public ViewControl {
public:
    ShopButtonControl(std::string_view image, ViewControlAnchor anchor, Vector3 offset, std::string_view command,
                      float scale = 1);

    std::string Command;
    std::string Image;
    float Scale;

    void SetPressed(bool pressed);
    void Create() override;
};

// A class's portrait in the row along the bottom; a lock while the class is locked.
class ShopClassButton : public ViewControl {
public:
    ShopClassButton(std::string_view heroClass, Vector3 offset, float scale)
        : ViewControl(BotCenter, offset), Class(heroClass), Scale(scale) {}

    std::string Class;
    float Scale;

    void SetPressed(bool pressed);
    void Create() override;
    void Layout() override;
};

// A price tag: a resource's icon and a fixed amount.
class SmallViewResource : public ViewControl {
public:
    SmallViewResource(std::string_view resource, ViewControlAnchor anchor, Vector3 offset, int amount);

    engine::Object Text;
};

}  // namespace QuillonAdventures
