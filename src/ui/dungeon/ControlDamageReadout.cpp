/*
 * Shows a damage range on a tab image; Create adds the label with a dash, and SetDamage later
 * looks that label up and replaces its text.
 */
#include "ui/dungeon/ControlDamageReadout.h"

#include "ui/framework/Controls.h"

namespace QuillonAdventures {

ControlDamageReadout::ControlDamageReadout(Vector3 offset)
    : ViewImage("AdventureUIAtlas1,top_bar_dmg_text_field 1", TopLeft, offset) {
    Command = "Damage Readout";
    Element("ButtonFace").SetName("ViewImageFace");
}

void ControlDamageReadout::Create() { Add<ViewLabel>("Damage0", "-", Medium, MidCenter, Vector3(0, 0, -1)).SetBrown(); }

void ControlDamageReadout::SetDamage(std::string_view range) {
    // A range of up to three characters, such as "2-4", keeps full size; "10-14" has five and is
    // drawn at 0.7.
    Child<ViewLabel>("Damage0").SetFontScale(range.size() < 4 ? 1 : 0.7f).SetText(range);
    InternalLayout();
}

}  // namespace QuillonAdventures
