/*
 * Turns blocks of text into mono sound effects by mixing layers of notes, drums, synthesis and
 * other sounds. AddSounds checks each block and gathers its lines, with those it borrows, into a
 * Recipe, and registers a job that cooks it. Cook takes the lines in order and MakeLayer renders
 * each one, calling Cook again for a borrowed sound. Layers are brought to a known peak before
 * they are mixed, and the finished mix is set to its loudness at the end.
 */
#include <algorithm>
#include <cmath>

#include "bake/Steps.h"
#include "bake/audio/Midi.h"
#include "bake/audio/Studio.h"

namespace bake {
namespace {

constexpr float EffectLevel = -16;  // dB, over the loudest tenth of a second
constexpr float Inaudible = -54;    // dB below the peak
constexpr float EffectsInputPeak = 0.4f;
// Stops sounds that borrow each other in a circle, which would otherwise recurse without end.
constexpr int DeepestBorrowing = 8;

// A sound's lines, with the sounds that its "play" lines borrow.
struct Recipe {
    Strings Lines;
    std::map<std::string, Recipe> Borrowed;

    // Includes the borrowed recipes in full, so a change to a borrowed sound also changes the text
    // of every sound that uses it.
    std::string Text() const {
        std::string text = fmt::format("{}\n", fmt::join(Lines, "\n"));
        for (const auto& [name, recipe] : Borrowed) text += name + '{' + recipe.Text() + '}';
        return text;
    }
};

// "[+MS] [NdB] KIND ARGUMENTS..."
struct Layer {
    // In samples, not milliseconds: "+250" is a quarter of SampleRate.
    size_t Start = 0;
    float Level = 0;
    std::string Kind;
    Strings Arguments;

    // The offset and level count only before the kind. Once that is set, every word is an
    // argument, even one that starts with '+' or ends with "dB".
    explicit Layer(const std::string& line) {
        for (const auto& word : Words(line)) {
            if (!Kind.empty())
                Arguments.push_back(word);
            else if (word.ends_with("dB"))
                Level = Number(word.substr(0, word.size() - 2));
            else if (word.starts_with('+'))
                Start = Number(word) * SampleRate / 1000;
            else
                Kind = word;
        }
        // Later code takes the first argument without checking that there is one.
        if (Arguments.empty()) Fail("'{}' is incomplete", line);
    }
};

// "sound NAME, NAME: LEVEL"
Strings NamesOf(const Block& block) { return Split(Cut(Cut(block.Head.Text, " ").second, ":").first, ","); }

Recipe RecipeOf(const Block& block, const std::map<std::string, const Block*>& sounds, int depth = 0) {
    if (depth > DeepestBorrowing) Fail("a sound plays itself");
    Recipe recipe;
    for (const auto& line : block.Body) {
        recipe.Lines.push_back(line.Text);
        // Each line is parsed here even if it borrows nothing, so an incomplete one is reported
        // while the sounds are being gathered and not when they are cooked.
        const Layer layer(line.Text);
        if (layer.Kind != "play") continue;
        const auto borrowed = sounds.find(layer.Arguments.front());
        if (borrowed == sounds.end()) Fail("there is no sound '{}'", layer.Arguments.front());
        recipe.Borrowed[borrowed->first] = RecipeOf(*borrowed->second, sounds, depth + 1);
    }
    return recipe;
}

void CutSilence(Samples& samples) {
    constexpr size_t Fade = SampleRate / 200;
    // Peak fails on silent or empty samples, so there is a sample that reaches the threshold and
    // the loop below ends there.
    const float threshold = Peak(samples) * Decibels(Inaudible);
    while (std::abs(samples.back()) < threshold) samples.pop_back();
    // Fades out the last 5 ms, or the last quarter of a very short sound. The final sample becomes
    // 0, which avoids a click.
    for (size_t back = 0; back < std::min(Fade, samples.size() / 4); ++back)
        samples.rbegin()[back] *= float(back) / Fade;
}

// Leaves the effects headroom, and echoes the time to die away.
Samples Processed(const Studio& studio, Samples samples, const Strings& effects) {
    // Without effects the samples keep their level and their silence.
    if (effects.empty()) return samples;
    CutSilence(samples);
    Amplify(samples, EffectsInputPeak / Peak(samples));
    const bool rings = std::ranges::count(effects, "reverb") > 0;
    // Adds two seconds for the reverb's tail. When the effects also reverse the sound, that
    // silence could end up in front of it.
    if (rings && std::ranges::count(effects, "reverse") == 0) samples.resize(samples.size() + 2 * SampleRate);
    return studio.Sox(samples, effects);
}

// Takes the step length, the steps and, after an optional "|", the effects: "120 C5 E5:2 | reverb"
// plays two notes in steps of 120 ms and then adds reverb.
Samples PlayPhrase(const Studio& studio, int program, Strings::const_iterator first, Strings::const_iterator end) {
    if (first == end) Fail("notes need a step length");
    const auto bar = std::find(first + 1, end, "|");
    const Samples stereo = studio.Perform(PhraseToMidi(program, Number(*first), {first + 1, bar}), false);
    Samples mono(stereo.size() / 2);
    // The channels are summed, not averaged, since Cook later divides by the layer's peak anyway.
    for (size_t index = 0; index < mono.size(); ++index) mono[index] = stereo[2 * index] + stereo[2 * index + 1];
    return Processed(studio, mono, {bar == end ? end : bar + 1, end});
}

// Declared ahead because a "play" layer cooks another recipe, and cooking makes layers.
Samples Cook(const Studio& studio, const Recipe& recipe);

Samples MakeLayer(const Studio& studio, const Recipe& recipe, const Layer& layer) {
    const auto first = layer.Arguments.begin(), end = layer.Arguments.end();
    if (layer.Kind == "notes") return PlayPhrase(studio, Number(*first), first + 1, end);
    if (layer.Kind == "drums") return PlayPhrase(studio, Percussion, first, end);
    // The borrowed sound is cooked afresh, without the level in its own heading, and may get
    // effects of its own here.
    if (layer.Kind == "play") return Processed(studio, Cook(studio, recipe.Borrowed.at(*first)), {first + 1, end});
    if (layer.Kind != "synth") Fail("'{}' is no kind of layer", layer.Kind);
    // Synthesis has no input to end it, so the length is what bounds the output.
    if (!IsNumber(*first) || Number(*first) <= 0) Fail("synth needs a length first");
    Strings effects{"synth"};
    effects.insert(effects.end(), first, end);
    return studio.Sox({}, effects);
}

Samples Cook(const Studio& studio, const Recipe& recipe) {
    Samples mix;
    for (const auto& line : recipe.Lines) {
        const Layer layer(line);
        // Works on the mix so far; lines after it are added without these effects. Its offset and
        // level are not used.
        if (layer.Kind == "then") {
            mix = Processed(studio, mix, layer.Arguments);
            continue;
        }
        const Samples samples = MakeLayer(studio, recipe, layer);
        // Levels are relative to a peak of 1, so a layer at -6dB peaks near 0.5 however loud it
        // was rendered.
        const float gain = Decibels(layer.Level) / Peak(samples);
        mix.resize(std::max(mix.size(), layer.Start + samples.size()));
        for (size_t index = 0; index < samples.size(); ++index) mix[layer.Start + index] += samples[index] * gain;
    }
    CutSilence(mix);
    return mix;
}

Resources MakeSound(const Strings& names, const Recipe& recipe, float level) {
    const Studio studio;
    Samples samples = Cook(studio, recipe);
    // A level of 3 raises the target from -16 to -13 dB, still subject to the peak limit in
    // SetLoudness. A level of -3 is taken off afterwards, so that a sound held back by that limit
    // also gets quieter by the full amount.
    SetLoudness(samples, SampleRate / 10, Decibels(EffectLevel + std::max(level, 0.f)));
    Amplify(samples, Decibels(std::min(level, 0.f)));
    const std::string ogg = studio.ToOgg(samples, 1);
    Resources resources;
    for (const auto& name : names) resources["Sounds/" + name + ".ogg"] = ogg;
    return resources;
}

}  // namespace

void AddSounds(const Kitchen& kitchen) {
    const auto blocks = ReadBlocks(kitchen.Content / "sounds", ".sfx");
    std::map<std::string, const Block*> sounds;
    for (const auto& block : blocks) {
        // All names are collected before any recipe is made, so a sound can borrow one that is
        // written later. If a name occurs twice, the later block is the one borrowed. The pointers
        // hold because blocks is not changed again.
        for (const auto& name : NamesOf(block)) sounds[name] = &block;
    }
    for (const auto& block : blocks) {
        kitchen.Faults.Try(block.Head.Where, [&] {
            if (!block.Head.Text.starts_with("sound ")) Fail("expected 'sound'");
            const std::string levelText = Cut(Cut(block.Head.Text, ":").second, "dB").first;
            const float level = levelText.empty() ? 0 : Number(levelText);
            const Recipe recipe = RecipeOf(block, sounds);
            // The job holds copies of all it needs, since blocks and the pointers into it end with
            // this function.
            kitchen.Output.Add(block.Head.Where, block.Head.Text + '\n' + recipe.Text(),
                               [names = NamesOf(block), recipe, level] { return MakeSound(names, recipe, level); });
        });
    }
}

}  // namespace bake
