#pragma once

#include "core/Prelude.h"
#include "engine/scene/Camera.h"

namespace QuillonAdventures {

class Actor;

// What the town and the dungeon have in common: a clock, two cameras and, in the dungeon, the hero.
class GameController : public engine::Component {
public:
    Actor* Player = nullptr;
    engine::Camera* MapCamera = nullptr;
    engine::Camera* UICamera = nullptr;
    double GameTime = 0;  // seconds since the scene began
    Vector2 HeroLead;     // how far the map camera stands off the hero, in the world; the dungeon sets it

    // Null outside a play scene.
    static GameController* CurrentController();
    static void SetCurrentController(GameController* controller);

    // Puts the map camera on a point, keeping its depth. The hero's camera keeps its lead.
    void CenterMapCamera(Vector3 point) const;

    void Update() override;
};

}  // namespace QuillonAdventures
