/*
 * Reads a line of keys and gives the pose at a time in between. The constructor parses and checks
 * the keys, with ParseKey looking words up in the tables of easings and channels. At blends the
 * two keys around a time with the easing of the key being approached, and KeyTimes lists the times
 * that a sampler has to hit.
 */
#include "bake/animation/Track.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace bake {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Smooth(float t) { return (1 - std::cos(t * Pi)) / 2; }
// Holds the earlier key until the next one is reached. KeyTimes recognises it by its address.
float Step(float) { return 0; }

// Apart from step, these go from 0 at t = 0 to 1 at t = 1. Back overshoots on the way: at 0.5 it
// gives 1.0875.
const std::map<std::string, float (*)(float)> Easings = {
    {"smooth", Smooth},
    {"step", Step},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }},
    {"bounce", [](float t) { return 1 - std::abs(std::cos(t * t * 2.5f * Pi)) * (1 - t * t) * (1 - t * t); }},
};

const std::map<std::string, std::vector<float Pose::*>> Channels = {
    {"x", {&Pose::X}},       {"y", {&Pose::Y}},       {"r", {&Pose::Angle}}, {"s", {&Pose::ScaleX, &Pose::ScaleY}},
    {"sx", {&Pose::ScaleX}}, {"sy", {&Pose::ScaleY}}, {"a", {&Pose::Alpha}}, {"z", {&Pose::Depth}},
};

}  // namespace

// Offsets add up and factors multiply, so a Pose at rest changes nothing.
void Pose::Add(const Pose& other) {
    X += other.X;
    Y += other.Y;
    Angle += other.Angle;
    ScaleX *= other.ScaleX;
    ScaleY *= other.ScaleY;
    Alpha *= other.Alpha;
    Depth += other.Depth;
    if (!other.Picture.empty()) Picture = other.Picture;
}

Track::Track(const std::string& keys, float length) {
    for (const auto& text : Split(keys, "|")) keys_.push_back(ParseKey(text, length));
    if (keys_.empty()) Fail("a line has no keys");
    if (!std::ranges::is_sorted(keys_, {}, &Key::Time)) Fail("keys are out of order");
    // At needs a key at or before time 0, so a late first key gets a rest pose in front of it.
    if (keys_.front().Time > 0) keys_.insert(keys_.begin(), {.Approach = Smooth});
}

Track::Key Track::ParseKey(const std::string& text, float length) {
    const Strings words = Words(text);
    const std::string& time = words.front();
    // With a length of 400, both 25% and 100 give 0.25.
    Key key{.Time = time.ends_with('%') ? Number(Cut(time, "%").first) / 100 : Number(time) / length,
            .Approach = Smooth};
    // What a key leaves out is at rest, not carried over from the key before.
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        if (word->starts_with('@')) {
            key.Value.Picture = word->substr(1);
        } else if (const auto easing = Easings.find(*word); easing != Easings.end()) {
            key.Approach = easing->second;
        } else {
            const size_t digits = word->find_first_of("+-.0123456789");
            const auto channel = Channels.find(word->substr(0, digits));
            if (channel == Channels.end() || digits == word->npos) Fail("'{}' means nothing in a key", *word);
            for (const auto member : channel->second) key.Value.*member = Number(word->substr(digits));
            key.HasAlpha |= channel->first == "a";
        }
    }
    return key;
}

bool Track::SetsAlpha() const { return std::ranges::any_of(keys_, &Key::HasAlpha); }

std::vector<float> Track::KeyTimes(float instant) const {
    std::vector<float> times;
    for (const auto& key : keys_) {
        // A sample just before the jump keeps a straight blend between samples from smearing it
        // over the whole span.
        if (key.Approach == Step) times.push_back(key.Time - instant);
        times.push_back(key.Time);
    }
    return times;
}

Pose Track::At(float time, bool loops, float restAlpha) const {
    constexpr float Rounding = 1e-5f;
    // Rounding lets a time that falls a hair short of a key count as on it; a step key would
    // otherwise still show the old value. Among keys with equal times the last one wins.
    const auto next = std::ranges::upper_bound(keys_, std::max(time, 0.f) + Rounding, {}, &Key::Time);
    const Key& from = next[-1];
    const bool pastLast = next == keys_.end();
    const Key& to = !pastLast ? *next : loops ? keys_.front() : from;
    // After the last key a loop heads for its first: with the last at 0.8, time 0.9 is halfway
    // through a span of 0.2.
    const float span = (pastLast ? 1 : to.Time) - from.Time;
    const float blend = span > 0 ? to.Approach(std::clamp((time - from.Time) / span, 0.f, 1.f)) : 0;

    Pose pose = from.Value;
    for (const auto member : {&Pose::X, &Pose::Y, &Pose::Angle, &Pose::ScaleX, &Pose::ScaleY, &Pose::Depth}) {
        pose.*member = std::lerp(from.Value.*member, to.Value.*member, blend);
    }
    const auto alphaOf = [&](const Key& key) { return key.HasAlpha ? key.Value.Alpha : restAlpha; };
    // An easing that overshoots, such as back, can carry the blend out of range.
    pose.Alpha = std::clamp(std::lerp(alphaOf(from), alphaOf(to), blend), 0.f, 1.f);
    return pose;
}

}  // namespace bake
