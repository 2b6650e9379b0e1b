/*
 * Writes a small C++ source into the test's saves folder, mixing names that exist, names that do
 * not and text that merely looks like a name, and runs the content checks over it. One ledger
 * gathers the names in use, and what RequireNamesInCode returns is then held against a list shaped
 * like the game's own.
 */
#include <fstream>

#include "playtest/content/Ledger.h"
#include "support/EngineTest.h"

namespace QuillonAdventures::Playtest {
namespace {

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, FindsTheSlipsInCodeAndNothingElse) {
    std::filesystem::create_directories(saves / "core");
    std::ofstream(saves / "core/Sample.cpp") << R"code(
        #include "core/NoSuchHeader.h"
        // PlaySound("in a comment");
        void Sample(char quote = '"') {
            Show("BaseAtlas1,smoke", "BaseAtlas1,smok", fmt::format("BaseAtlas1,splat{}grey", 1'000));
            actor.PlaySound(kind == "Frog" ? "Ping" : "Pong");
            cell.PlayOneoffAnimation("spells/groundfyre", 0, {0, 0, -50});
            Texture::Load("Images/Lines/string");
            views.ShowChat("NoSuchChat", [] { Say("Either/or, my dear."); });
            Arrive("TownWisp", "Pang");
            Greet(cell.FootstepSound, "Well met");
        }
        Actor* Arrive(std::string_view villager, std::string_view sound) { return nullptr; })code";

    Ledger ledger;
    const Log::Recorder log;
    RequireComputedNames(ledger);
    const NamesFoundInCode found = RequireNamesInCode(ledger, saves);

    using testing::EndsWith;
    // Number and order are exact: the include, the comment, the quote in a character literal, the
    // digit separator and "Either/or" must give no message.
    EXPECT_THAT(
        log.Errors,
        testing::ElementsAre(EndsWith(":5: there is no sprite \"BaseAtlas1,smok\""), EndsWith("sound \"Pong\""),
                             EndsWith("animation \"spells/groundfyre\""), EndsWith("resource \"Images/Lines/string\""),
                             EndsWith("dialog \"NoSuchChat\""), EndsWith(":10: there is no sound \"Pang\"")));
    EXPECT_TRUE(ledger.IsUsed(ContentKind::Sound, "Ping"));
    EXPECT_FALSE(ledger.IsUsed(ContentKind::Sound, "Door"));

    // The game's own list of the names that are there must hold them all, and nothing else, so that it keeps up.
    const Log::Recorder listed;
    // Ping is found but not listed and Door listed but not found, one slip each way. Names already
    // reported as missing, such as Pong, must not be asked for again.
    CheckTheGamesList(found, std::vector<CodeName>{{NameKind::Sprite, "BaseAtlas1,smoke"}, {NameKind::Sound, "Door"}});
    EXPECT_THAT(listed.Errors,
                testing::UnorderedElementsAre(
                    R"(NamesInCode.cpp lists the sound "Door", which no code asks for: take it out)",
                    EndsWith(R"(Sample.cpp:6: NamesInCode.cpp does not list the sound "Ping": add {Sound, "Ping"},)")));
}

}  // namespace
}  // namespace QuillonAdventures::Playtest
