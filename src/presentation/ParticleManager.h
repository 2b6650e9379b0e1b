#pragma once

#include "core/Prelude.h"

// A fixed pool of flying sprites. Angles are degrees and times are seconds.
// Three sprites are rewards, granted when the particle ends: the coin, the stamina star and the experience star.
namespace QuillonAdventures::ParticleManager {

constexpr std::string_view CoinSprite = "TownUIAtlas1,icon_coin";
constexpr std::string_view StaminaSprite = "AdventureUIAtlas1,stamina_star_drop";
constexpr std::string_view ExperienceSprite = "AdventureUIAtlas1,BigStar";

void Init(int poolSize);
void Release();
void Update();
void Clear();       // ends every particle and grants nothing
void CollectAll();  // ends every particle and grants what it carries
int LiveCount();

// Thrown, and fading all the way.
void AddProjectile(std::string_view sprite, Color color, Vector3 position, Vector3 velocity, Vector3 gravity,
                   float time, float rotation, float scale);
void AddProjectile(std::string_view sprite, Vector3 position, float angle, float speed, Vector3 gravity, float time,
                   float rotation, float scale);
// Unless antiGravity is 0, a pull of that strength back along the launch line replaces the gravity.
void AddProjectile(std::string_view sprite, Color color, Vector3 position, float angle, float speed,
                   Vector3 baseVelocity, Vector3 gravity, float time, float rotation, float antiGravity, float scale);

// Thrown, then pulled towards a point. A graviton ends there; gore sticks to the floor on the way.
void AddGraviton(std::string_view sprite, float life, Vector3 position, float angle, int angleVariance,
                 Vector3 destination, float speed, float gravity, std::string_view deathSound, Color color);
void AddGore(std::string_view sprite, float life, Vector3 position, float angle, int angleVariance, Vector3 destination,
             float speed, float gravity, std::string_view deathSound, Color color);

// Bursts upwards and homes in on the hero within a second. Extra data that begins "Equipment:" or "Consumable:"
// joins the dungeon's ItemQueue on arrival. A scale of 0 is the sprite's usual one.
void AddSpliner(std::string_view sprite, Vector3 position, std::string_view deathSound = {}, float scale = 0,
                std::string_view extraData = {}, Color color = Colors::White);

// Curves to a fixed point.
void AddSplinerUnhinged(std::string_view sprite, Vector3 position, Vector3 destination, float time,
                        std::string_view deathSound = {}, float scale = 0);

// Curves from one object to another, following it, and starts initialTime into its flight.
void AddFreeSpliner(std::string_view sprite, float scale, engine::Object source, engine::Object target,
                    float initialTime, float time, std::string_view deathSound = {}, Color color = Colors::White);

}  // namespace QuillonAdventures::ParticleManager
