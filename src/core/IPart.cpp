/*
 * Names a part by its dynamic class and clones it through that name, with the registry entry
 * supplying both the maker and the field copiers. The player is reached through the current
 * controller.
 */
#include "core/IPart.h"

#include "core/GameController.h"

namespace QuillonAdventures {

const std::string& IPart::Name() const {
    if (!Name_) Name_ = &ClassName(typeid(*this));
    return *Name_;
}

IPart* IPart::DeepCopy(Actor& parent) const {
    const PartInfo* type = PartRegistry::Require(Name());
    if (!type) return nullptr;
    IPart* copy = type->Make();
    // Properties are left out: their Copy is empty and calling it would throw.
    for (const PartSetting& field : type->Fields) field.Copy(*this, *copy);
    copy->SetParentObject(parent);
    return copy;
}

bool IPart::IsPlayer() const { return ParentObject_ && ParentObject_ == Player(); }

GameController* IPart::CurrentController() { return GameController::CurrentController(); }

Actor* IPart::Player() {
    const GameController* controller = CurrentController();
    return controller ? controller->Player : nullptr;
}

}  // namespace QuillonAdventures
