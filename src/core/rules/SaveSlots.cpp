#include "core/rules/SaveSlots.h"

#include <optional>

#include "core/GameState.h"
#include "core/rules/OlderSave.h"
#include "core/rules/SavedList.h"
#include "core/rules/SavedValues.h"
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

void MakeCurrent(std::optional<GameState> state) {
    CurrentGame = std::move(state);
    Loaded.reset();
    ++Generation;
}

void WriteCurrentSlot() { WriteFailed = !CurrentGame->Save(SaveFileName(currentGameSlot)); }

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
    WriteCurrentSlot();
    engine::Files::Sync();
}

bool LastSaveFailed() { return WriteFailed; }

std::string SaveFileName(int slot) { return fmt::format("saveslot{}.json", slot); }

bool GameExists(int slot) { return engine::Files::Exists(SlotFile(slot)); }

bool AnySlotExists() {
    for (int slot = 0; slot < SaveSlotCount; ++slot) {
        if (GameExists(slot)) return true;
    }
    return false;
}

bool LoadGame(int slot) {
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
    WriteCurrentSlot();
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
    engine::Settings::SetInt("Imported", 1);
    currentGameSlot = 0;
    MakeCurrent(ReadOlderSave());
    WriteCurrentSlot();
    return true;
}

}  // namespace QuillonAdventures::Rules
