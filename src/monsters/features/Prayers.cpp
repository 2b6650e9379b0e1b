/*
 * Carries out the answers to prayers: each is a plain function that puts a banner over the hero
 * and then changes the dungeon or the hero at once. Answers hands them out as a list, so a caller
 * can pick one and call it with the shrine's cell. Several ignore that cell and work on the cells
 * around the hero instead. Place is shared by the companionship answer and by callers outside, and
 * RestoreLife stands apart from the list.
 */
#include "monsters/features/Prayers.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/scene/Camera.h"
#include "heroes/consumables/Scrolls.h"
#include "heroes/mods/Blink.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "presentation/ParticleManager.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/TextStyle.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

constexpr int PrayerRadius = 7;

// On a ribbon above the hero, who kneels at the shrine in the middle of the screen.
void Proclaim(std::string_view text) {
    constexpr float AboveHero = 150;
    ViewEffects::FloatingBannerOnRibbon(text, BrownText, AboveHero);
}

CellList CellsAroundHero() { return Hero().CurrentCell()->GetAdjacentCells(PrayerRadius, false); }

// Gives 0.1 to 1.0 in steps of a hundredth, so a draw of 37 becomes 0.37 and neighbouring cells do
// not all start together.
float RaggedDelay() { return Rules::Random(10, 100) / 100.0f; }

void ShowBlessing() {
    Actor& hero = Hero();
    // The closing animation is started by the callback of the first. The lambda refers to the hero
    // actor itself and not to a local, so it stays valid after this function returns for as long
    // as that actor exists.
    hero.PlayOneoffOverlayAnimation("buff animation/buff_animation_start", 0, {0, 0, -50}, [&hero] {
        Log::Info("BuffEnd");
        hero.PlayOneoffOverlayAnimation("buff animation/buff_animation_end", 0.4f, {0, 40, 20});
    });
}

void Wealth(Cell& shrine) {
    constexpr int GoldRolls = 15;
    Proclaim("Your prayers are answered with the wealth of ages.");
    Dungeon().SpawnLoot(shrine, GoldRolls, "Shrine");
}

void VengefulFlames(Cell&) {
    Proclaim("Your prayers are answered with vengeful flames.");
    for (Cell* cell : CellsAroundHero()) {
        cell->Flames(RaggedDelay());
        // Rolled anew for each victim. The ragged delay goes to the flames alone, not to the harm.
        if (Actor* victim = cell->CombatObject()) Hurt(*victim, Rules::Random(6, 9));
    }
    Hero().PlaySound("Blast1");
}

void WintryTides(Cell&) {
    constexpr int FreezeTurns = 11;
    Proclaim("Your prayers are answered with the wintry tides.");
    const CellList cells = CellsAroundHero();
    for (const Cell* cell : cells) cell->PlayOneoffAnimation("spells/groundice", RaggedDelay(), {0, 0, -50});
    for (Actor* victim : FightersIn(cells)) victim->ApplyEffect<Frozen>(FreezeTurns);
    Hero().PlaySound("Crystal1");
}

void Convalescence(Cell&) {
    Proclaim("Your prayers are answered with divine convalescence.");
    // Counts on the hero having a Combat part, since the pointer is used unchecked.
    Combat& combat = *Hero().GetPart<Combat>();
    combat.SetHealth(combat.MaxHealth_);
    Dungeon().SetStamina(Dungeon().MaxStamina);
    ShowBlessing();
}

void Pottery(Cell&) {
    Proclaim("Your prayers are answered with the wonder of pottery.");
    TransmuteToJars(Hero());
    Hero().PlaySound("Frozen");
}

struct Companions {
    std::string_view Blueprint;  // without its difficulty
    int Fewest;
    int Most;
};

struct Company {
    std::string_view Banner;
    std::vector<Companions> Members;
};

// Holds vectors, so it is const and not constexpr. Before any extra jars, the slimes ask for 4 to
// 20 creatures in all, the spiders for 6 to 12, the frogs for 5 to 8 and the goats for 7 to 9.
const std::array<Company, 4> Companies{{
    {"Your prayers are answered with slimy companionship!",
     {{"BabyYellowSlime", 1, 2},
      {"BigYellowSlime", 1, 2},
      {"BabyBlueSlime", 1, 2},
      {"BigBlueSlime", 1, 2},
      {"BabyRedSlime", 0, 2},
      {"BigRedSlime", 0, 2},
      {"BabyBlackSlime", 0, 2},
      {"BigBlackSlime", 0, 2},
      {"BabyPurpleSlime", 0, 1},
      {"BigPurpleSlime", 0, 1},
      {"BabyIceSlime", 0, 1},
      {"BigIceSlime", 0, 1}}},
    {"Your prayers are answered with creepy companionship!",
     {{"BabySpider", 2, 4}, {"PoisonSpider", 2, 3}, {"VoiderSpider", 1, 3}, {"IceSpider", 1, 2}}},
    {"Your prayers are answered with the companionship of frogs!", {{"Frog", 4, 6}, {"PurpleFrog", 1, 2}}},
    {"Your prayers are answered with the companionship of goats!", {{"GoatfolkMauler", 6, 8}, {"BizGoatfolk", 1, 1}}},
}};

void Companionship(Cell&) {
    const Company& company = Rules::Pick(Companies);
    const auto suffix = ByDifficulty<std::string_view>("_EASY", "_HARD", "_SAVAGE");
    Proclaim(company.Banner);
    for (const auto& [blueprint, fewest, most] : company.Members) {
        // The suffix completes the blueprint's name, as in Frog_HARD. A draw of 0 is still passed
        // on, because Place may raise it to 1 for a special jar.
        Prayers::Place(Rules::Random(fewest, most), fmt::format("{}{}", blueprint, suffix), true);
    }
}

void Rebuff(Cell&) {
    constexpr int Anywhere = 32;
    Proclaim("Your prayers are rebuffed. Be gone from this place!");
    BlinkObject(Hero(), Anywhere);
}

void Wisdom(Cell& shrine) {
    constexpr int Stars = 8;
    Proclaim("Your prayers are answered with the wisdom of ages.");
    // The stars fly in the interface camera's space, so the shrine's place goes from the main
    // camera to the screen and from there into that space.
    const Vector3 start =
        engine::Camera::Interface().ScreenToWorld(engine::Camera::Main().WorldToScreen(shrine.Center));
    for (int star = 0; star < Stars; ++star) {
        ParticleManager::AddSplinerUnhinged(ParticleManager::ExperienceSprite, start,
                                            Dungeon().DungeonView().ExperienceBarPosition(), 0.75f, "Ping");
    }
    // The amount is drawn apart from the eight stars, which are only for show, and is granted
    // without waiting for them to land.
    Dungeon().GrantXP(Rules::Random(110, 250));
}

void JoyOfLoot(Cell& shrine) {
    Proclaim("Your prayers have been answered with the joy of loot.");
    // With no free cell within the radius there is no chest, though the banner and the sound still
    // come.
    if (Cell* cell = NearestCell(shrine, PrayerRadius, IsFreeCell)) cell->AddActor("Chest");
    Hero().PlaySound("Coin");
}

}  // namespace

std::span<const Prayers::Answer> Prayers::Answers() {
    // Static, so the span stays valid after the return. A new answer can be drawn only once it is
    // listed here.
    static constexpr Answer All[]{Wealth,        VengefulFlames, WintryTides, Convalescence, Pottery,
                                  Companionship, Rebuff,         Wisdom,      JoyOfLoot};
    return All;
}

void Prayers::Place(int count, const std::string& blueprint, bool withExtraJar) {
    constexpr int ExtraJarChancePerUpgrade = 20;
    const ActorBlueprint* record = ActorFactory::GetBlueprint(blueprint);
    // An unknown blueprint places nothing and raises no error here.
    if (!record) return;
    const bool special = withExtraJar && record->HasTag("SpecialJar");
    // Beyond the shop's levels, which only a test or the console reaches, the jar is certain.
    const int levels = std::clamp(Rules::GetUpgradeLevel("JARS"), 0, 100 / ExtraJarChancePerUpgrade);
    // Each upgrade level adds 20 in 100: level 3 gives 60, and level 7 is held to 5 and so gives
    // 100. The roll comes before the test for an empty count, so a count of 0 can still bring one
    // jar.
    if (special && Rules::Chance(ExtraJarChancePerUpgrade * levels)) ++count;
    if (count > 0) Scatter(blueprint, count, CellsAroundHero(), &Cell::IsReallyEmpty);
}

void Prayers::RestoreLife(int health) {
    Proclaim("You are blessed with restored life.");
    // Heals by the given amount only, where Convalescence fills both health and stamina.
    Heal(Hero(), health);
    ShowBlessing();
}

}  // namespace QuillonAdventures
