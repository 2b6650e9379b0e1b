#pragma once

#include <span>

namespace QuillonAdventures {

class Cell;

// What shrines do to the hero who prays at them.
namespace Prayers {

using Answer = void (*)(Cell& shrine);

// The boons and curses of a wayside shrine, all equally likely.
std::span<const Answer> Answers();

// The one answer of a heart shrine.
void RestoreLife(int health);

}  // namespace Prayers
}  // namespace QuillonAdventures
