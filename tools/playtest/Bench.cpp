/*
 * Measures the game's heavy work in processor time and reports a few numbers. Each measurement
 * drives the real game through the Driver, and RunBench takes them in a fixed order, as each
 * starts from the scene and state that the one before has left. Medians and high percentiles stand
 * for many samples, so that one odd frame does not decide a result.
 */
#include <algorithm>

#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Random.h"
#include "engine/render/DrawList.h"
#include "frontend/debug/DebugConsole.h"
#include "playtest/Commands.h"
#include "playtest/DungeonBot.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures::Playtest {
namespace {

// Takes a copy, so the caller's samples keep their order. The index is rounded down: of 200
// samples, the median is number 99 counted from zero, since 199 * 50 / 100 is 99.5. There must be
// at least one sample.
double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>((samples.size() - 1) * percent / 100));
}

double MedianOf(int repeats, const Action& work) {
    std::vector<double> samples;
    while (std::ssize(samples) < repeats) samples.push_back(ProcessorMilliseconds(work));
    return Percentile(samples, 50);
}

double SortAndBatchSprites(Driver& driver) {
    std::vector<engine::Object> sprites(3000);
    for (engine::Object& sprite : sprites) {
        sprite = SpriteManager::CreateSprite("AdventureUIAtlas1,coin");
        sprite.SetPosition(engine::RandomInsideUnitSphere() * 350.0f);
    }
    engine::DrawList list;
    const double median = MedianOf(200, [&] { engine::PaintFrame(list); });
    for (const engine::Object sprite : sprites) sprite.Destroy();
    driver.Step();
    return median;
}

// The bot fights through a level with everything in sight and three dozen extra foes.
std::vector<double> CrowdedFrames(Driver& driver) {
    driver.EnterDungeon("Woods3_Savage", "Wizard", 3);
    // EnterDungeon returns only after the level has started, so there is a controller here.
    AdventureController& run = *AdventureController::Controller();
    run.IDKFA = true;
    for (const auto* foe : {"MushroomGuy_SAVAGE", "YellowSlime_SAVAGE", "GoatfolkMauler_SAVAGE"}) run.Place(foe, 12);
    for (Cell* cell : run.CurrentMap->AllCells()) cell->SetVisible(true);

    std::vector<double> frames;
    engine::DrawList list;
    // Called after each frame with the time of its update; the painting is timed separately and
    // added.
    driver.OnFrame = [&](double update) {
        frames.push_back(update + ProcessorMilliseconds([&] { engine::PaintFrame(list); }));
    };
    DungeonBot(driver).PlayTurns(60);
    // The callback refers to locals of this function, so it must not outlive them.
    driver.OnFrame = nullptr;
    return frames;
}

// Of the median times of all levels, the longest.
double SlowestLevel(Driver& driver) {
    double slowest = 0;
    for (const std::string& dungeon : Rules::CampaignDungeons) {
        const std::string id = dungeon + "_Savage";
        for (const auto& [number, level] : DungeonFactory::Find(id)->LevelBlueprints) {
            driver.EnterDungeon(id, "Farmer", number);
            std::vector<double> samples;
            for (int repeat = 0; repeat < 5; ++repeat) {
                engine::Routine steps = AdventureController::Controller()->LoadMap(id, number);
                // Runs the load to its end without a frame in between, so a sample holds its whole
                // cost however many steps it is cut into.
                samples.push_back(ProcessorMilliseconds([&] {
                    while (steps.Step()) {
                    }
                }));
                driver.Step();
            }
            slowest = std::max(slowest, Percentile(samples, 50));
        }
    }
    return slowest;
}

}  // namespace

void RunBench(Driver& driver, Report& report) {
    report.Number("sprites_3000_ms", SortAndBatchSprites(driver));
    const double firstDungeon = ProcessorMilliseconds([&] { driver.EnterDungeon("Woods1_Savage"); });
    // The slower of the two ways into a scene, each with the frames it takes until the scene has
    // started.
    report.Number("scene_ms", std::max(firstDungeon, ProcessorMilliseconds([&] { driver.EnterTown(); })));

    const std::vector<double> frames = CrowdedFrames(driver);
    report.Number("frame_ms_median", Percentile(frames, 50));
    report.Number("frame_ms_p99", Percentile(frames, 99));
    report.Number("level_ms", SlowestLevel(driver));

    driver.EnterTown();
    DebugConsole::Execute("stage 10");
    // Loads the town again, so that it starts with the stage set by the console.
    driver.EnterTown();
    report.Number("save_ms", MedianOf(500, [] { Rules::AddResource("Gold", 1); }));
}

}  // namespace QuillonAdventures::Playtest
