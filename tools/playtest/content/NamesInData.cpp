/*
 * Enters the names that the game's XML data asks for in the ledger. RequireNamesInData first reads
 * each listed document and requires the names whose kind the ledger stocks, with the entry as the
 * place that asks. It then takes the ledger's animations and requires the sprites of their files,
 * with the animation's id as the place.
 */
#include "NamesInData.h"

#include "engine/storage/Xml.h"
#include "playtest/content/Ledger.h"
#include "presentation/animation/SpriterAnimationManager.h"

namespace QuillonAdventures::Playtest {
namespace {

// Each is put after "Data/" as it stands, so it must be spelled as the document is: one that
// cannot be loaded throws.
constexpr std::string_view DataFiles[] = {"Achivements", "Blueprints", "Buildings", "Classes",     "Dialogs",
                                          "Dungeons",    "Encounters", "Quests",    "VillagerChat"};

}  // namespace

// The start-up check has found every name of the data; here those of the kinds in stock are counted as used.
void RequireNamesInData(Ledger& ledger) {
    for (const std::string_view file : DataFiles) {
        const auto document = engine::XmlDocument::Load(fmt::format("Data/{}", file));
        if (!document) throw engine::Error("There is no Data/{}", file);
        engine::Guarded("", [&] {
            ForEachNameIn(document->Root(), [&](NameKind kind, const std::string& name, const engine::XmlNode& entry) {
                if (ledger.Stocks(kind)) ledger.Require(kind, name, entry.Where());
            });
        });
    }

    for (const std::string& id : ledger.Names(ContentKind::Animation)) {
        const SpriterAnimation& animation = SpriterAnimationManager::GetAnimation(id);
        if (animation.MainlineKeys.empty() || animation.Files.empty()) Log::Error("The animation {} is empty", id);
        for (const SpriterFile& file : animation.Files) ledger.Require(ContentKind::Sprite, file.SpriterManagerID, id);
    }
}

}  // namespace QuillonAdventures::Playtest
