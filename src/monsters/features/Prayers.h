#pragma once

#include <span>
#include <string>

namespace QuillonAdventures {

class Cell;

// What shrines do to the hero who prays at them.
namespace Prayers {

using Answer = void (*)(Cell& shrine);

// The boons and curses of a wayside shrine, all equally likely.
std::span<const Answer> Answers();

// Puts things on empty cells around the hero. The jar upgrade may add one more of a special jar.
void Place(int count, const std::string& blueprint, bool withExtraJar);

// The one answer of a heart shrine.
void RestoreLife(int health);

}  // namespace Prayers
}  // namespace QuillonAdventures
