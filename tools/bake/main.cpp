/*
 * Turns the command line into one of three jobs: baking a whole resource folder, or drawing a
 * contact sheet or film strips to a single PNG. The options fill variables that the subcommands
 * share, so `output` is a folder for `all` and a picture file for the other two. The job runs
 * inside one Problems::Try, so an exception that escapes it becomes a message, and the messages
 * decide the exit status.
 */
#include <CLI/CLI.hpp>

#include "bake/Review.h"
#include "bake/Steps.h"

int main(int argc, char** argv) {
    std::string content = "content", cacheFolder = QUILLON_BAKE_CACHE, output;
    bake::ReviewOptions review;

    CLI::App app("Turns the sources in content/ into the game's resources. See content/README.md.");
    app.require_subcommand(1);
    // The forced callback runs the check on the default too, so a start from a place without
    // content/ fails while parsing.
    app.add_option("--content", content, "The folder of sources")
        ->check(CLI::ExistingDirectory)
        ->force_callback()
        ->capture_default_str();
    app.add_option("--cache", cacheFolder, "Where slow results are kept");

    auto* all = app.add_subcommand("all", "Bring a resource folder up to date");
    auto* sheet = app.add_subcommand("sheet", "Draw a contact sheet of some files or folders");
    auto* strip = app.add_subcommand("strip", "Draw film strips of some animations");
    all->add_option("folder", output)->required();
    for (auto* command : {sheet, strip}) {
        command->add_option("png", output)->required();
        command->add_option("subjects", review.Subjects)->required();
        command->add_option("--on", review.Background, "The background, as #rrggbb");
        command->add_option("--zoom", review.Zoom, "Pixels per unit")->check(CLI::PositiveNumber);
    }
    sheet->add_option("--only", review.Only, "Only names that contain this");
    sheet->add_flag("--parts", review.Parts, "Show puppets in pieces");
    strip->add_option("--frames", review.Frames)->check(CLI::Range(2, 100));
    strip->add_option("--skin", review.Skins, "Dress the puppet in these skins");
    strip->add_option("--remap", review.Remap, "Swap pictures, as an ImageRemap does");
    CLI11_PARSE(app, argc, argv);

    // Makes ./content and content give the same paths from here on.
    const bake::Path sources = bake::Path(content).lexically_normal();
    const bake::Cache cache(cacheFolder);
    bake::Problems problems;
    problems.Try("bake", [&] {
        if (all->parsed()) {
            const int written = bake::BakeAll(sources, output, cache, problems);
            if (written > 0) fmt::print("Baked {} files\n", written);
        } else {
            // Exactly one subcommand is required, so whatever is neither `all` nor `sheet` is
            // `strip`.
            const auto draw = sheet->parsed() ? bake::ContactSheet : bake::FilmStrips;
            bake::WriteFile(output, draw(sources, review, cache, problems).ToPng());
        }
    });
    for (const auto& message : problems.Messages()) fmt::print(stderr, "error: {}\n", message);
    // One noted message is enough for a failure, even if the line above has told of baked files.
    return problems.Messages().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
