/*
 * Moves one particle by one time step. Fly ages it, picks the motion for its Type and returns
 * false when the flight is over; drawing and rewards stay with the caller. Forces build up in
 * Velocity from step to step, while the two path types compute Position afresh from Life.
 */
#include "presentation/Particle.h"

namespace QuillonAdventures {
namespace {

constexpr float AirDrag = 40;
constexpr float GravitonReach = 32;
constexpr float HeroReach = 16;
constexpr float SplinerGravity = 200;
constexpr float BehindActors = 500;
constexpr float SplatStretch = 1.8f;

Vector3 UnitOrZero(Vector3 v) { return v == Vector3{} ? v : glm::normalize(v); }

}  // namespace

bool Particle::Fly(float seconds, Vector3 hero) {
    Life += seconds;
    // This also ends a Lifespan of 0, so the divisions by Lifespan further on never meet it.
    if (Life >= Lifespan) return false;

    switch (Type) {
        case ParticleType::Projectile: FlyBallistic(seconds); break;
        case ParticleType::Graviton:
            if (glm::distance(Position, Attractor) <= GravitonReach) return false;
            Fall(seconds);
            break;
        case ParticleType::Gore: FlyAsGore(seconds); break;
        case ParticleType::Spliner: return HomeIn(seconds, hero);
        case ParticleType::SplinerUnhinged: FollowPath(3); break;
        case ParticleType::FreeSpliner:
            // Only the last point follows the target; without one the path keeps its last end.
            if (Target) Path[3] = Target.Position();
            FollowPath(4);
            break;
    }
    return true;
}

void Particle::FlyBallistic(float seconds) {
    Position += Velocity * seconds;
    Velocity += Gravity * seconds;
    Angle += Spin * seconds;
    // Life already includes this step, so the divisor is the time that was left before it. That
    // makes the fade linear: over 1 second in steps of 0.25, alpha goes 1, 0.75, 0.5, 0.25.
    Tint.a -= Tint.a * seconds / (Lifespan - Life + seconds);
}

void Particle::Fall(float seconds) {
    Position += Velocity * seconds;
    Velocity -= UnitOrZero(Velocity) * AirDrag * seconds;
    Velocity += UnitOrZero(Attractor - Position) * Pull * seconds;
}

void Particle::FlyAsGore(float seconds) {
    if (!Stuck) {
        Fall(seconds);
        // It must be falling too, as LandingHeight can lie above the launch point.
        Stuck = Velocity.y <= 0 && Position.y <= LandingHeight;
        if (Stuck) {
            Position.z += BehindActors;
            Scale.x *= SplatStretch;
        }
    }
    // Fades out over the last second.
    Tint.a = std::min(Tint.a, Lifespan - Life);
}

bool Particle::HomeIn(float seconds, Vector3 hero) {
    Velocity.y -= SplinerGravity * seconds;
    FreePosition += Velocity * seconds;
    const float t = Life / Lifespan;
    Position = engine::Lerp(FreePosition, hero, t);
    // Full size for the first half of the flight, then down to a quarter, whatever size it was launched at.
    Scale = Vector2(engine::Clamp01(1.25f - t * t));
    return glm::distance(Position, hero) >= HeroReach;
}

void Particle::FollowPath(std::size_t points) {
    Position = SplinePoint(std::span(Path).first(points), Life / Lifespan);
    Position.z = 1;
}

Vector3 SplinePoint(std::span<const Vector3> points, float t) {
    const int sections = static_cast<int>(points.size()) - 1;
    const bool closed = points.front() == points.back();
    const auto point = [&](int i) {
        // An open end gets a mirrored neighbour: points at 0 and 10 put one at -10.
        if (i < 0) return closed ? points[sections - 1] : 2.0f * points[0] - points[1];
        if (i > sections) return closed ? points[1] : 2.0f * points[sections] - points[sections - 1];
        return points[i];
    };

    // The limit keeps t = 1 in the last section, with u = 1. For four points, t = 0.5 gives 1.5,
    // so section 1 and u = 0.5.
    const int section = std::min(static_cast<int>(t * sections), sections - 1);
    const float u = t * sections - section;
    const Vector3 a = point(section - 1), b = point(section), c = point(section + 1), d = point(section + 2);
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

}  // namespace QuillonAdventures
