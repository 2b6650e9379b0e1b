#pragma once

#include <string>
#include <string_view>

#include "playtest/Driver.h"

namespace QuillonAdventures::Playtest {

// Plays the town scene between two expeditions. It knows nothing of the story: it goes everywhere, and listens.
class TownBot {
public:
    explicit TownBot(Driver& driver) : Driver_(driver) {}

    int Purchases = 0;

    // Opens the chests on the map, then calls at the town and the shop, and ends on the map.
    void MakeTheRounds(std::string_view heroClass);
    // Returns once the dungeon scene is loaded.
    void SetOut(std::string_view dungeon, std::string_view heroClass);

private:
    void HearOut();
    void Go(std::string_view command);
    void OpenChest(const std::string& dungeon);
    void Shop(std::string_view heroClass);
    bool PickShopClass(std::string_view heroClass);
    void BuyDearest();
    void TurnWheel(std::string_view type, const std::string& choice, std::string_view heroClass);

    Driver& Driver_;
};

}  // namespace QuillonAdventures::Playtest
