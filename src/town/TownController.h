#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/Vector2i.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Routine.h"

namespace QuillonAdventures {

class Actor;
class TownCell;
class TownMap;
class ViewControl;
class ViewManager;

// The scene "Town": builds the town from the save, runs it frame by frame, and knows its buildings and villagers.
class TownController final : public engine::Component, public engine::GestureListener {
public:
    static constexpr int MapWidth = 30;
    static constexpr int MapHeight = 30;             // in whole tiles; the staggered grid has twice as many rows
    static constexpr Rect Bounds{0, 16, 1824, 944};  // what the camera may see
    static constexpr int AnyCell = -1;
    static constexpr int TutorialStartStage = 0;
    static constexpr int FollowingStage = -9999;

    static inline SceneLocal<TownController*> Instance;  // null outside the town
    static inline float DelayQuestComplete = 0;          // seconds for which finished quests are held back

    ViewManager* Views = nullptr;
    TownMap* Map = nullptr;
    engine::Object TownIso;          // the ground
    engine::Object ShadowIso;        // the shade under buildings
    bool bStarted = false;           // the set-up is done and the town runs
    Actor* LastMenuActor = nullptr;  // the building that the job and information screens are about

    // The standing buildings of each blueprint, oldest first. Every tree is also listed under "Tree".
    OrderedMap<std::vector<Actor*>> BuildingMap;
    OrderedMap<Actor*> VillagersByID;
    std::vector<Actor*> Villagers;  // in the order they came

    // Fills a new scene with the town's controllers.
    static void CreateScene();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnOverlay() override;

    // Undoes the town's hooks. Call it before loading another scene.
    void Unload();
    // Takes the commands that no view did.
    void OnCommand(std::string_view command);
    bool IsCurrentView(std::string_view id) const;

    // The story (story/TownStory.cpp). Its stage is kept in the save.
    void UpdateTutorial();
    static int TutorialStage();
    static void NextTutorialStage(int newStage = FollowingStage);
    // A yellow arrow at a control of a view, while that view is current. Gives the arrow when this call made it.
    static engine::Object CreateTutorialArrow(std::string_view name, std::string_view view, const ViewControl* element,
                                              Vector3 offset, bool bHflip);
    static void DestroyTutorialArrow(std::string_view name);

    // Buildings. bInitial sends "FirstPlacement", which brings a building's villagers.
    Actor* FindBuilding(std::string_view blueprint) const;
    Actor* FindBuildingByID(std::string_view id) const;  // logs an error when there is none
    std::string BuildBuilding(std::string_view blueprint, int x, int y, bool bInitial, bool bFocus);
    Actor* AddBuilding(std::string_view blueprint, int x, int y, std::string_view id, bool bInitial);

    // There is one villager of each blueprint: asking again gives the one already here.
    Actor* AddVillager(std::string_view blueprint, int x = AnyCell, int y = AnyCell);
    Actor* FindVillager(std::string_view blueprint) const;
    // Whether a villager standing here, a thought bubble over his head, is hidden by the town screen's buttons.
    static bool BehindTownBar(Vector3 feet);
    // Whether a villager other than `apart` stands in the cell or next to it, or is walking there.
    bool Crowded(const TownCell& cell, const Actor* apart = nullptr) const;
    // Cells next to each other overlap on the screen, the folk on them too: within this distance of each other, one's
    // bubble covers the other's head.
    static constexpr float Elbowroom = 72;

    // The camera.
    static engine::Camera& MainCamera() { return engine::Camera::Main(); }
    static void PanCamera(Vector2 fingerDelta);
    static void ClampMainCamera();
    // The cell under a screen point, or the nearest one on the map.
    Vector2i CheckTileHit(Vector2 screenPosition) const;

    // What lies at a point of the world.
    struct Hit {
        Actor* Building = nullptr;  // the frontmost that is painted there
        bool Ground = false;
    };
    static Hit HitTest(Vector2 worldPoint);
    bool PerformClickCommand(std::string_view command);
    void ClickBuilding(Actor& building);
    void OnTileclick(int x, int y);

    void OnGestureFingerDown(int finger, Vector2 position) override;
    void OnGestureTap(Vector2 position) override;
    void OnGestureDragBegin(Vector2 position, Vector2 start) override;
    void OnGestureDragMove(Vector2 position, Vector2 delta) override;
    void OnGestureDragEnd(Vector2 position) override;
    void OnGesturePinchMove(Vector2 first, Vector2 second, float delta) override;
    void OnGestureSwipe(Vector2 start, engine::SwipeDirection direction, float velocity) override;

private:
    engine::Routine Setup();
    void CreateGround();
    void CreateViews();
    void ConnectInput();
    void Open();
    // bInitial sends each building "FirstPlacement", so that it brings its villagers.
    void RestoreBuildings(bool bInitial);
    void AddSavedVillagers();
    void CheckLoadQuestProgress();

    void DismissMenu();
    void UpdateJobProgressBars();
    void AddCollectTargets();
    void UpdateVillagers();
    void PlayAmbience();
    bool ShowQuestMessage();
    void ShowQuestCount();
    void HandleKeys();
    void StartExpedition();

    // `standing` is where the villager stands from a cell's centre.
    TownCell& FindFreeCell(const Actor* near, Vector3 standing) const;
    bool ShowsWorld() const { return IsCurrentView("Town") || IsCurrentView("Decorate"); }

public:
    float AmbientTime = 0;    // seconds to the next birdsong; the first frame sings
    float LoadingT = 0;       // seconds since the loading text last grew a dot
    std::string LoadingDots;  // "" to "..."

private:
    bool leaving_ = false;
};

}  // namespace QuillonAdventures
