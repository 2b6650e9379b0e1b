/*
 * Builds the field that the hero tests play on and drives the game from one hero's turn to the
 * next. SetUp enters a dungeon, Enter clears it through Reset, and Reset also notes the turn from
 * which TurnsSpent counts. Commands and moves are fired and then handed to Settle, which runs the
 * game until the hero may act or another view has opened. Tests can therefore check results
 * straight after a call, without waiting themselves.
 */
#include "heroes/HeroArena.h"

#include "core/Effect.h"
#include "presentation/ParticleManager.h"
#include "support/SweepLevel.h"

namespace QuillonAdventures {
namespace {

constexpr const char* ArenaFoes = R"(<objects>
  <object Name="TestFoe">
    <part Name="ActorPhysics"/><part Name="Combat" Health="100" Damage="4-4"/><part Name="Brain" Behavior="Idle"/>
    <tag Name="MonsterTypeSlime" Value="true"/><tag Name="Animation_Idle" Value="scarecrow_idle"/>
  </object>
  <object Name="TestGiant" Inherits="TestFoe"><part Name="ActorPhysics" Size="2"/></object>
  <object Name="TestStoryFoe" Inherits="TestFoe"><tag Name="Invulnerable"/></object>
</objects>)";

}  // namespace

void HeroArena::SetUp() {
    game.NewGame();
    Enter("Farmer");
    if (!ActorFactory::FindBlueprint("TestFoe")) ActorFactory::ReadBlueprints(ArenaFoes);
}

void HeroArena::Enter(const std::string& heroClass) {
    game.EnterDungeon("Swamp1_Easy", heroClass);
    // Offsets count from the middle, so a width of 22 puts the swept cells at -10 to 9, enough for
    // the farthest places the tests use.
    ASSERT_GE(std::min(Level().Width, Level().Height), 22);
    Reset();
}

void HeroArena::Reset() {
    Actor& hero = Hero::Self();
    Hero::SelectMelee();
    ParticleManager::Clear();
    SweepLevel(Level(), {1, 1}, {Level().Width - 2, Level().Height - 2});
    // Loops over a copy, as removing a part changes the hero's own list. The effects below are
    // treated alike.
    for (IPart* part : std::vector(hero.Parts())) {
        if (IsMod(part->Name())) hero.RemovePart(part);
    }
    for (Effect* effect : std::vector(hero.Effects())) hero.RemoveEffect(effect);
    hero.Property.erase("GoldBonus");
    Hero::Vitals().MaxHealth_ = Run().PlayerClass->GetMaxHealth();
    Hero::Vitals().SetStoneHealth(0);
    Hero::HealFully();
    Run().SetStamina(FullStamina);
    Run().SetItemSlot("");
    Run().ItemQueue.clear();
    At(0, 0).AddActor(hero);
    hero.pPhysics()->HurryWalk();
    Settle();
    // Read after Settle, so that turns passing during the cleanup are not charged to the test.
    firstTurn_ = Run().CurrentTurn;
}

void HeroArena::Reload() {
    AdventureController::SetCurrentLevel(0);
    Run().bLoadNextMap = true;
    game.Step();
    game.Await("the level", [] { return Run().bStarted; });
}

Actor& HeroArena::Foe(int x, int y, int health) {
    Actor& foe = *At(x, y).AddActor("TestFoe");
    // Both values are set because Lost is their difference: a foe made with health 1 starts with
    // nothing lost.
    foe.GetPart<Combat>()->MaxHealth_ = health;
    foe.GetPart<Combat>()->SetHealthForced(health);
    return foe;
}

bool HeroArena::IsMod(std::string_view part) {
    return part.starts_with("Weaponmod") || part.starts_with("Armormod") || part.starts_with("Accessorymod");
}

void HeroArena::Adopt(BaseAdventuringAbility& ability, int rank) {
    std::vector<BaseAdventuringAbility*>& roster = Run().PlayerClass->GetAbilities();
    // The braced list is built before the assignment, so the melee ability is read from the old
    // roster and kept.
    roster = {roster[BaseAdventuringClass::MeleeSlot], &ability};
    Run().PlayerClass->FinalizeAbilities();
    ability.Level = rank;
    Learnt = &ability;
}

void HeroArena::Command(const std::string& command) {
    Run().Views->FireCommand(command);
    Settle();
}

void HeroArena::Move(const std::string& direction) {
    Hero::Self().FireEvent("CommandMove", "Direction", direction);
    Settle();
}

void HeroArena::PassTurn() {
    // Confirm also fires an ability that is being aimed, so melee is selected first to make it a
    // plain wait.
    Hero::SelectMelee();
    Confirm();
}

void HeroArena::Settle(float atLeastSeconds) {
    game.Wait(atLeastSeconds);
    game.Step();
    game.Await("the hero's turn", [] {
        const Actor& hero = Hero::Self();
        const std::string animation = hero.CurrentAnimation();
        // The turn may be the hero's while the last action is still being played, so a resting
        // pose is required too.
        const bool posed = engine::Contains(animation, "idle") || engine::Contains(animation, "looping") ||
                           engine::Contains(animation, "walk");
        return !Run().Views->IsCurrent("Dungeon") || (Run().IsPlayerTurn() && hero.AllowedToAct() &&
                                                      !Hero::HasActed() && !hero.pPhysics()->IsWalking() && posed);
    });
}

int HeroArena::Lost(const Actor& actor) {
    return actor.GetPart<Combat>()->MaxHealth_ - actor.GetPart<Combat>()->Health();
}

void HeroArena::ExpectSpent(int stamina, int turns) const {
    EXPECT_EQ(FullStamina - Run().Stamina(), stamina);
    EXPECT_EQ(TurnsSpent(), turns);
}

}  // namespace QuillonAdventures
