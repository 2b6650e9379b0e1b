/*
 * Turns a resource name into the sprite that stands for it, and throws a number of those sprites
 * from an actor's position. Nothing is credited here: the caller adds the resource itself.
 */
#include "town/buildings/IconFountain.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "presentation/ParticleManager.h"

namespace QuillonAdventures {

std::string_view TownResourceIcon(std::string_view resource) {
    // Not icon_coin: each of those pays out a gold of its own when it lands.
    if (resource == "Gold") return "TownUIAtlas1,town_coin";
    if (resource == "Jewel") return "TownUIAtlas1,icon_diamond";
    if (resource == "Lumber") return "TownUIAtlas1,icon_wood";
    if (resource == "Ore") return "TownUIAtlas1,icon_ore";
    // ResourceNode takes the empty result as the sign of an unknown type, and then shows no icon
    // and pays nothing.
    return {};
}

void ThrowResourceIcons(const Actor& source, std::string_view resource, int count) {
    constexpr Vector3 InFrontOfTown{0, 0, -300};
    constexpr Vector3 Gravity{0, -1800, 0};
    const Vector3 origin = source.WorldPosition() + InFrontOfTown;
    for (int i = 0; i < count; ++i) {
        // The range is centred on 90, so the icons fan out evenly to both sides of straight up.
        const int angle = Rules::Random(45, 135);
        const int speed = Rules::Random(700, 1000);
        ParticleManager::AddProjectile(TownResourceIcon(resource), origin, angle, speed, Gravity, 1, 0, 1);
    }
}

}  // namespace QuillonAdventures
