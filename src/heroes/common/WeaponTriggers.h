#pragma once

#include <string>
#include <vector>

namespace QuillonAdventures {

class Actor;
class Cell;

// Events that abilities fire at the hero to set off the worn weapon. Weapon mods listen to them.
namespace WeaponTrigger {

// What is known of a blow. Whatever is left out is no parameter of the event.
struct Blow {
    Actor* Target = nullptr;
    QuillonAdventures::Cell* Cell = nullptr;
    std::string Direction = {};
};

// As a direction, it lets the weapon pick one.
constexpr const char* AnyDirection = "Random";

// A blow on the actor, where it stands.
Blow On(Actor& target);

void Generic(const Blow& blow);
void All(const Blow& blow);
void Ultimate(const Blow& blow);
void Flaming(const Blow& blow);
void Freezing(const Blow& blow);

// The generic trigger of an attack on many: on one of the victims or, with none, on a cell beside the hero.
void GenericOnOneOf(const std::vector<Actor*>& victims);

// The generic, flaming and freezing triggers of a blow at the hero's neighbour.
void Toward(const std::string& direction);

}  // namespace WeaponTrigger

}  // namespace QuillonAdventures
