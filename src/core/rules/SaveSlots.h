#pragma once

#include <string>
#include <string_view>

namespace QuillonAdventures {

class GameState;

namespace Rules {

constexpr int SaveSlotCount = 3;

// The slot to which every change is written.
inline int currentGameSlot = 0;

// The game being played; null until one is loaded, started or imported.
GameState* currentState();

// Grows whenever another game becomes current. Whoever keeps values from the save compares it to know they are stale.
int GameStateGeneration();

// Every change is written to the save file by the end of the frame it is made in, once however many the frame makes,
// and at once outside a frame; loading or replacing the game writes what waits first. With no current game, getters
// give the fallback.
std::string GetGamestateString(std::string_view key, std::string_view fallback = "");
int GetGamestateInt(std::string_view key, int fallback = 0);
inline int GetPrefInt(std::string_view key) { return GetGamestateInt(key); }
bool HasGamestate(std::string_view key);
void SetGamestateString(std::string_view key, std::string_view value);
void SetGamestateInt(std::string_view key, int value);

// Adds to a saved counter and returns the new value.
int AddGamestateInt(std::string_view key, int amount);

// Writes the save file and waits until it is on the disk.
void FlushPrefs();

// Whether the latest write did not reach the file, as in a folder that is full or read-only. The engine writes it
// again once the folder takes it (engine::Files::WriteAgain), and the view manager tells the player meanwhile.
bool LastSaveFailed();

// Whether the game has grown past what a save may hold, so that the slot keeps the game written before; and whether the
// player is yet to hear of it, once until a save fits again.
bool SaveOutgrown();
bool SaveOutgrownUntold();
void SaveOutgrownTold();

std::string SaveFileName(int slot);
bool GameExists(int slot);
bool AnySlotExists();

// Throws when the file is missing or damaged, or holds what cannot be set right; the current game and both of the
// slot's files then stay as they were. What can be set right is, with a warning (SavedValues.h).
bool LoadGame(int slot);

// Called once the game loaded last has reached its scene: it is saved, and only then does the text it was loaded from
// replace the slot's ".lastgood" copy, so that a save which crashes or stops the game on its way in leaves the copy of
// the last game that played beside it.
void LoadedGameProven();

// Starts a new game in the current slot.
void ResetGame();

// Leaves no game current, as when the program has just started.
void CloseGame();

// Brings a game that an older version kept in the stored settings into slot 0, if that is free or when forced.
// False when it refuses: slot 0 is taken, the import is forced and there is nothing to import, or the slot cannot be
// written. Throws, saying why, when the older game would not load as a save; the settings then keep it for another try.
bool CheckGameImport(bool force);

}  // namespace Rules
}  // namespace QuillonAdventures
