/*
 * Takes the dungeon scene from its first frame to a hero standing in a running level. Start does
 * the short preparations and leaves the rest to the Setup routine, which gives a frame back
 * between its steps so that the loading screen goes on being drawn. The GameController comes
 * before the hero it holds, and the hero before the level. BeginRun follows only when the level
 * has started; it applies the class options, settles the consumable and opens the curtains. The
 * player's choices arrive through static fields of PickClassView and PickEquipmentView.
 */
#include "core/Actor.h"
#include "core/FlagManager.h"
#include "core/GameController.h"
#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/DungeonInput.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/base/Strings.h"
#include "frontend/AchivementManager.h"
#include "frontend/Platform.h"
#include "frontend/ViewSystem.h"
#include "frontend/debug/DebugMenus.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/ClassManager.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/consumables/ViewUseItem.h"
#include "monsters/Brain.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "town/buildings/BuildingManager.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/framework/views/ViewBindings.h"
#include "ui/store/PurchaseViews.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/QuestCompleteView.h"

#include "Catalogues.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/dungeon/ViewBlank.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/dungeon/ViewInventory.h"
#include "ui/dungeon/ViewLevelUp.h"
#include "ui/dungeon/ViewPickGear.h"
#include "ui/dungeon/ViewTargetedAbility.h"

namespace QuillonAdventures {
namespace {

// Half the height of the view in world units, as LeadCamera reckons it: a phone shows 460 units
// from bottom to top.
constexpr float PhoneCameraSize = 230;
constexpr int ParticlePoolSize = 1000;

void StartDungeonServices() {
    FlagManager::Init();
    SoundManager::Init();
    SpriteManager::Release();
    ParticleManager::Release();
    SpriterAnimationManager::Init();
    SpriterAnimationManager::LoadAllAnimations();
    // These counts belong to no single scene object, so they are zeroed here lest a run begin with
    // what the last one left.
    Combat::KilledThisTurn = Combat::AlliesKilledThisTurn = 0;
    // PicksFight reads both: a value above zero would change whom the monsters attack from the
    // first turn on.
    Brain::Scary = Brain::Rage = 0;
}

// A second attempt keeps what the first began with.
void RememberOriginalKit() {
    using Run = AdventureController;
    // Only a slot without a value is filled. An empty choice is remembered too, as an empty
    // string, and is not replaced on a later attempt.
    if (!Run::OriginalWeapon) Run::OriginalWeapon = PickEquipmentView::Weapon;
    if (!Run::OriginalArmor) Run::OriginalArmor = PickEquipmentView::Armor;
    if (!Run::OriginalAccessory) Run::OriginalAccessory = PickEquipmentView::Accessory;
    if (!Run::OriginalConsumable) Run::OriginalConsumable = PickEquipmentView::Consumable;
}

// The options that the player chose for this class in the town.
void ApplyClassOptions(Actor& hero) {
    constexpr int GatheringLevel = 5, ToughnessLevel = 9, ToughnessHealth = 2;
    const auto chose = [](int level, std::string_view option) {
        // The option letter is looked for within the stored choice, so it need not be the whole of
        // it.
        return engine::Contains(ClassManager::GetSelectedAbility(PickClassView::SelectedClass, level), option);
    };
    const auto redouble = [&](std::string_view bonus) {
        // A hero without the property counts as having 1 and ends with 2; one that has 3 ends with
        // 6.
        hero.SetLongProperty(bonus, 2 * hero.GetLongProperty(bonus, 1));
    };
    if (chose(GatheringLevel, "A")) redouble("LumberBonus");
    if (chose(GatheringLevel, "B")) redouble("OreBonus");
    if (chose(ToughnessLevel, "A")) {
        Combat& combat = *hero.GetPart<Combat>();
        // The maximum goes up first, so that a hero in full health has room for the points healed
        // next.
        combat.MaxHealth_ += ToughnessHealth;
        combat.Heal(ToughnessHealth);
    }
}

// With none in stock, the choice is dropped for the next run.
void SpendChosenConsumable() {
    std::string& choice = PickEquipmentView::Consumable;
    if (choice.empty()) return;
    // CreateHero has already put the choice in the item slot, so clearing it here does not take
    // the item from the present run.
    if (Rules::GetConsumableCount(choice) > 0) {
        Rules::AddConsumable(choice, -1);
    } else {
        choice.clear();
    }
}

}  // namespace

void AdventureController::Start() {
    if (Rules::IsSmallFormFactor()) MapCamera().Size = PhoneCameraSize;
    AdventureController::SetCameraClear(51, 66, 82);  // the plain fog's colour, for levels that name none
    Rules::FlushPrefs();
    MetricsManager::Init();
    AchivementManager::Init();
    StartRoutine(Setup());
}

// One step a frame, behind the loading screen.
engine::Routine AdventureController::Setup() {
    StartDungeonServices();
    LogRunEvent("Start");
    co_yield engine::NextFrame;

    // From here on Controller() and CurrentMap_() can answer for this run.
    Controller_ = this;
    // Must come before CreateHero and SpendChosenConsumable, since both may clear the chosen
    // consumable.
    RememberOriginalKit();
    PlayerClass = BaseAdventuringClass::Create(PickClassView::SelectedClass);
    if (!PlayerClass) {
        Abandon("Unknown hero class " + PickClassView::SelectedClass);
        // Ends the routine before any view, hero or level is made.
        co_return;
    }
    co_yield engine::NextFrame;

    GameController& game = Owner().GetOrAdd<GameController>();
    game.MapCamera = &MapCamera();
    game.UICamera = &engine::Camera::Interface();
    // CreateHero stores the hero through CurrentController(), so this has to be set before it
    // runs.
    GameController::SetCurrentController(&game);
    InputManager::Init();
    CreateViews();
    co_yield engine::NextFrame;

    ParticleManager::Init(ParticlePoolSize);
    co_yield engine::NextFrame;

    LoadCatalogues();
    co_yield engine::NextFrame;

    CreateHero();
    // LoadMap is a routine of its own, driven by hand: each Step does one piece of the loading, a
    // frame passes, and the loop ends when Step returns false.
    for (engine::Routine level = LoadMap(CurrentDungeon_, CurrentLevel_); level.Step();) co_yield engine::NextFrame;
    // If the level did not start, no consumable is taken from stock and the curtains stay drawn.
    if (bStarted) BeginRun();
}

void AdventureController::CreateViews() {
    QuestManager::TutorialText.clear();
    Views = Make<ViewManager>("Adventure");
    Views->Init();
    ViewSystem::Mode = "Dungeon";
    Views->Add<ViewUseItem>("UseItem", 1);
    Views->Add<ViewPickGear>("PickGear", 2);
    Views->Add<ViewLevelUp>("LevelUp", 3);
    Views->Add<ViewDungeon>("Dungeon", 4);
    Views->Add<ViewSystem>("System", 5);
    Views->Add<ViewGenericDialog>("GameOver", 6);
    Views->Add<ViewTargetedAbility>("TargetedAbility", 7);
    Views->Add<ViewBlank>("Blank", 8);
    Views->Add<ViewBuyKeys>("BuyKeys", 9);
    Views->Add<DungeonCompleteView>("DungeonComplete", 10);
    Views->Add<QuestCompleteView>("QuestComplete", 11, "Dungeon");
    Views->Add<ViewInventory>("Inventory", 12);
    Views->Add<ViewAdventureDebug>("Debug", 13);
    Views->Add<ViewBindings>("Bindings", 14);
    ViewUseItem::LuckyCoinState = 2;  // no reroll until a jar has given a prize

    Input_ = Make<DungeonInput>(*this);
    // Commands from the views go to Views_OnCommand, while gestures go to the input object.
    Views->OnCommand.Add(this, [this](std::string_view command) { Views_OnCommand(command); });
    engine::Gestures::Listen(*Input_);
}

void AdventureController::CreateHero() {
    Actor* hero = ActorFactory::CreateActor("Human1");
    if (!hero) throw engine::Error("The hero cannot be made");
    // UpdatePlayerStats and Equip are not handed a hero, so it is registered before they are
    // called.
    GameController::CurrentController()->Player = hero;
    UpdatePlayerStats();
    for (const std::string& item :
         {PickEquipmentView::Weapon, PickEquipmentView::Armor, PickEquipmentView::Accessory}) {
        if (!item.empty()) Equip(item, false);
    }
    // Done once, after the last item is on, rather than for each.
    RebuildImageRemap();
    hero->GetSkeleton().AnimationOffset = {0, 0, -2};
    hero->PlaySpriterTagAnimation("Animation_Idle");

    // "NothingItem" is turned into the empty string, which SpendChosenConsumable takes as no
    // choice and leaves the stock alone.
    if (PickEquipmentView::Consumable == "NothingItem") PickEquipmentView::Consumable.clear();
    SetItemSlot(PickEquipmentView::Consumable);
    PlayerClass->DefaultAbility->OnClicked();
    // Stamina_ starts at 0, and StrikeWithSelectedAbility refuses to strike below 1.
    SetStamina(MaxStamina);
}

void AdventureController::BeginRun() {
    constexpr float CurtainDelay = 0.5f;
    Actor& hero = *Player();
    ApplyClassOptions(hero);
    Log::Info("Setup Complete");
    SpendChosenConsumable();

    BaseAdventuringAbility& melee = *PlayerClass->GetAbilities()[BaseAdventuringClass::MeleeSlot];
    // The basic attack gets a level here and is then closed to further levelling.
    melee.LevelUp();
    melee.bCanLevel = false;
    if (PickClassView::SelectedClass == "Vampire") hero.Property["Animation_Melee"] = "dararazoz/vampire_attack";
    // Comes after ApplyClassOptions, so that the hearts take in any health added there.
    hero.GetPart<Combat>()->UpdateHearts();

    // The screen is set first, so that the curtains open on the dungeon.
    Views->SetView("Dungeon");
    ViewEffects::OpenCurtains(CurtainDelay);
}

}  // namespace QuillonAdventures
