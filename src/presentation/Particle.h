#pragma once

#include <array>
#include <span>

#include "core/Prelude.h"

namespace QuillonAdventures {

enum class ParticleType { Projectile, Graviton, Gore, Spliner, SplinerUnhinged, FreeSpliner };

// The flight of one particle. ParticleManager launches it, draws it and hands over what it carries.
struct Particle {
    ParticleType Type = ParticleType::Projectile;
    float Life = 0;  // seconds so far
    float Lifespan = 0;

    Vector3 Position;
    Vector2 Scale{1, 1};
    float Angle = 0;
    Color Tint;

    Vector3 Velocity;
    Vector3 Gravity;  // of a projectile
    float Spin = 0;   // degrees a second
    Vector3 Attractor;
    float Pull = 0;
    float LandingHeight = 0;  // of gore
    bool Stuck = false;
    Vector3 FreePosition;         // where a spliner would be if the hero did not draw it in
    std::array<Vector3, 4> Path;  // of the other two spliners
    engine::Object Target;        // the end of a free spliner's path

    // False once the flight is over.
    bool Fly(float seconds, Vector3 hero);

private:
    void FlyBallistic(float seconds);
    void Fall(float seconds);
    void FlyAsGore(float seconds);
    bool HomeIn(float seconds, Vector3 hero);
    void FollowPath(std::size_t points);
};

// A point on the Catmull-Rom spline through the points. Each section takes an equal share of 0..1.
Vector3 SplinePoint(std::span<const Vector3> points, float t);

}  // namespace QuillonAdventures
