// The class catalogue, the level rules, and the items as the data describes them.

#include "core/Rules.h"
#include "dungeon/run/EncounterManager.h"
#include "heroes/ClassManager.h"
#include "heroes/HeroArena.h"
#include "ui/town/PickClassAbilityView.h"

namespace QuillonAdventures {

using CatalogueTest = HeroArena;

// The lower damage shows the rule: it fits a growth of a half per level from 5, so 5.5 at level 2
// becomes 6, while 6.5 at level 4 also becomes 6 and not 7.
TEST_F(CatalogueTest, DamageAndHealthRoundHalvesToEven) {
    std::vector<int> lower, upper, health;
    BaseAdventuringClass& hero = *BaseAdventuringClass::Create("Thief");
    for (; hero.Level <= 10; hero.LevelUp()) {
        lower.push_back(hero.GetLowerDamage());
        upper.push_back(hero.GetUpperDamage());
        health.push_back(hero.GetMaxHealth());
    }
    EXPECT_EQ(lower, (std::vector{5, 6, 6, 6, 7, 8, 8, 8, 9, 10}));
    EXPECT_EQ(upper, (std::vector{6, 7, 7, 8, 8, 9, 10, 10, 11, 11}));
    EXPECT_EQ(health, (std::vector{30, 33, 36, 39, 42, 45, 48, 51, 54, 57}));
}

TEST_F(CatalogueTest, TheDataAgreesWithTheRosters) {
    ASSERT_EQ(ClassManager::Class.size(), 6u);
    for (const auto& [id, info] : ClassManager::Class) {
        for (const BaseAdventuringAbility* ability : BaseAdventuringClass::Create(id)->GetAbilities()) {
            // Abilities that cannot gain ranks are not compared with the data.
            if (!ability->bCanLevel) continue;
            const AbilityInfo& entry = info.Abilities.At(ability->GetID());
            EXPECT_EQ(entry.Name, ability->GetName());
            EXPECT_EQ(entry.Stamina, std::to_string(ability->GetStaminaCost())) << entry.Name;
            // An ultimate has two ranks and any other ability three, with one line of text for
            // each.
            EXPECT_EQ(ability->GetLevelTextLines().size(), ability->bUltimate ? 2u : 3u) << entry.Name;
        }
        for (int level = 1; level <= 10; ++level) {
            // Both letters must lead to an entry at every level, including those at which the
            // player has nothing to choose.
            for (const char* option : {"A", "B"}) EXPECT_NE(ClassManager::GetAbilityInfo(id, level, option), nullptr);
        }
    }
}

TEST_F(CatalogueTest, AnEntryMayRepeatOnlyAcrossClasses) {
    // The text is inserted into both classes below, so the same ID occurs twice in the data, once
    // in each class.
    const std::string two = R"(<ability ID="2" Cost="Lumber:5">Two</ability>)";
    ClassManager::Load(fmt::format(R"(<classes><class ID="A">{0}</class><class ID="B">{0}</class></classes>)", two));
    EXPECT_EQ(ClassManager::GetAbilityInfo("B", 2, "")->AdventuringClass, "B");

    ClassManager::SetClassLevel("A", 3);
    ClassManager::SetAbility("2");
    // The repetition is deliberate: the level may rise from 3 to 4 only once.
    ClassManager::SetAbility("2");
    EXPECT_EQ(ClassManager::GetClassLevel("A"), 4);

    // Here the entry stands twice within one class, which has to stop the loading.
    EXPECT_THROW(ClassManager::Load(fmt::format(R"(<classes><class ID="A">{0}{0}</class></classes>)", two)),
                 engine::Error);
}

TEST_F(CatalogueTest, TheStoryOrAKeyUnlocksAClass) {
    Rules::SetGamestateInt("TownTutorialStage", 31);
    EXPECT_TRUE(ClassManager::IsClassUnlocked("Archer"));
    EXPECT_FALSE(ClassManager::IsClassUnlocked("Vampire"));
    ClassManager::UnlockClass("Vampire");
    // The key opens its own class only, and the Wizard stays locked.
    EXPECT_TRUE(ClassManager::IsClassUnlocked("Vampire"));
    EXPECT_FALSE(ClassManager::IsClassUnlocked("Wizard"));
}

TEST_F(CatalogueTest, TownLevelsAnnounceTheirGainAndThenAskForAnOption) {
    game.EnterTown();
    ClassManager::SetClassLevel("Farmer", 3);
    ClassManager::LevelUpClass("Farmer");
    EXPECT_EQ(game.ViewID(), "_Dialog");
    EXPECT_EQ(Rules::GetGamestateInt("4"), 1);

    ClassManager::SetClassLevel("Thief", 7);
    // With level 5 picked, both 6 and 7 are open; the lower one must be asked for first.
    ClassManager::SetSelectedAbility("Thief", 5, "A");
    ClassManager::CheckUnselectedClassAbilities();
    EXPECT_EQ(game.ViewID(), "PickClassAbility");
    EXPECT_EQ(PickClassAbilityView::SelectedClass, "Thief");
    EXPECT_EQ(PickClassAbilityView::Level, 6);

    // Beyond the last level there is nothing to pick, so nothing is asked.
    PickClassAbilityView::Level = 0;
    // The largest int there is: a search for open picks that counted up to the class level itself
    // could run past the end of the type, so it has to stop at the top level.
    ClassManager::SetClassLevel("Thief", 2147483647);
    for (int level = ClassManager::FirstOptionLevel; level <= ClassManager::TopLevel; ++level) {
        ClassManager::SetSelectedAbility("Thief", level, "A");
    }
    ClassManager::CheckUnselectedClassAbilities();
    // Still the 0 set above, so the check has not prepared another question.
    EXPECT_EQ(PickClassAbilityView::Level, 0);
}

TEST_F(CatalogueTest, EveryItemCanBeFoundAndKeepsItsPromiseOfHealth) {
    // These two count as findable without having to occur in a chest or jar table.
    std::vector<std::string> findable{"Accessory_Useless", "Accessory_JewelOfCivilization"};
    for (const auto& [name, table] : EncounterManager::Encounters) {
        if (name.starts_with("ChestContents_") || name.starts_with("JarContents_")) table.GetEachUniqueObject(findable);
    }
    for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
        // Only blueprints with both a picture and a price are looked at; the rest are not held to
        // these rules.
        if (!item->HasTag("Image") || !item->HasTag("StorePrice")) continue;
        SCOPED_TRACE(item->Name);
        // Starting gear need not turn up in any table, but its health is still checked below.
        const bool starter = item->Name.ends_with('1') || item->Name == "Pitchfork";
        if (!starter) {
            EXPECT_THAT(findable, testing::Contains(item->Name));
        }
        const std::string text = Rules::GetItemDescription(item->Name);
        const bool promisesHealth = item->HasTag("IsArmor") && text.starts_with('+');
        // Works both ways: armour whose text begins with "+5" must have a bonus of 5, since stoi
        // accepts the sign and stops after the digits, and an item without such a promise must
        // have none. The text is parsed only when it promises something, as stoi throws where it
        // finds no number.
        EXPECT_EQ(item->GetIntTag("HPBonus"), promisesHealth ? std::stoi(text) : 0);
    }
}

}  // namespace QuillonAdventures
