#pragma once

#include <string>

namespace QuillonAdventures {

class Actor;

// One move of an actor: a step, or whatever comes of the thing in the way. False when it was refused outright;
// whether it used the turn is told by the mover's bActed.
bool TryMove(Actor& mover, const std::string& direction);

// What TryMove is made of.

// The hero's strikes that take the place of a move (Bumping.cpp). True when one was made.
bool StrikeWithSelectedAbility(Actor& hero, const std::string& direction);
// Attacks, swaps with or just stands before a fighter in the way (Bumping.cpp).
void Bump(Actor& mover, Actor& other, const std::string& direction);

enum class Touch {
    Passes,    // the step goes on
    Blocks,    // the turn is spent on it
    EndsMove,  // nothing more happens, and the turn is not spent
};
// The hero walks into a door, stairs, a chest or a parcel (Touching.cpp).
Touch TouchAsHero(Actor& hero, Actor& thing);

// Slime and ice underfoot (Puddles.cpp). SlipOn tells whether the mover slides on.
bool IsSlimePuddle(const Actor& thing);
bool IsSlippery(const Actor& thing);
bool SlipOn(Actor& mover, Actor& puddle);

}  // namespace QuillonAdventures
