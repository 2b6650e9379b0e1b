#include "core/rules/SaveSlots.h"

#include <optional>

#include "core/GameState.h"
#include "core/rules/OlderSave.h"
#include "core/rules/SavedList.h"
#include "core/rules/SavedValues.h"
#include "engine/Engine.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace QuillonAdventures::Rules {
namespace {

constexpr std::string_view StartingGear =
    "~Pitchfork~FarmerArmor1~Sword1~WarriorArmor1~Staff1~WizardArmor1"
    "~Dagger1~ThiefArmor1~Bow1~ArcherArmor1~Fangs1~VampireArmor1";

std::optional<GameState> CurrentGame;
int Generation = 0;
bool WriteFailed = false;

// The text of the slot last loaded, which becomes its ".lastgood" copy once the game it holds has proven itself.
struct Unproven {
    int Slot;
    std::string Text;
};
std::optional<Unproven> Loaded;

std::filesystem::path SlotFile(int slot) { return engine::Files::SaveFolder() / SaveFileName(slot); }

bool Outgrown = false;           // the latest write was beyond a save's bounds
bool OutgrownTold = false;       // to the player, since the last save that fitted
std::optional<int> PendingSlot;  // whose changes wait for the end of the frame

// A game that has outgrown what a save may hold is not written, so that the slot keeps the last game that loads.
void WriteSlot(int slot) {
    const std::string json = CurrentGame->ToJson();
    try {
        RequireLoadable(*CurrentGame, json.size());
    } catch (const engine::Error& error) {
        if (!Outgrown) {
            Log::Error("{} keeps the game saved last, as this one cannot be saved: {}", SaveFileName(slot),
                       error.what());
        }
        Outgrown = WriteFailed = true;
        return;
    }
    Outgrown = OutgrownTold = false;
    WriteFailed = !engine::Files::Write(SlotFile(slot), json);
}

// The changes that wait for the end of the frame, written now to the slot they were made in.
void WritePending() {
    if (!PendingSlot) return;
    const int slot = *PendingSlot;
    PendingSlot.reset();
    if (CurrentGame) WriteSlot(slot);
}

// Every change is written by the end of its frame, once however many were made in it: a run's coins, each a change,
// would otherwise rewrite the whole save for each.
void WriteCurrentSlot() {
    if (PendingSlot == currentGameSlot) return;
    WritePending();
    PendingSlot = currentGameSlot;
    engine::AtFrameEnd(WritePending);
}

void WriteNow() {
    if (PendingSlot != currentGameSlot) WritePending();
    PendingSlot.reset();
    WriteSlot(currentGameSlot);
}

// The game that was current has its changes written before another takes its place.
void MakeCurrent(std::optional<GameState> state) {
    WritePending();
    Outgrown = OutgrownTold = false;
    CurrentGame = std::move(state);
    Loaded.reset();
    ++Generation;
}

// Without a game there is nothing to add to, and writing would wipe the slot.
bool MayStore(std::string_view key) {
    if (!CurrentGame) Log::Warning("No game is open to store {} in", key);
    return CurrentGame.has_value();
}

}  // namespace

GameState* currentState() { return CurrentGame ? &*CurrentGame : nullptr; }

int GameStateGeneration() { return Generation; }

std::string GetGamestateString(std::string_view key, std::string_view fallback) {
    return CurrentGame ? CurrentGame->GetString(key, fallback) : std::string(fallback);
}

int GetGamestateInt(std::string_view key, int fallback) {
    return CurrentGame ? CurrentGame->GetInt(key, fallback) : fallback;
}

bool HasGamestate(std::string_view key) { return CurrentGame && CurrentGame->HasKey(key); }

void SetGamestateString(std::string_view key, std::string_view value) {
    if (!MayStore(key)) return;
    CurrentGame->SetString(key, value);
    WriteCurrentSlot();
}

void SetGamestateInt(std::string_view key, int value) {
    if (!MayStore(key)) return;
    CurrentGame->SetInt(key, value);
    WriteCurrentSlot();
}

int AddGamestateInt(std::string_view key, int amount) {
    const int sum = SaturatedSum(GetGamestateInt(key), amount);
    SetGamestateInt(key, sum);
    return sum;
}

void FlushPrefs() {
    if (!CurrentGame) return;
    WriteNow();
    engine::Files::Sync();
}

bool LastSaveFailed() { return WriteFailed; }

bool SaveOutgrown() { return Outgrown; }

bool SaveOutgrownUntold() { return Outgrown && !OutgrownTold; }

void SaveOutgrownTold() { OutgrownTold = Outgrown; }

std::string SaveFileName(int slot) { return fmt::format("saveslot{}.json", slot); }

bool GameExists(int slot) {
    WritePending();
    return engine::Files::Exists(SlotFile(slot));
}

bool AnySlotExists() {
    for (int slot = 0; slot < SaveSlotCount; ++slot) {
        if (GameExists(slot)) return true;
    }
    return false;
}

bool LoadGame(int slot) {
    WritePending();
    std::string text = engine::Files::Read(SlotFile(slot), engine::Files::Kind::Save);
    std::optional<GameState> state;
    try {
        state = GameState::FromJson(text);
        CheckSavedValues(*state, SaveFileName(slot));
    } catch (const std::exception& error) {
        throw engine::Error("{} is damaged: {}", SaveFileName(slot), error.what());
    }
    MakeCurrent(std::move(state));
    // Kept as it was read, so that the copy is exactly what was loaded; until the game has proven itself, the copy of
    // the game loaded before stays.
    Loaded = Unproven{slot, std::move(text)};
    return true;
}

void LoadedGameProven() {
    if (!Loaded || !CurrentGame) return;
    WriteNow();
    // A slot that takes no writes has already been told of, once, and a copy beside it would fail the same way.
    if (!WriteFailed && engine::Files::Write(SlotFile(Loaded->Slot) += ".lastgood", Loaded->Text)) {
        engine::Files::Sync();
    }
    Loaded.reset();
}

void ResetGame() {
    GameState fresh;
    fresh.SetString("ItemInventory", StartingGear);
    fresh.SetInt("U_Cottage", 1);
    fresh.SetInt("Game1", 1);
    MakeCurrent(std::move(fresh));
    WriteCurrentSlot();
}

void CloseGame() { MakeCurrent(std::nullopt); }

bool CheckGameImport(bool force) {
    if (GameExists(0) && !force) return false;
    if (!HasOlderSave()) return !force;
    // Held to what a save holds before it takes the slot, so that a game brought in is one that loads; one that cannot
    // be is not marked as brought in, and is offered again at the next start.
    GameState older = ReadOlderSave();
    try {
        CheckSavedValues(older, "The older game in the settings");
        RequireLoadable(older, older.ToJson().size());
    } catch (const std::exception& error) {
        throw engine::Error("The game kept by an older version cannot be brought in: {}", error.what());
    }
    currentGameSlot = 0;
    MakeCurrent(std::move(older));
    WriteNow();
    if (WriteFailed) return false;
    engine::Settings::SetInt("Imported", 1);
    return true;
}

}  // namespace QuillonAdventures::Rules
