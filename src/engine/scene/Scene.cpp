/*
 * Keeps the registered scenes and carries out the change from one to the next. Load and Quit only
 * leave a note in stage; LoadRequestedScene acts on it, ending the old scene before it makes the
 * cameras, runs the set-up and announces the new scene.
 */
#include "engine/scene/Scene.h"

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Director.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct SceneKind {
    int Index;
    Action SetUp;
};

struct Stage {
    OrderedMap<SceneKind> Kinds;
    std::string Current, Requested;
    bool Quitting = false;
    std::vector<Scene::Owned> Owned;
} stage;

// A local static, so that it exists by the time the first SceneBound static registers, whatever
// order the source files are initialized in.
std::vector<SceneBound*>& BoundStatics() {
    static std::vector<SceneBound*> statics;
    return statics;
}

// Bound statics go first: pools must take their objects back, out of their parents, before the
// sweep would free them along with those parents.
void EndCurrentScene(World::Sweep sweep) {
    SceneBound::EndScene();
    World::Get().Clear(sweep);
    while (!stage.Owned.empty()) stage.Owned.pop_back();
}

}  // namespace

SceneBound::SceneBound() { BoundStatics().push_back(this); }

SceneBound::~SceneBound() { std::erase(BoundStatics(), this); }

void SceneBound::EndScene() {
    for (SceneBound* bound : std::vector(BoundStatics())) bound->OnSceneEnd();
}

void Scene::Register(std::string_view name, Action setUp) { stage.Kinds.Add(name, {Count(), std::move(setUp)}); }

void Scene::Load(std::string_view name) {
    if (!stage.Kinds.Contains(name)) throw Error("There is no scene named \"{}\"", name);
    stage.Requested = name;
}

void Scene::Quit() { stage.Quitting = true; }
const std::string& Scene::Name() { return stage.Current; }
int Scene::Index() { return stage.Current.empty() ? -1 : stage.Kinds.At(stage.Current).Index; }
int Scene::Count() { return static_cast<int>(stage.Kinds.size()); }
const std::string& Scene::Requested() { return stage.Requested; }
void Scene::Adopt(Owned object) { stage.Owned.push_back(std::move(object)); }

void Director::Begin() { Camera::CreateBoth(); }

void Director::End() {
    EndCurrentScene(World::Sweep::Everything);
    stage = {};
}

void Director::LoadRequestedScene() {
    if (stage.Requested.empty()) return;
    EndCurrentScene(World::Sweep::SpareKept);
    Texture::LeaveScene();
    // Emptied before the set-up runs, so a Load made during set-up stays requested for the next
    // call.
    stage.Current = std::exchange(stage.Requested, {});
    Camera::CreateBoth();
    Guarded("Setting up the scene: ", stage.Kinds.At(stage.Current).SetUp);
    World::Get().AnnounceScene(Scene::Index());
}

bool Director::QuitRequested() { return stage.Quitting; }

}  // namespace engine
