#include "core/Rules.h"
#include "engine/base/Strings.h"
#include "engine/input/Bindings.h"
#include "engine/storage/Files.h"
#include "support/GameTest.h"
#include "ui/framework/Commands.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/ShopView.h"

namespace QuillonAdventures {
namespace {

const std::string PadA = "JoystickButton0", PadB = "JoystickButton1", PadLeft = "Joy1 Axis 5-";
constexpr float QuestionSettles = ViewGenericYesNo::SettleSeconds;
constexpr int QuietTownStage = 9;  // no chat comes over the town's screens

std::filesystem::path FirstSlot() { return engine::Files::SaveFolder() / "saveslot0.json"; }
std::string FirstSlotBytes() { return engine::Files::Read(FirstSlot(), engine::Files::Kind::Save); }

void StartAGame(Playtest::Driver& game) {
    game.NewGame();
    Rules::SetGamestateInt("TownTutorialStage", QuietTownStage);
}

void OpenInTown(Playtest::Driver& game, std::string_view view) {
    if (!Rules::currentState()) StartAGame(game);
    game.EnterTown();
    game.Wait(2);  // the curtains
    ViewManager::Manager->SetView(view);
    game.Step(2);
}

// Every question that the game asks loses or spends something on "Yes": the screen that asks it, the command that
// does, and whether "Yes" was given.
struct Question {
    const char* Name;
    void (*Reach)(Playtest::Driver&);
    const char* Ask;
    bool (*Given)(Playtest::Driver&);
};

void PrintTo(const Question& question, std::ostream* out) { *out << question.Name; }

std::string keptSlot;

const Question Questions[] = {
    {"Overwrite",
     [](Playtest::Driver& game) {
         Rules::currentGameSlot = 0;
         game.NewGame("Savage");
         game.Restart();
         keptSlot = FirstSlotBytes();
         for (const char* line : {"b2", "b1"}) {  // new game, the first slot
             game.Wait(QuestionSettles);
             game.Press(line);
         }
     },
     "b1",
     [](Playtest::Driver& game) {
         game.Wait(3);  // the curtains close before the new game is written
         return FirstSlotBytes() != keptSlot;
     }},
    {"Quit", [](Playtest::Driver& game) { OpenInTown(game, "System"); }, "Quit",
     [](Playtest::Driver& game) { return game.HasQuit(); }},
    {"Purchase",
     [](Playtest::Driver& game) {
         StartAGame(game);
         Rules::UnlockItem("Pitchfork_Flaming");
         Rules::SetResource("Gold", 9000);
         ShopView::Tab = "Equipment";
         ShopView::Class = "Farmer";
         OpenInTown(game, "Shop");
     },
     "BuyItem:Pitchfork_Flaming", [](Playtest::Driver&) { return Rules::HasItem("Pitchfork_Flaming"); }},
    {"ResetBindings",
     [](Playtest::Driver& game) {
         OpenInTown(game, "System");
         game.Press("Keybinds");
         game.Press("Remap:1:0");
         game.PressKey(engine::Key::T);
     },
     "Defaults", [](Playtest::Driver&) { return engine::Bindings::Text("North (1)", 1) != "T"; }},
};

// What the player does once the question is up: each step waits, then presses its inputs in one frame, or taps the
// button that a "tap:" input names.
struct AnswerStep {
    float WaitFirst;
    std::vector<std::string> Inputs;
};
enum class Outcome { StillAsked, No, Yes };
struct Slip {
    const char* Name;
    bool AskedByA;  // the first press of the player's is the A that asks the question
    std::vector<AnswerStep> Steps;
    Outcome Expected;
};

// The last case says "Yes", and ends the row.
const Slip Slips[] = {
    {"A twice, 0.1 s apart, the first asking", true, {{0.1f, {PadA}}}, Outcome::StillAsked},
    {"A tap on Yes 0.1 s after it was asked", false, {{0.1f, {"tap:Yes"}}}, Outcome::StillAsked},
    {"A and B in one frame, on Yes", false, {{QuestionSettles, {PadLeft}}, {0, {PadA, PadB}}}, Outcome::No},
    {"Space and Escape in one frame, on Yes",
     false,
     {{QuestionSettles, {PadLeft}}, {0, {"Space", "Escape"}}},
     Outcome::No},
    {"A, once it has stood", false, {{QuestionSettles, {PadA}}}, Outcome::No},
    {"Left, then A, once it has stood", false, {{QuestionSettles, {PadLeft}}, {0, {PadA}}}, Outcome::Yes},
};

class QuestionTest : public GameTest, public testing::WithParamInterface<Question> {
protected:
    QuestionTest() : GameTest({.Input = Playtest::InputKind::Pad}) {}

    // As a player does who has walked the controller there.
    static void StandOn(std::string_view command) {
        View& view = *ViewManager::Manager->CurrentView;
        ViewControl* found = nullptr;
        const auto search = [&](auto& self, ViewControl& control) -> void {
            if (!control.SelectedCommand.empty() && CommandOf(control.SelectedCommand) == command) found = &control;
            control.ForEachChild([&](ViewControl& child) { self(self, child); });
        };
        search(search, *view.Panel);
        ASSERT_NE(found, nullptr) << command;
        view.Select(found, false);
    }
};

// No slip of the hand answers a question: not a second press meant for the button beneath, nor "Accept" pressed with
// "Back". A press made once the question has stood a moment answers it.
TEST_P(QuestionTest, OnlyADeliberatePressAnswers) {
    const Question& question = GetParam();
    question.Reach(game);
    const std::string beneath = game.ViewID();
    for (const Slip& slip : Slips) {
        SCOPED_TRACE(slip.Name);
        if (slip.AskedByA) {
            StandOn(question.Ask);
            game.PressInput(PadA);
        } else {
            game.Press(question.Ask);
        }
        ASSERT_EQ(game.ViewID(), "_DialogYesNo");
        for (const AnswerStep& step : slip.Steps) {
            game.Wait(step.WaitFirst);
            if (const auto tapped = engine::AfterPrefix(step.Inputs.front(), "tap:"))
                game.Press(*tapped);
            else
                game.PressTogether(step.Inputs);
        }
        EXPECT_EQ(question.Given(game), slip.Expected == Outcome::Yes);
        if (slip.Expected == Outcome::Yes) break;
        EXPECT_EQ(game.ViewID(), slip.Expected == Outcome::StillAsked ? "_DialogYesNo" : beneath);
        if (game.ViewID() != "_DialogYesNo") continue;
        game.Wait(QuestionSettles);
        game.PressInput(PadB);
        ASSERT_EQ(game.ViewID(), beneath);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, QuestionTest, testing::ValuesIn(Questions),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace QuillonAdventures
