/*
 * Poses each animation at chosen times and writes it as a Spriter document. SampleTimes turns the
 * authored times into the keys to write, and SpriterWriter takes one Moment per key, then writes
 * timelines for the slots that show and a mainline that refers to them. AddAnimations runs the
 * writers in parallel, each filling its own string, then hands the documents over in reading order
 * with a manifest of those that were written.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "bake/Steps.h"
#include "bake/animation/Animation.h"
#include "bake/support/Parallel.h"

namespace bake {
namespace {

// The game enters one key every 30 ms at most, blends in straight lines and turns the short way.
constexpr int ShortestGap = 35;
constexpr int LongestGap = 90;
constexpr int DepthSteps = 20;

using Moment = std::vector<Placement>;

// Times are whole milliseconds. A delay can push a key past the end: with a length of 1000, a key
// at 0.9 delayed by 0.2 lands on 1100, which a loop wraps to 100. A one-shot keeps 1100, and
// SampleTimes passes over it. The set also sorts the times, which the walk there relies on.
std::set<int> AuthoredTimes(const Animation& animation) {
    std::set<int> times;
    const auto collect = [&](const Slot& slot) {
        for (const auto& track : slot.Tracks) {
            for (const float time : track.KeyTimes(float(ShortestGap) / animation.Length)) {
                const int milliseconds = std::lround((time + slot.Delay) * animation.Length);
                times.insert(animation.Loops ? milliseconds % animation.Length : milliseconds);
            }
        }
    };
    std::ranges::for_each(animation.Slots, collect);
    collect(animation.Root);
    collect(animation.All);
    return times;
}

// The authored times, thinned and filled in to the gaps allowed. Short animations are quick ones, and get more keys.
std::vector<int> SampleTimes(const Animation& animation) {
    // A one-shot reaches its last pose a key before it ends, so that the pose is seen and can be held.
    const int end = animation.Loops ? animation.Length : animation.Length - ShortestGap;
    const int longest = std::clamp(animation.Length / 14, ShortestGap, LongestGap);
    std::vector<int> times{0};
    // Goes from the last time to this one in even steps of about `longest`, but none shorter than
    // ShortestGap. With `longest` 71, a gap of 200 takes 3 steps, to 66, 133 and 200 past the
    // start. A gap under 35 takes none, so that time is dropped.
    const auto reach = [&](int time) {
        const int start = times.back(), gap = time - start;
        const int steps = std::min((gap + longest - 1) / longest, gap / ShortestGap);
        for (int step = 1; step <= steps; ++step) times.push_back(start + gap * step / steps);
    };
    for (const int time : AuthoredTimes(animation)) {
        // Leaves room for the end, which would otherwise be dropped for being too close to the
        // last authored time.
        if (time <= end - ShortestGap) reach(time);
    }
    reach(end);
    // The end of a loop is its start again, which time 0 already shows.
    if (animation.Loops && times.size() > 1) times.pop_back();
    return times;
}

std::vector<int> DepthsOf(const Moment& moment) {
    std::vector<int> order(moment.size()), depths(moment.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int slot) { return moment[slot].Order; });
    const int count = order.size();
    // Up to 20 slots get their rank as depth. With 30, ranks 0, 1 and 2 get depths 0, 0 and 1, so
    // neighbours may share one.
    for (int rank = 0; rank < count; ++rank) depths[order[rank]] = rank * std::min(count, DepthSteps) / count;
    return depths;
}

// An attribute, or nothing if the value is what the game assumes.
std::string Unless(float assumed, const char* name, float value, float precision) {
    // `precision` counts the steps in one unit: at 100, an alpha of 0.996 rounds to 1 and is left
    // out.
    const float rounded = std::round(value * precision) / precision;
    return rounded == assumed ? "" : fmt::format(" {}=\"{}\"", name, rounded);
}

// times_ and moments_ run in parallel, one entry per key. Object collects files_ as it goes, so
// Files has to be called after the timelines are written.
class SpriterWriter {
public:
    explicit SpriterWriter(const Animation& animation) : animation_(animation), times_(SampleTimes(animation)) {
        for (const int time : times_) {
            // With a length of 500, the last key stands at 465 but shows the pose of 500.
            const bool isLastPose = !animation.Loops && time > 0 && time == times_.back();
            moments_.push_back(animation.At(isLastPose ? animation.Length : time));
        }
    }

    std::string Write() {
        std::vector<std::string> references(times_.size());
        std::vector<std::vector<int>> depths;
        for (const auto& moment : moments_) depths.push_back(DepthsOf(moment));

        std::string timelines;
        int timeline = 0;
        for (size_t slot = 0; slot < animation_.Slots.size(); ++slot) {
            const auto unseen = [&](const Moment& moment) { return moment[slot].Alpha == 0; };
            // A slot with no alpha at any key gets no timeline. The last slot is kept if there is
            // no timeline yet, so that a document with slots has at least one.
            if (std::ranges::all_of(moments_, unseen) && (timeline > 0 || slot + 1 < animation_.Slots.size())) continue;
            Strings objects;
            for (const auto& moment : moments_) objects.push_back(Object(moment[slot]));
            // A slot whose objects all read the same needs one key. Its depth may still change,
            // since z_index stands in the mainline.
            const bool still = std::ranges::count(objects, objects.front()) == std::ssize(objects);

            timelines += fmt::format("<timeline id=\"{}\">\n", timeline);
            for (size_t key = 0; key < times_.size(); ++key) {
                if (key == 0 || !still) timelines += Key(key, objects[key]);
                references[key] += fmt::format(R"(<object_ref id="{0}" timeline="{0}" key="{1}" z_index="{2}"/>)",
                                               timeline, still ? 0 : key, depths[key][slot]);
            }
            timelines += "</timeline>\n";
            ++timeline;
        }

        std::string mainline;
        for (size_t key = 0; key < times_.size(); ++key) mainline += Key(key, references[key]);
        return fmt::format(
            "<spriter_data>\n<folder id=\"0\">\n{}</folder>\n<entity><animation length=\"{}\" looping=\"{}\">\n"
            "<mainline>\n{}</mainline>\n{}</animation></entity>\n</spriter_data>\n",
            Files(), animation_.Length, animation_.Loops, mainline, timelines);
    }

private:
    std::string Key(size_t key, const std::string& content) const {
        return fmt::format("<key id=\"{}\" time=\"{}\">{}</key>\n", key, times_[key], content);
    }

    // Spriter's y is up and its angles run counter-clockwise.
    std::string Object(const Placement& placed) {
        const Sprite& picture = *placed.Picture;
        // A picture's id is its place in files_, in order of first use.
        auto file = std::ranges::find(files_, &picture);
        if (file == files_.end()) file = files_.insert(file, &picture);
        // A pivot 10 below the top of a picture 40 high becomes 0.75, measured from the bottom.
        // Angles are brought into one positive turn: 90 gives 270 and -30 gives 30.
        return fmt::format(R"(<object folder="0" file="{}" pivot_x="{:.5g}" pivot_y="{:.5g}"{}{}{}{}{}{}/>)",
                           file - files_.begin(), picture.Pivot.X / picture.Width, 1 - picture.Pivot.Y / picture.Height,
                           Unless(0, "x", placed.X, 100), Unless(0, "y", -placed.Y, 100),
                           Unless(0, "angle", -placed.Angle + 360 * std::ceil(placed.Angle / 360), 10),
                           Unless(1, "scale_x", placed.ScaleX, 1000), Unless(1, "scale_y", placed.ScaleY, 1000),
                           Unless(1, "a", placed.Alpha, 100));
    }

    std::string Files() const {
        std::string text;
        for (size_t id = 0; id < files_.size(); ++id) {
            const Sprite& picture = *files_[id];
            if (picture.Name.find_first_of("./") != std::string::npos || picture.Atlas.empty()) {
                Fail("'{}' must be in an atlas and have no dot or slash in its name", picture.Name);
            }
            text += fmt::format("<file id=\"{}\" name=\"{}.png\" width=\"{}\" height=\"{}\"/>\n", id,
                                picture.ShortName(), picture.Width, picture.Height);
        }
        return text;
    }

    const Animation& animation_;
    std::vector<int> times_;
    std::vector<Moment> moments_;
    std::vector<const Sprite*> files_;
};

}  // namespace

void AddAnimations(const Kitchen& kitchen) {
    const auto animations = ReadAnimations(kitchen.Content / "animations", kitchen.Art, kitchen.Faults);
    Strings documents(animations.size());
    InParallel(animations.size(), [&](size_t index) {
        kitchen.Faults.Try(animations[index].Where,
                           [&] { documents[index] = SpriterWriter(animations[index]).Write(); });
    });

    std::string manifest;
    for (size_t index = 0; index < animations.size(); ++index) {
        // Empty when the writer failed, as a written document has at least its outer tags.
        if (documents[index].empty()) continue;
        const Animation& animation = animations[index];
        kitchen.Output.AddText(animation.Where, "Animations/" + animation.Id + ".xml", std::move(documents[index]));
        manifest += animation.Id + '\n';
    }
    kitchen.Output.AddText("animations", "Animations/animationmanifest.txt", manifest);
}

}  // namespace bake
