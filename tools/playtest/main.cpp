/*
 * Runs one playtest command from the command line and reports how it went. Main ties options and
 * subcommands to its own variables; parsing fills these in and only stores the chosen command. Run
 * then creates the Driver, carries out the command, prints the report as JSON and turns the number
 * of errors into the exit code. The commands refer to Main's variables, so they must run before
 * Main returns.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "playtest/Commands.h"
#include "playtest/Pictures.h"

namespace QuillonAdventures::Playtest {
namespace {

using Command = std::function<void(Driver&, Report&)>;

// A raw string, so its line breaks reach the help as they stand here. It is plain text, to be kept
// in step by hand with the steps that a script may hold.
constexpr const char* ScriptHelp = R"(Play a file of steps, one a line:
key NAME[+NAME] | key NAME&NAME | pad NAME[&NAME] | tap P | drag P P | hold P | move P | release P | wheel NOTCHES
press COMMAND | wait SECONDS | until VIEW | console TEXT | shot FILE | state | new DIFFICULTY | dungeon ID CLASS [LEVEL]
bot TURNS | town | restart | view ID (opens it as a short cut) | size WxH (the window takes that shape)
Keys joined by + are held together, pressed one after another; keys or buttons joined by & go down in the same frame
and up in the next, as two pressed at once by a slip of the hand: key Space&Escape, pad A&B.
A point P is X Y, on a screen 768 high from the bottom left, or @COMMAND, on the control that fires it, or
@COMMAND,X,Y, that far from there. Hold, move and release are the steps of a touch or click, a frame each.)";

// The options are bound by reference and written during parsing, after this function has returned,
// so the Options passed in must live until then.
void AddOptions(CLI::App& app, Options& options) {
    const std::map<std::string, InputKind> inputs{
        {"touch", InputKind::Touch}, {"keys", InputKind::Keys}, {"pad", InputKind::Pad}};
    const auto readSize = [&options](const std::string& text) {
        // Both numbers must be read before they are compared: "1280" gives only one and is
        // refused, and "0x800" gives a width of 0 and is refused as well.
        if (std::sscanf(text.c_str(), "%dx%d", &options.Width, &options.Height) != 2 || options.Width < 1 ||
            options.Height < 1) {
            throw CLI::ValidationError("--size", "write it as 1280x800");
        }
    };
    app.add_option("--seed", options.Seed, "Of all random numbers");
    app.add_option_function<std::string>("--size", readSize, "Of the screen in pixels, as WxH");
    app.add_flag("--phone", options.Phone, "A small, dense screen");
    app.add_option("--saves", options.Saves, "The save folder, instead of a temporary one");
    // The word is turned into its InputKind, and one outside the map is refused. The empty
    // description keeps the map's listing out of the help, which names the words already.
    app.add_option("--input", options.Input, "touch, keys or pad")
        ->transform(CLI::CheckedTransformer(inputs).description(""));
    app.add_flag("--unhurt", options.Unhurt, "The hero takes no damage");
    app.add_flag("--compare-frames", options.CompareFrames,
                 "Draw every frame, in each way a display may take it, and fail on the first whose screen differs from "
                 "the frame that the scene makes, painted whole with nothing left out");
}

int Run(const Options& options, const Command& command) {
    Report report;
    // Starts at 1 and is replaced only when the driver's log is read, so a run that breaks off
    // earlier, as while the driver is created, counts as failed.
    std::size_t errors = 1;
    engine::Guarded("", [&] {
        Driver driver(options);
        // Guarded on its own, so that a command that breaks off still has its tunes checked and
        // its errors counted.
        engine::Guarded("", [&] { command(driver, report); });
        // A tune is checked on a thread of its own: what it found is told before the run is reported.
        engine::AudioClip::AwaitChecks();
        engine::AudioClip::TellDamage();
        // Read after the steps above, so that what they log is counted, and inside the block, as
        // the driver is gone after it.
        errors = driver.Logged.Errors.size();
        if (options.CompareFrames) report.Number("frames compared", driver.ComparedFrames());
    });
    // Goes to stderr, so that the JSON stays the last line of standard output.
    if (errors > 0) fmt::print(stderr, "Failed. To repeat it: --seed {}\n", options.Seed);
    report.Number("errors", errors);
    report.Text("seed", std::to_string(options.Seed));
    fmt::print("{}\n", report.ToJson());
    return errors > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
    CLI::App app("Plays Quillon Adventures without a display. The last line of output is a JSON report.");
    // Exactly one subcommand must be given. With fallthrough, the general options may also follow
    // its name, as in "monkey 500 --seed 7"; subcommands take this setting over when they are
    // added, so it has to come first.
    app.require_subcommand(1)->fallthrough();
    Options options;
    AddOptions(app, options);

    Command chosen;
    // The callback runs during parsing and only notes the command, since options may still be
    // unread. It holds a copy of the command, as the parameter is gone once "add" returns; the
    // subcommand is handed back so that its own options can be added.
    const auto add = [&](const char* name, const char* help, Command command) {
        return app.add_subcommand(name, help)->callback([&chosen, command] { chosen = command; });
    };
    // Shared by "script" and "tour", which cannot clash as only one subcommand is taken.
    std::string path;
    add("script", ScriptHelp, [&](Driver& driver, Report& report) { RunScript(driver, report, path); })
        ->add_option("file", path)
        ->required();

    std::string sources = "src";
    add("content", "Check that all that code and data name exists, and list what nothing uses",
        [&](Driver& driver, Report& report) { CheckContent(driver, report, sources); })
        ->add_option("--sources", sources, "The game's source folder, if not ./src");
    HeldPictures held;
    TourPart part;
    CLI::App* tour = add("tour",
                         "Save a picture of every view and every kind of level in a folder; with --pictures, hold each "
                         "to the one kept, and fail on any that differs; with --bless as well, keep these instead",
                         [&](Driver& driver, Report& report) { RunTour(driver, report, path, held, part); });
    tour->add_option("folder", path)->required();
    // The figures come from the constants that they describe, so the text follows when those
    // change. The places are numbered because the brightness step {1} and the colour square {4}
    // appear twice.
    tour->add_option(
        "--pictures", held.Folder,
        fmt::format(
            "A folder of the tour's pictures in grey, about {0} pixels high, in steps of {1} in brightness, "
            "and in colour, of squares {2} times as wide, in steps of {1} in each channel, that each is held to, "
            "reduced alike: one differs where, in a square of {3} by {3} of those pixels in grey or of {4} by "
            "{4} in colour, it lies on average more than {5} out of 255 outside the steps kept. The expected, "
            "the actual and their difference are then written beside the tour's as NAME.expected.png, "
            "NAME.actual.png and NAME.difference.png, or NAME.colour.expected.png and so on",
            Reduced::AboutHigh, Reduced::Step, Reduced::ColourCoarser, Difference::Block, Difference::ColourBlock,
            Difference::Tolerated));
    // Must come after --pictures, which excludes looks up by name at once. As --bless needs
    // --pictures, it cannot be joined with --part either.
    tour->add_option_function<std::string>(
            "--part",
            [&part](const std::string& text) {
                // Parts count from 1 up to Of: 2/3 passes, while 0/3, 4/3 and a lone 2 are
                // refused.
                if (std::sscanf(text.c_str(), "%d/%d", &part.Number, &part.Of) != 2 || part.Of < 1 || part.Number < 1 ||
                    part.Number > part.Of) {
                    throw CLI::ValidationError("--part", "write it as 2/3");
                }
            },
            "K/N: the Kth of N parts of the stops (the title, the town, a dungeon, then each kind of level), so "
            "that a long tour can be taken in parts side by side; from three parts on, the town has one to itself")
        ->excludes("--pictures");
    tour->add_flag("--bless", held.Bless,
                   "Keep the tour's pictures in the --pictures folder, in place of those there. scripts/bless-pictures "
                   "does so for both tours that the tests take, on a desktop and on a phone")
        ->needs("--pictures");

    // The 0 never reaches RunMonkey, as the argument is required and must be positive.
    int frames = 0;
    add("monkey", "Give random input, in every scene",
        [&](Driver& driver, Report& report) { RunMonkey(driver, report, frames); })
        ->add_option("frames", frames)
        ->required()
        ->check(CLI::PositiveNumber);

    std::string dungeon, heroClass;
    int runs = 1;
    CLI::App* play = add("dungeon", "Let the bot play a dungeon, with the gear usual at that point",
                         [&](Driver& driver, Report& report) { RunDungeon(driver, report, dungeon, heroClass, runs); });
    // Arguments without dashes are filled in the order they are added: first the id, then the
    // class.
    play->add_option("id", dungeon, "Such as Woods1_Easy")->required();
    play->add_option("class", heroClass, "Such as Farmer")->required();
    play->add_option("--runs", runs)->check(CLI::PositiveNumber);

    std::string difficulty, through;
    CLI::App* campaign = add("campaign", "Let the bot play from the title screen to the credits",
                             [&](Driver& driver, Report& report) { RunCampaign(driver, report, difficulty, through); });
    campaign->add_option("difficulty", difficulty)->required()->check(CLI::IsMember({"Easy", "Hard", "Savage"}));
    campaign->add_option("--through", through, "Stop after this dungeon, such as Tutorial1 or Woods1");

    add("bench", "Measure frames, levels, scenes and saves in processor time", RunBench);

    // On a parse error, and also for --help, this macro prints the message and returns from Main,
    // so Run is reached only with a command chosen.
    CLI11_PARSE(app, argc, argv);
    return Run(options, chosen);
}

}  // namespace
}  // namespace QuillonAdventures::Playtest

int main(int argc, char** argv) { return QuillonAdventures::Playtest::Main(argc, argv); }
