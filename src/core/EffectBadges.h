#pragma once

namespace QuillonAdventures {

class Actor;
class Effect;

// The marks that count down the hero's effects: icons in a row overhead, or images along the dungeon screen's top.
namespace EffectBadges {

void Add(const Actor& hero, Effect& effect);
void Remove(const Actor& carrier, const Effect& effect);
void ShowTurnsLeft(const Actor& carrier);
void ArrangeIcons(const Actor& carrier);

}  // namespace EffectBadges
}  // namespace QuillonAdventures
