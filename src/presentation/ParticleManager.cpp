/*
 * Keeps flying sprites in a row of slots that Init makes once and launches reuse. The Add
 * functions build a Particle and pass it to Launch, which takes the slot at Used; Update then
 * flies each live slot and either redraws it with Show or frees it with End and hands its cargo to
 * Deliver. Rewards depend on the sprite's name, so a coin pays out whichever Add function sent it.
 * While Used is above 0 the slot just below it is live, and the loops that empty the pool count on
 * that.
 */
#include "presentation/ParticleManager.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "presentation/Particle.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures::ParticleManager {
namespace {

constexpr int ExperiencePerStar = 5;

// What a particle brings when it ends.
struct Cargo {
    // Doubles as the reward: Deliver compares this name with the three reward sprites.
    std::string Sprite;
    std::string Item;
    std::string Sound;
};

struct Slot {
    engine::Object Object;
    engine::Sprite* Sprite = nullptr;
    bool Alive = false;
    Particle Flight;
    Cargo Carried;
};

struct Pool {
    std::vector<Slot> Slots;
    std::size_t Used = 0;  // every slot from here up is free, and some below may be
};

SceneLocal<Pool> Particles;

void Deliver(const Cargo& cargo) {
    AdventureController* run = AdventureController::Controller();
    engine::Guarded("A particle's reward failed: ", [&] {
        // Gold needs no run in progress; stamina and experience do.
        if (cargo.Sprite == CoinSprite) Rules::AddResource("Gold", 1);
        if (run && cargo.Sprite == StaminaSprite) run->SetStamina(run->Stamina() + 1);
        if (run && cargo.Sprite == ExperienceSprite) run->GrantXP(ExperiencePerStar);
    });
    if (run && (cargo.Item.starts_with("Equipment:") || cargo.Item.starts_with("Consumable:"))) {
        run->ItemQueue.push_back(cargo.Item);
    }
    if (!cargo.Sound.empty() && cargo.Sound != "!silent") SoundManager::PlaySound(cargo.Sound);
}

// The slot is free before its cargo is delivered, since a reward may launch more particles.
Cargo End(Slot& slot) {
    // Used drops past all free slots at the top, not just this one: with 0 live, 1 and 2 free and
    // 3 ending, it goes from 4 to 1. Slots freed lower down wait until those above them end.
    slot.Alive = false;
    slot.Object.SetActive(false);
    while (Particles->Used > 0 && !Particles->Slots[Particles->Used - 1].Alive) --Particles->Used;
    return std::move(slot.Carried);
}

void Show(const Slot& slot) {
    const Particle& flight = slot.Flight;
    slot.Object.SetLocalPosition(flight.Position);
    slot.Object.SetLocalAngles({0, 0, flight.Angle});
    slot.Sprite->Scale = flight.Scale;
    slot.Sprite->SetColor(flight.Tint);
}

// In a full pool the newest particle arrives early to make room, so that no reward is lost.
void Launch(const Particle& flight, std::string_view sprite, std::string_view sound = {}, std::string_view item = {}) {
    Pool& pool = Particles;
    Cargo cargo{std::string(sprite), std::string(item), std::string(sound)};
    // Before Init, after Release or with a pool of 0, the reward is paid at once; the loop below
    // would otherwise look for a last slot that does not exist. It is a loop because a delivery
    // may itself launch something into the freed slot.
    if (pool.Slots.empty()) return Deliver(cargo);
    while (pool.Used == pool.Slots.size()) Deliver(End(pool.Slots[pool.Used - 1]));

    Slot& slot = pool.Slots[pool.Used++];
    slot.Alive = true;
    slot.Flight = flight;
    slot.Carried = std::move(cargo);
    slot.Object.SetActive(true);
    SpriteManager::SetSprite(slot.Object, sprite);
    // Replaces the pose left by the slot's last particle without waiting for the next Update.
    Show(slot);
}

// Ability icons and item pictures are drawn large.
float UsualScale(std::string_view sprite) {
    if (engine::Contains(sprite, "FarmerAbilityAtlas")) return 0.4f;
    return engine::Contains(sprite, "BaseItemAtlas1") ? 0.5f : 1.0f;
}

// Angles turn from right towards up: 90 degrees at a speed of 200 gives about (0, 200, 0).
Vector3 Heading(float degrees, float speed) {
    const float radians = degrees * engine::Pi / 180;
    return {std::cos(radians) * speed, std::sin(radians) * speed, 0};
}

Particle NewFlight(ParticleType type, Vector3 position, float lifespan, float scale, Color tint = Colors::White) {
    Particle flight;
    flight.Type = type;
    flight.Position = position;
    flight.Lifespan = lifespan;
    flight.Scale = Vector2(scale);
    flight.Tint = tint;
    return flight;
}

void AimAndPull(Particle& flight, float angle, int angleVariance, float speed, Vector3 attractor, float pull) {
    // The variance is the whole spread and is halved as an integer: 45 asks for -22 to 22.
    flight.Velocity = Heading(angle + Rules::Random(-angleVariance / 2, angleVariance / 2), speed);
    flight.Attractor = attractor;
    flight.Pull = pull;
}

}  // namespace

void Init(int poolSize) {
    // Destroys the objects of an earlier Init, which the loop below would otherwise overwrite and
    // leave behind.
    Release();
    Particles->Slots.resize(poolSize);
    for (Slot& slot : Particles->Slots) {
        slot.Object = SpriteManager::CreateEmptySprite();
        slot.Object.SetActive(false);
        slot.Sprite = &slot.Object.Require<engine::Sprite>();
    }
}

void Release() {
    // Cargo still in flight is dropped here; to have it paid, call CollectAll first.
    for (const Slot& slot : Particles->Slots) slot.Object.Destroy();
    Particles = Pool{};
}

void Update() {
    Pool& pool = Particles;
    if (pool.Used == 0) return;
    const float seconds = engine::Time::Delta();
    const Actor* hero = IPart::Player();
    // Without a hero, spliners home in on the origin.
    const Vector3 heroPosition = hero ? hero->pPhysics()->Position() : Vector3{};

    // Used is read afresh on each turn, since End can lower it and a launch from a reward can
    // raise it. Launch never resizes Slots, so the reference holds.
    for (std::size_t i = 0; i < pool.Used; ++i) {
        Slot& slot = pool.Slots[i];
        if (!slot.Alive) continue;
        if (slot.Flight.Fly(seconds, heroPosition)) {
            Show(slot);
        } else {
            Deliver(End(slot));
        }
    }
}

void Clear() {
    while (Particles->Used > 0) End(Particles->Slots[Particles->Used - 1]);
}

void CollectAll() {
    while (Particles->Used > 0) {
        // End also brings Used down, which is what finishes this loop; anything a reward launches
        // meanwhile is collected as well.
        Cargo cargo = End(Particles->Slots[Particles->Used - 1]);
        // Keeps the whole pool from sounding at once.
        cargo.Sound.clear();
        Deliver(cargo);
    }
}

// Used could count too many, as it may include free slots below the top.
int LiveCount() { return static_cast<int>(std::ranges::count(Particles->Slots, true, &Slot::Alive)); }

void AddProjectile(std::string_view sprite, Color color, Vector3 position, Vector3 velocity, Vector3 gravity,
                   float time, float rotation, float scale) {
    Particle flight = NewFlight(ParticleType::Projectile, position, time, scale * UsualScale(sprite), color);
    flight.Velocity = velocity;
    flight.Gravity = gravity;
    flight.Spin = rotation / engine::Pi;  // a rotation of 180 is one radian a second
    Launch(flight, sprite);
}

void AddProjectile(std::string_view sprite, Vector3 position, float angle, float speed, Vector3 gravity, float time,
                   float rotation, float scale) {
    AddProjectile(sprite, Colors::White, position, Heading(angle, speed), gravity, time, rotation, scale);
}

void AddProjectile(std::string_view sprite, Color color, Vector3 position, float angle, float speed,
                   Vector3 baseVelocity, Vector3 gravity, float time, float rotation, float antiGravity, float scale) {
    const Vector3 velocity = Heading(angle, speed) + baseVelocity;
    if (antiGravity != 0) {
        // A launch at (3, 4) with an antiGravity of 10 gets a gravity of (-6, -8, 0). With no
        // speed in the plane there is no line to pull along, and gravity becomes zero.
        const Vector2 across(velocity);
        gravity = across == Vector2{} ? Vector3{} : Vector3(glm::normalize(across) * -antiGravity, 0);
        // The scale passed in is ignored in this case; UsualScale still applies.
        scale = 1;
    }
    AddProjectile(sprite, color, position, velocity, gravity, time, rotation, scale);
}

void AddGraviton(std::string_view sprite, float life, Vector3 position, float angle, int angleVariance,
                 Vector3 destination, float speed, float gravity, std::string_view deathSound, Color color) {
    Particle flight = NewFlight(ParticleType::Graviton, position, life, UsualScale(sprite), color);
    AimAndPull(flight, angle, angleVariance, speed, destination, gravity);
    Launch(flight, sprite, deathSound);
}

void AddGore(std::string_view sprite, float life, Vector3 position, float angle, int angleVariance, Vector3 destination,
             float speed, float gravity, std::string_view deathSound, Color color) {
    const float size = Rules::Random(25, 100) / 100.0f;
    Particle flight = NewFlight(ParticleType::Gore, position, life, size * UsualScale(sprite), color);
    AimAndPull(flight, angle, angleVariance, speed, destination, gravity);
    // Scatters the heights at which pieces come to rest, up to 64 either side of the launch.
    flight.LandingHeight = position.y + Rules::Random(-64, 64);
    Launch(flight, sprite, deathSound);
}

void AddSpliner(std::string_view sprite, Vector3 position, std::string_view deathSound, float scale,
                std::string_view extraData, Color color) {
    const int angle = Rules::Random(20, 160);
    const int speed = Rules::Random(700, 1700);
    const float lifespan = Rules::Random(50, 100) / 100.0f;
    Particle flight = NewFlight(ParticleType::Spliner, position, lifespan, scale != 0 ? scale : UsualScale(sprite),
                                color == Colors::Clear ? Colors::White : color);
    flight.FreePosition = position;
    flight.Velocity = Heading(angle, speed);
    Launch(flight, sprite, deathSound, extraData);
}

void AddSplinerUnhinged(std::string_view sprite, Vector3 position, Vector3 destination, float time,
                        std::string_view deathSound, float scale) {
    // A scale other than 0 replaces the usual one instead of multiplying it: 0.5 for a
    // BaseItemAtlas1 sprite stays 0.5 here but becomes 0.25 in AddFreeSpliner.
    Particle flight = NewFlight(ParticleType::SplinerUnhinged, position, time, scale != 0 ? scale : UsualScale(sprite));
    // The fourth point stays unset, as FollowPath reads three for this type.
    flight.Path = {position, (position + destination) / 2.0f + Vector3(Rules::Random(-300, 300), 0, 0), destination};
    Launch(flight, sprite, deathSound);
}

void AddFreeSpliner(std::string_view sprite, float scale, engine::Object source, engine::Object target,
                    float initialTime, float time, std::string_view deathSound, Color color) {
    if (!source || !target) return;
    const Vector3 start = source.Position(), end = target.Position();
    const Vector3 bend = (start + end) / 2.0f + Vector3{Rules::Random(-64, 64), Rules::Random(-64, 32), 0};

    Particle flight = NewFlight(ParticleType::FreeSpliner, start, time, scale * UsualScale(sprite), color);
    // The time covers the whole path: starting 0.5 into 2 seconds, the particle flies on from a
    // quarter of the way and ends after 1.5.
    flight.Life = initialTime;
    flight.Target = target;
    flight.Path = {start, bend, bend + Vector3(-32, 32, 0), end};
    Launch(flight, sprite, deathSound);
}

}  // namespace QuillonAdventures::ParticleManager
