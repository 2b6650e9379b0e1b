#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class BorderControl;

// What the town's screens have in common.

// One value for tablets and desktops, another for phones.
float ByFormFactor(float large, float small);
inline float ControlScale() { return ByFormFactor(1, 1.5f); }

// What stands between a command's first colon and its second: "Woods1" of "SelectDungeon:Woods1".
std::string CommandArgument(std::string_view command);

// Offers the selected control its own InfoCommand, which turns a card over. False when it has none.
bool SendInfoCommand(const View& view);

// The parchment strip along the top of the expedition screens, raised by `lift`.
void AddTitleBar(View& view, float lift = 0);

// The round back button on its post, and the hanging sign with the title.
void AddSignboard(View& view, std::string_view title, std::string_view backCommand = "Command-Back");

// A plate called "DialogBackground", to be kept in the middle of the screen by CentreDialogPlate.
BorderControl& AddDialogPlate(View& view);
void CentreDialogPlate(const View& view, float shareOfScreen);

// A round button with a tick or a cross on it.
ViewControl& AddTickButton(ViewControl& parent, std::string_view id, ViewControlAnchor anchor, Vector3 offset,
                           std::string_view command);
ViewControl& AddCrossButton(ViewControl& parent, std::string_view id, ViewControlAnchor anchor, Vector3 offset,
                            std::string_view command);

// The world map as a backdrop that covers the screen without being squashed.
ViewControl& AddMapBackdrop(View& view, float depth, float zoom = 1);

}  // namespace QuillonAdventures
