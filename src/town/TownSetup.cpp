// Entering and leaving the town.
#include "Catalogues.h"
#include "core/FlagManager.h"
#include "core/GameController.h"
#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/base/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "frontend/AchivementManager.h"
#include "frontend/Platform.h"
#include "heroes/ClassManager.h"
#include "presentation/Geometry.h"
#include "presentation/ParticleManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "story/DialogFactory.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/jobs/JobController.h"
#include "town/map/BuildingRecord.h"
#include "town/map/TownLayout.h"
#include "town/map/TownMap.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/PieMenu.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {

namespace {

constexpr Vector3 FirstCameraPosition{700, 500, 0};
// Size is half the height of the view in world units, so a phone starts with 588 units from top to
// bottom. That lies within the limits for pinching, 192 to 384.
constexpr float PhoneCameraSize = 294;

// Clears away the sprites and particles of the scene before. Particles can be used again once
// Setup has called ParticleManager::Init.
void ResetPresentation() {
    SoundManager::Init();
    SpriteManager::Release();
    ParticleManager::Release();
    SpriterAnimationManager::Init();
    SpriterAnimationManager::LoadAllAnimations();
}

void StartServices() {
    MetricsManager::Init();
    InputManager::Init();
    AchivementManager::Init();
    IAPManager::Init();
    FlagManager::Init();
    MetricsManager::LogEvent("Navigate:EnterTown");
}

// One mesh tile for each map cell, anchored at the bottom left. The name matters for the pickable
// mesh: HitTest knows the ground by "tileiso".
engine::Object CreateTileMesh(const TownMap& map, std::string_view name, float depth, bool pickable) {
    const engine::Object mesh =
        Geometry::CreateIsoMesh(map.Width * TownMap::TileWidth, map.Height * TownMap::TileHeight, map.Width, map.Height,
                                Geometry::Plane2AnchorPoint::BottomLeft, name, pickable);
    mesh.Move({0, 0, depth});
    return mesh;
}

}  // namespace

void TownController::CreateScene() {
    const engine::Object town = engine::Object::Create("Town");
    // ConnectInput requires a GameController on this same object, so the two belong together.
    town.Add<GameController>();
    // Static callers reach the town through Instance; BuildingManager tests it for null before
    // use.
    Instance = &town.Add<TownController>();
}

void TownController::Start() {
    Rules::FlushPrefs();
    if (Rules::IsSmallFormFactor()) MainCamera().Size = PhoneCameraSize;
    // Setup runs on over many frames after this returns. Until it has set bStarted through Open,
    // OnOverlay covers the town with the loading picture.
    StartRoutine(Setup());
}

// Builds the town in steps, and each yield lets a frame be drawn so that the loading dots keep
// moving. The order matters: the ground needs a map, the river needs its columns, ConnectInput
// needs the views, and Open needs all of these.
engine::Routine TownController::Setup() {
    constexpr int ParticlePoolSize = 1000;
    co_yield engine::NextFrame;
    ResetPresentation();
    co_yield engine::NextFrame;
    StartServices();
    // Emptied before Open adds anyone, since a leftover entry would make AddVillager return an old
    // actor in place of a new one.
    VillagersByID.Clear();
    Villagers.clear();
    co_yield engine::NextFrame;
    LoadCatalogues();
    SoundManager::PlayMusic("Dararazoz Town");
    ParticleManager::Init(ParticlePoolSize);
    CreateGround();
    MainCamera().Owner().SetPosition(FirstCameraPosition);
    co_yield engine::NextFrame;
    for (int column = 0; column < Map->Width; ++column) {
        // One column a frame: a map 40 cells wide spreads this work over 40 frames.
        co_yield engine::NextFrame;
        Map->Create(column);
    }
    CreateRiver(*Map);
    CreateWilds();
    co_yield engine::NextFrame;
    JobController::Init();
    co_yield engine::NextFrame;
    CreateViews();
    ConnectInput();
    co_yield engine::NextFrame;
    Open();
}

void TownController::CreateGround() {
    Map = Make<TownMap>();
    // The size must be set first, because both meshes and the loop below take theirs from the map.
    Map->Init(MapWidth, MapHeight);
    TownIso = CreateTileMesh(*Map, "tileiso", 6000, true);
    // A smaller depth is nearer the viewer, so the shadows lie over the ground at 6000. They can't
    // be picked, which leaves taps to the ground mesh.
    ShadowIso = CreateTileMesh(*Map, "shadowiso", 5900, false);
    for (int x = 0; x < Map->Width; ++x) {
        for (int y = 0; y < Map->Height; ++y) {
            Map->PaintTile(TownIso, x, y, TownMap::CharToSpriteID(Map->GetGroundTileAt(x, y)));
            Map->PaintTile(ShadowIso, x, y, "TownShadowAtlas1,town_shadow_blank");
        }
    }
}

void TownController::ConnectInput() {
    // Entries of the pie menu take the same way: the handler below hands them to Views, and from
    // there they reach OnCommand.
    Views->OnCommand.Add(this, [this](std::string_view command) { OnCommand(command); });
    auto& game = Owner().Require<GameController>();
    GameController::SetCurrentController(&game);
    game.GameTime = 0;
    game.MapCamera = &MainCamera();
    game.UICamera = &engine::Camera::Interface();
    engine::Gestures::Listen(*this);
    // The handler holds this controller, so Unload has to remove it before the town goes. The same
    // holds for the gestures.
    PieMenuManager::Instance().OnCommand.Add(this, [this](std::string_view command) { Views->FireCommand(command); });
}

void TownController::Open() {
    constexpr float CurtainDelay = 1.2f;
    Views->SetView("WorldMap");
    // A new town's buildings bring their villagers at the next visit, as restored buildings do at every visit.
    const bool bNewTown = !BuildingRecord::Exists();
    // A new town is laid out first and then read back from the record like a saved one, so both go
    // through RestoreBuildings. The question whether a record exists must therefore be asked
    // before this line.
    if (bNewTown) LayOutNewTown(*Map);
    RestoreBuildings(!bNewTown);
    // After the buildings, because AddVillager looks up the building a villager belongs to and
    // places it close by. Without one it would land anywhere in the wider area.
    AddSavedVillagers();
    CheckLoadQuestProgress();
    ClassManager::CheckUnselectedClassAbilities();
    ViewEffects::OpenCurtains(CurtainDelay);
    // Ends the loading picture, so it comes after everything that fills the town.
    bStarted = true;
    Rules::AddItem("Accessory_Useless");
}

void TownController::RestoreBuildings(bool bInitial) {
    for (const std::string& saved : BuildingRecord::Read()) {
        // Each entry is guarded by itself, so that one that can't be parsed or lies off the map
        // doesn't cost the player the rest of the town.
        engine::Guarded(fmt::format("Error adding bulding: {} , ", saved), [&] {
            const BuildingEntry entry = BuildingEntry::Parse(saved);
            // The saved ID is used again, since jobs and construction times are looked up by it.
            AddBuilding(entry.Blueprint, entry.x, entry.y, entry.ID, bInitial);
        });
    }
}

// Those whom the story has brought, and those who were won. The rest come with their buildings.
void TownController::AddSavedVillagers() {
    const int stage = TutorialStage();
    if (Rules::IsChristmas() && stage >= 15 && !QuestManager::CompletedQuest("Yule1")) AddVillager("TownPinkWisp");
    // Stricter than StoryAdmits, which lets the slime in from stage 4: here it needs a won dungeon
    // and stage 11. The names from UnlockedVillagers below have just StoryAdmits to pass.
    if (Rules::WonDungeonOnAnyLevel("Woods1") && stage >= 11) AddVillager("TownSlime");
    if (Rules::WonDungeonOnAnyLevel("Swamp2") && stage >= 46) AddVillager("TownWisp");
    for (const std::string& villager : Rules::UnlockedVillagers()) AddVillager(villager);
}

void TownController::CheckLoadQuestProgress() {
    QuestManager::Init();
    // Both numbers must be above zero, and the chat is left out once the player has quest "FF1".
    const bool dueHarvestLesson = Rules::GetPrefInt("N_Die") > 0 && Rules::GetPrefInt("N_Farm") > 0;
    if (dueHarvestLesson && !QuestManager::HasQuest("FF1")) Views->ShowChat("FirstDeath_Chat1");
}

void TownController::OnOverlay() {
    if (bStarted) return;
    constexpr float SecondsPerDot = 0.5f;
    constexpr std::size_t MostDots = 3;
    constexpr float Margin = 24;
    LoadingT += engine::Time::Delta();
    if (LoadingT > SecondsPerDot) {
        LoadingT = 0;
        // Runs through none, one, two and three dots and back to none, with a step about every
        // half second, so a full round takes a little over two seconds.
        LoadingDots = LoadingDots.size() < MostDots ? LoadingDots + "." : "";
    }
    const Vector2 screen = engine::Screen::Size();
    engine::Overlay::Picture({0, 0, screen.x, screen.y},
                             engine::Texture::Load("Animations/loading screen/curtains_drawn"));
    // Drawn after the picture, which would otherwise cover the text.
    engine::Overlay::Label({Margin, 0, screen.x, screen.y - Margin}, "Loading" + LoadingDots,
                           {.Face = &engine::Font::Load("Fonts/FontPrefab_Titan32"),
                            .Placement = engine::Anchor::BottomLeft,
                            .Outlined = true});
}

void TownController::StartExpedition() {
    // The first call sets the flag and goes on; later ones return here. A second tap while the
    // curtains close therefore can't start the journey twice.
    if (std::exchange(leaving_, true)) return;
    if (Rules::GetDifficulty() == "Hard") Rules::SetGamestateInt("UsedHard", 1);
    AdventureController::ForgetOriginalKit();
    AdventureController::SetCurrentDungeon(PickEquipmentView::Dungeon);
    AdventureController::SetCurrentLevel(1);
    // The rest waits for the curtains, so the town is taken apart out of sight. Unload comes
    // before the new scene is loaded, while the objects it destroys still belong to this one.
    ViewEffects::CloseCurtains([this] {
        Combat::KilledThisDungeon = 0;
        Unload();
        engine::Scene::Load("Adventure");
    });
}

// Undoes what ConnectInput and CreateGround set up outside the town's own object. With bStarted
// false, OnOverlay draws the loading picture again for as long as it is still called.
void TownController::Unload() {
    bStarted = false;
    engine::Gestures::Unlisten(*this);
    PieMenuManager::Instance().OnCommand.Remove(this);
    SpriteManager::Release();
    ParticleManager::Release();
    // The member is emptied before the mesh is destroyed, so no handle to a destroyed object stays
    // behind.
    std::exchange(TownIso, {}).Destroy();
    std::exchange(ShadowIso, {}).Destroy();
}

}  // namespace QuillonAdventures
