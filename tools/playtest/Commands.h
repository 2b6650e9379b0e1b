#pragma once

#include <filesystem>

#include "playtest/Driver.h"
#include "playtest/Report.h"

// The commands of the playtest tool. A command fails by throwing, or by an error in the log.
namespace QuillonAdventures::Playtest {

void RunBench(Driver& driver, Report& report);
// To the credits, or only until the story has dealt with the win of `through`.
void RunCampaign(Driver& driver, Report& report, const std::string& difficulty, const std::string& through);
void CheckContent(Driver& driver, Report& report, const std::filesystem::path& sourceFolder);
void RunDungeon(Driver& driver, Report& report, const std::string& id, const std::string& heroClass, int runs);
void RunMonkey(Driver& driver, Report& report, int frames);
// The pictures that the tour's are held to, reduced, each to the one of its name in `Folder`; or, blessed, kept there
// in their place.
struct HeldPictures {
    std::filesystem::path Folder;  // none when empty
    bool Bless = false;
};
// Of the tour's stops (the title, the town, a dungeon and then each kind of level), every `Of`th from the `Number`th.
struct TourPart {
    int Number = 1, Of = 1;
};
void RunTour(Driver& driver, Report& report, const std::filesystem::path& folder, const HeldPictures& held = {},
             TourPart part = {});
void RunScript(Driver& driver, Report& report, const std::filesystem::path& file);

}  // namespace QuillonAdventures::Playtest
