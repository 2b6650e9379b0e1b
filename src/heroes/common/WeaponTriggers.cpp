/*
 * Turns a Blow into an actor event fired at the hero, under the name that belongs to the kind of
 * trigger. The named functions differ only in that event name and all go through Fire.
 * GenericOnOneOf and Toward build the blow themselves, from a list of victims or a direction.
 */
#include "heroes/common/WeaponTriggers.h"

#include "core/Rules.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"

namespace QuillonAdventures::WeaponTrigger {

namespace {

void Fire(std::string_view id, const Blow& blow) {
    ActorEvent event(id);
    // A parameter is set only when it has a value, so a listener has to expect that any of the
    // three may be absent.
    if (blow.Target) event.SetParameter("Target", blow.Target);
    if (blow.Cell) event.SetParameter("Cell", blow.Cell);
    if (!blow.Direction.empty()) event.SetParameter("Direction", blow.Direction);
    Hero::Self().FireEvent(event);
}

}  // namespace

Blow On(Actor& target) { return {.Target = &target, .Cell = target.CurrentCell()}; }

void Generic(const Blow& blow) { Fire("GenericWeaponTrigger", blow); }
void All(const Blow& blow) { Fire("GenericWeaponTriggerAll", blow); }
void Ultimate(const Blow& blow) { Fire("GenericWeaponTriggerUltimate", blow); }
void Flaming(const Blow& blow) { Fire("FlamingWeaponTrigger", blow); }
void Freezing(const Blow& blow) { Fire("FreezingWeaponTrigger", blow); }

void GenericOnOneOf(const std::vector<Actor*>& victims) {
    if (victims.empty()) {
        // A blow at nobody lands on the first of the cells around the hero, shuffled.
        CellList around = Hero::Here().GetAllAdjacentCells();
        Rules::Shuffle(around);
        // Without any cell around the hero, the event still fires but carries no parameters.
        Generic({.Cell = around.empty() ? nullptr : around.front()});
    } else {
        Generic(On(*Rules::Pick(victims)));
    }
}

void Toward(const std::string& direction) {
    // Only the generic trigger names the cell. At the map's edge the neighbour is null and is left
    // out, while the direction is still sent.
    Generic({.Cell = Hero::Neighbor(direction), .Direction = direction});
    Flaming({.Direction = direction});
    Freezing({.Direction = direction});
}

}  // namespace QuillonAdventures::WeaponTrigger
