#pragma once

// The engine's side of Scene: carries out what the game asked for. Private to the engine.
namespace engine::Director {

void Begin();  // an empty scene, with none registered
void End();
void LoadRequestedScene();
bool QuitRequested();

}  // namespace engine::Director
