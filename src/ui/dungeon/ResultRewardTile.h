#pragma once

#include <string>
#include <vector>

#include "dungeon/run/AdventureController.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class ViewImage;
class ViewLabel;

// One plate of the results screen. It shows "Gold" or "Jewel" as a ledger, "Item:id" or "Award:code" as a picture
// with a few words; anything else leaves it bare.
class ResultRewardTile : public ViewControl {
public:
    ResultRewardTile(ViewControlAnchor anchor, std::string resource, Vector3 offset);

    const std::string Resource;

    void Create() override;

private:
    ViewLabel& AddHeading(std::string_view text, Vector2 place);
    void AddIcon(const ViewLabel& heading, std::string_view icon);
    void AddPicture(std::string_view sprite, Vector2 centre);
    void AddCornerPicture(std::string_view sprite, Vector2 corner, Vector2 end);
    void AddDescription(std::string_view text, Vector2 place, float wrap, ViewLabelSize size);
    void AddLedger(std::string_view icon, const std::vector<AdventureController::CollectionEntry>& journal);
    void AddItem(std::string_view item);
    void AddAward(char kind, const std::string& id);
    void AddVillager(const std::string& id);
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
