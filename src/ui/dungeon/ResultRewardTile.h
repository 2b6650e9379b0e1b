#pragma once

#include <string>
#include <vector>

#include "dungeon/run/AdventureController.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// One plate of the results screen. It shows "Gold" or "Jewel" as a ledger, "Item:id" or "Award:code" as a picture
// with a few words; anything else leaves it bare.
class ResultRewardTile : public ViewControl {
public:
    ResultRewardTile(ViewControlAnchor anchor, std::string resource, Vector3 offset);

    const std::string Resource;

    void Create() override;

private:
    void AddHeading(std::string_view text, std::string_view icon = {});
    void AddLedger(std::string_view icon, const std::vector<AdventureController::CollectionEntry>& journal);
    void AddItem(const std::string& heading, const std::string& item);
    void AddAward(char kind, const std::string& id);
    void AddVillager(const std::string& id);
    void AddPicture(std::string_view sprite, float size);
    void AddDescription(std::string_view text, float pictureSize);
};

// A line of a ledger: what for, how much, and of what.
class ResultRewardEntry : public ViewControl {
public:
    ResultRewardEntry(ViewControlAnchor anchor, std::string text, int amount, std::string_view icon, Vector3 offset);

    const std::string Text;
    const int Amount;
    const std::string Icon;

    void Create() override;
};

}  // namespace QuillonAdventures
