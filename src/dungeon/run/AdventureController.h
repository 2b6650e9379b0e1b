#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace QuillonAdventures {

class Actor;
class ActorBlueprint;
class BaseAdventuringAbility;
class BaseAdventuringClass;
class Cell;
class DungeonInput;
class Map;
class ViewDungeon;
class ViewManager;
struct DungeonBlueprint;
struct DungeonLevelBlueprint;
struct MapRoom;

// Runs the dungeon scene: one hero's expedition, from the first level to the results screen.
// Each group of operations below is implemented in the file named beside it.
class AdventureController : public engine::Component {
public:
    enum class DungeonDifficulty { Easy, Hard, Savage };

    static constexpr float DeathSeconds = 0.45f;  // of game time, which runs slow meanwhile
    static constexpr const char* TutorialDungeon = "Tutorial1";

    // One line of the results screen.
    struct CollectionEntry {
        std::string Message;
        int Amount = 0;
    };

    // The live controller; null outside the dungeon scene and once the run has closed.
    static AdventureController* Controller();
    static Actor* Player();
    static engine::Camera& MapCamera() { return engine::Camera::Main(); }
    static Map* CurrentMap_();
    static DungeonDifficulty CurrentDifficulty();
    static const DungeonBlueprint& CurrentDungeonBlueprint();

    // What the next dungeon scene plays. These outlive the scene.
    static const std::string& CurrentDungeon() { return CurrentDungeon_; }
    static void SetCurrentDungeon(std::string id) { CurrentDungeon_ = std::move(id); }
    static int CurrentLevel() { return CurrentLevel_; }
    static void SetCurrentLevel(int level) { CurrentLevel_ = level; }

    // The kit of the first attempt, which "Try Again" gives back.
    static inline std::optional<std::string> OriginalWeapon, OriginalArmor, OriginalAccessory, OriginalConsumable;
    static void ForgetOriginalKit();

    // Debug taps: "Clear" empties the tapped cell, "Place" puts a ClickObject on it.
    static inline std::string ClickMode, ClickObject;

    // How many cells far the hero sees.
    static inline int Visibility = 4;

    ViewManager* Views = nullptr;
    BaseAdventuringClass* PlayerClass = nullptr;
    Map* CurrentMap = nullptr;
    const DungeonLevelBlueprint* CurrentDungeonLevel = nullptr;
    engine::Object LevelText;

    bool bStarted = false;      // a level is being played
    bool bLoadNextMap = false;  // the hero has taken the stairs
    bool bUsingDoor = false;    // the hero is spinning out through an exit door
    bool Closing = false;       // the hero has died
    bool IDKFA = false;         // debug: the hero's health never changes

    // The scene (AdventureController.cpp, AdventureSetup.cpp)
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnOverlay() override;
    ViewDungeon& DungeonView() const;
    bool IsShowing(std::string_view view) const;
    static void SetCameraClear(int r, int g, int b);
    // The size of one unit of the screen in the camera's world.
    static Vector3 GetOnePix(const engine::Camera& camera = MapCamera());

    // Levels (LevelLoading.cpp)
    engine::Routine LoadMap(std::string newDungeon, int newLevel);

    // Placement (Placement.cpp)
    Actor* Place(const std::string& blueprint, int count = 1, const MapRoom* restriction = nullptr);
    void PlaceByStairs(const std::string& blueprint);
    void PlacePlayer();
    void PlaceEncounter(const std::string& id);
    void PlaceStairs(const std::string& blueprint);
    bool PlaceBoss(const std::string& blueprint);
    void PlaceShrines();
    void PlaceHeartShrine();
    bool WallStatus(int x, int y, std::string_view direction) const;

    // Turns (TurnLoop.cpp)
    std::deque<Actor*> ActionQueue;  // the actor at the front has the turn
    std::int64_t CurrentTurn = 0;    // hero turns begun
    void AddActiveActor(Actor& actor, bool clearActed);
    void ActorDestroyed(Actor& actor);
    bool IsPlayerTurn() const;
    bool IsPlayerOrAllyTurn() const;

    // The camera (CameraLead.cpp): while a boss is in sight it stands where the boss and the hero both show clear of
    // the buttons.
    void LeadCamera();

    // What no view or control took (DungeonInput.cpp)
    void Views_OnCommand(std::string_view command);

    // The end of the run (RunEnd.cpp). Only the first Close counts.
    void Close(const std::string& nextScene);
    bool IsClosed() const { return bClosed_; }
    float DyingTimer() const { return DyingTimer_; }
    void SetDyingTimer(float seconds) { DyingTimer_ = seconds; }

    // Stamina (Stamina.cpp)
    int MaxStamina = 5;
    int Stamina() const { return Stamina_; }
    void SetStamina(int value);
    void UpdateStaminaGlobes();
    void PulseStaminaGlobes();

    // Experience (Experience.cpp)
    int Level = 1;
    int UpgradePoints = 0;
    int XP = 0;
    static constexpr int TopLevel = 10;
    static int XPForLevel(int level);
    void GrantXP(int amount);
    void LevelUp();

    // Loot (Loot.cpp)
    int JarGoldCollected = 0;
    int MonsterGoldCollected = 0;
    int LeafGoldCollected = 0;
    int RewardGoldCollected = 0;
    int TotalGoldCollected = 0;
    int JewelsCollected = 0;
    std::vector<std::string> AwardsCollected;
    std::vector<CollectionEntry> JewelEntries, ItemEntries;
    std::deque<std::string> ItemQueue;        // "Consumable:id" or "Equipment:id", handed over on the hero's turn
    std::deque<std::string> ResourceBanners;  // "Gold:12", floated over the hero one after another
    int UsesLeft = 1;                         // of the item in the slot
    const std::string& ItemSlot() const { return ItemSlot_; }
    void SetItemSlot(std::string item);
    void SpawnLoot(Cell& cell, int goldRolls, const std::string& specialType);
    // Sends an item flying from the cell to the hero; it joins the ItemQueue when it arrives.
    static void FlyItemToHero(const Cell& from, const std::string& item);
    static bool RollRandomItem(const std::string& heroClass, const std::string& type);
    static const std::string& GetRandomMonster();
    static const std::string& GetRandomFeature();
    static void ShowItemCollected(const Cell& cell, const std::string& image);
    static void ShowItemCollected(Vector3 position, const std::string& image);

    // Equipment and the selected ability (Equipment.cpp)
    void UpdatePlayerStats();
    void Equip(const std::string& item, bool unequipFirst);
    static void Unequip(std::string_view slotTag);
    static bool HasConflictingEquipment(const std::string& item);
    static void RebuildImageRemap();
    BaseAdventuringAbility* SelectedAbility() const { return SelectedAbility_; }
    void SetSelectedAbility(BaseAdventuringAbility* ability);
    void SelectDefaultMelee();
    int GetDisplayLowerDamage() const;
    int GetDisplayUpperDamage() const;
    void UpdateDamageReadout();

private:
    engine::Routine Setup();
    void CreateViews();
    void CreateHero();
    void BeginRun();

    void DiscardLevel();
    void GenerateMap();
    void PopulateLevel();
    void BeginLevel();
    Actor* PlaceAtRandom(const ActorBlueprint& record, int count, const MapRoom* restriction);

    void PlayFrame();
    void FloatNextBanner();
    void AdvanceTurn(bool keysReachGame);
    void HandOverNextItem();
    bool HeroActsAgain();
    void PassTurn();
    void BeginTurnOf(Actor& actor);
    void BeginHeroTurn();

    void PlayDeath();
    void WaitAtDoor();
    void ShowResults();
    void Abandon(const std::string& reason);
    void FinishClosing(const std::string& nextScene);
    static void LogRunEvent(std::string_view what);

    void DropGold(const Cell& cell, int rolls, const std::string& source);
    void DropItem(const Cell& cell, const std::string& table);

    static inline SceneLocal<AdventureController*> Controller_;
    static inline std::string CurrentDungeon_ = "Woods1_Easy";
    static inline int CurrentLevel_ = 1;

    DungeonInput* Input_ = nullptr;
    BaseAdventuringAbility* SelectedAbility_ = nullptr;
    std::string ItemSlot_;
    int Stamina_ = 0;
    float GoldAccumulator_ = 0;  // the fraction of a coin carried from drop to drop
    // While an encounter is placed, the things of it that found no room, by blueprint, told once for the encounter.
    std::map<std::string, int>* unplaced_ = nullptr;
    void Unplaced(const std::string& blueprint, int count, std::string_view why);
    float NextResourceBanner_ = 0.5f;
    float LoadingTime_ = 0;
    float UsingDoorTimer_ = 1;
    float DyingTimer_ = DeathSeconds;
    bool bClosed_ = false;
};

}  // namespace QuillonAdventures
