/*
 * Turns the blocks of .anim files into animations. ReadAnimations goes over them twice: first it
 * gathers the motions by file, so that an animation may use one that stands further down or
 * elsewhere, then it reads the animations. ReadAnimation starts from a puppet, if one is named,
 * and applies the lines of the motions and then its own, through AddLooseSprites and AddTrack.
 * Motions point into the list of blocks, which must therefore stay unchanged until the end.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "bake/animation/Animation.h"

namespace bake {
namespace {

// The words after an animation's id or a motion's name.
struct Heading {
    // "walk 800 loop" gives the name "walk", a length of 800 and a loop. A repeated setting
    // overrides the one before.
    Strings Names;
    int Length = 0;
    // Left unset when neither word appears, so that a motion's own choice can apply.
    std::optional<bool> Loops;

    explicit Heading(const std::string& text) {
        for (const auto& word : Words(text)) {
            if (word == "loop" || word == "once") {
                Loops = word == "loop";
            } else if (IsNumber(word)) {
                Length = Number(word);
            } else {
                Names.push_back(word);
            }
        }
    }
};

struct Motion {
    Heading Head;
    const Block* Source;
};

using Motions = std::map<std::string, Motion>;

// "NAME[*COUNT] = PICTURE, OPTION, ..."
void AddLooseSprites(Animation& animation, const std::string& text, float length) {
    const auto [names, description] = Cut(text, "=");
    const auto [name, copies] = Cut(names, "*");
    // Cut at a comma with a space, so a comma without one stays part of the picture.
    const auto [picture, options] = Cut(description, ", ");
    Slot slot{.Family = name,
              .Picture = &animation.PictureNamed(Words(picture).size() == 1 ? Words(picture)[0] : picture)};
    std::vector<float> shift{0, 0};
    float turn = 0, delay = 0;
    bool behind = false;
    for (const auto& option : Split(options, ",")) {
        const auto [key, value] = Cut(option, " ");
        if (key == "at")
            slot.Pivot = {Numbers(value, 2)[0], Numbers(value, 2)[1]};
        else if (key == "parent")
            slot.Parent = value;
        else if (key == "behind")
            behind = true;
        else if (key == "upright")
            slot.Upright = true;
        else if (key == "turn")
            turn = Number(value);
        else if (key == "shift")
            shift = Numbers(value, 2);
        else if (key == "delay")
            delay = Number(value) / length;
        else
            Fail("a sprite has no option '{}'", key);
    }
    // The first copy gets no shift, turn or delay. Three copies at (10, 0) with a shift of (5, 0)
    // and a delay of 100 in a length of 1000 stand at x 10, 15 and 20 and start at 0, 0.1 and 0.2.
    const int count = copies.empty() ? 1 : Number(copies);
    for (int copy = 0; copy < count; ++copy) {
        slot.Name = copies.empty() ? name : name + std::to_string(copy + 1);
        // Slots run from back to front. Adding the copy number keeps copies put behind everything
        // in their own order.
        animation.Slots.insert(behind ? animation.Slots.begin() + copy : animation.Slots.end(), slot);
        slot.Pivot = {slot.Pivot.X + shift[0], slot.Pivot.Y + shift[1]};
        slot.Turn += turn;
        slot.Delay += delay;
    }
}

// A motion is written for many puppets, so it may name parts and spare pictures that this one lacks.
std::string WithoutMissingPictures(const Animation& animation, std::string keys) {
    // Drops just the '@' and its name and leaves the rest of the key as it is. Quoted names and
    // names with a comma are not checked here, so they stay.
    for (size_t start = 0; (start = keys.find('@', start)) != keys.npos; ++start) {
        const std::string name = Words(Cut(keys.substr(start + 1), "|").first).at(0);
        // Takes the failure of the lookup, so that a missing picture is not reported.
        Problems ignored;
        const bool isPartName = keys[start + 1] != '"' && name.find(',') == name.npos;
        if (isPartName && !ignored.Try("", [&] { animation.PictureNamed(name); })) keys.erase(start, name.size() + 1);
    }
    return keys;
}

// "PART,PART: KEY | KEY"
void AddTrack(Animation& animation, const std::string& text, float length, bool shared) {
    const auto [names, keys] = Cut(text, ":");
    const Track track(shared ? WithoutMissingPictures(animation, keys) : keys, length);
    for (const auto& name : Split(names, ",")) {
        bool found = false;
        const auto offer = [&](Slot& slot) {
            // A family name moves all copies, while a name like "star2" moves one.
            if (slot.Name != name && slot.Family != name) return;
            slot.Tracks.push_back(track);
            found = true;
        };
        std::ranges::for_each(animation.Slots, offer);
        offer(animation.Root);
        offer(animation.All);
        // A shared motion may name parts this puppet lacks, but in the animation's own lines that
        // is an error.
        if (!found && !shared) Fail("there is no part '{}'", name);
    }
}

Animation ReadAnimation(const Block& block, const Motions& motions, const Catalogue& art) {
    const auto [id, rest] = Cut(Cut(block.Head.Text, " ").second, ":");
    const Heading heading(rest);
    Animation animation{.Art = &art};
    std::vector<Motion> used;
    for (const auto& name : heading.Names) {
        const auto motion = motions.find(name);
        // Compares addresses, so just the first name can be a puppet; there a puppet goes before a
        // motion of the same name.
        const bool isPuppet = &name == &heading.Names.front() && art.Puppets().contains(name);
        if (isPuppet)
            animation = StillOf(art.PuppetNamed(name), art);
        else if (motion != motions.end())
            used.push_back(motion->second);
        else
            Fail("there is no puppet or motion '{}'", name);
    }
    // Set after the loop, because a puppet replaces the whole animation.
    animation.Id = id;
    animation.Where = block.Head.Where;
    // The first motion's length replaces the puppet's, and a length in the heading replaces both.
    if (!used.empty()) animation.Length = used.front().Head.Length;
    if (heading.Length) animation.Length = heading.Length;
    if (animation.Length <= 0) Fail("it has no length");
    animation.Loops = heading.Loops.value_or(!used.empty() && used.front().Head.Loops.value_or(false));

    // The block itself comes last, as one more motion, and measures its times by the final length.
    // The others keep their own: a delay of 100 in a motion of 500 is 0.2, which makes 200 ms in
    // an animation of 1000.
    used.push_back({heading, &block});
    used.back().Head.Length = animation.Length;
    for (const bool sprites : {true, false}) {  // sprites first, so that any line can move them
        for (const auto& [head, source] : used) {
            for (const auto& line : source->Body) {
                if (line.Text.starts_with("sprite ") != sprites) continue;
                try {
                    if (sprites)
                        AddLooseSprites(animation, Cut(line.Text, " ").second, head.Length);
                    else
                        AddTrack(animation, line.Text, head.Length, source != &block);
                } catch (const std::exception& error) {
                    // Adds the text of the line, as the position reported for the block is that of
                    // its head.
                    Fail("{} (in '{}')", error.what(), line.Text);
                }
            }
        }
    }
    if (animation.Slots.empty()) Fail("it shows nothing");
    return animation;
}

// Names must be unique within a file, and the first one stays in use. Files may repeat each
// other's names.
void AddMotion(Motions& motions, const Block& block) {
    std::string text = Cut(block.Head.Text, " ").second;
    std::erase(text, ':');
    const Heading heading(text);
    if (heading.Names.size() != 1 || heading.Length <= 0) Fail("a motion needs one name and a length");
    const auto [motion, isNew] = motions.emplace(heading.Names.front(), Motion{heading, &block});
    if (!isNew) Fail("the motion '{}' is also at {}", motion->first, motion->second.Source->Head.Where);
}

std::string FileOf(const Block& block) { return Cut(block.Head.Where, ":").first; }

}  // namespace

std::vector<Animation> ReadAnimations(const Path& folder, const Catalogue& art, Problems& problems) {
    const auto blocks = ReadBlocks(folder, ".anim");
    std::map<std::string, Motions> byFile;
    for (const auto& block : blocks) {
        // Makes an entry even for a file without motions; otherwise the loop below would pass it
        // by and it would see none at all.
        Motions& own = byFile[FileOf(block)];
        if (block.Head.Text.starts_with("motion ")) problems.Try(block.Head.Where, [&] { AddMotion(own, block); });
    }
    // A file sees its own motions first, then those of its folder, then all.
    auto visible = byFile;
    // Inserting never replaces a name that is already there, so the nearest motion wins, and among
    // equally near files the one whose path sorts first. Reading from the untouched byFile keeps
    // borrowed motions from spreading further.
    for (auto& [file, motions] : visible) {
        for (const bool neighbours : {true, false}) {
            for (const auto& [other, theirs] : byFile) {
                const bool isNeighbour = Path(other).parent_path() == Path(file).parent_path();
                if (isNeighbour == neighbours) motions.insert(theirs.begin(), theirs.end());
            }
        }
    }

    std::vector<Animation> animations;
    for (const auto& block : blocks) {
        if (block.Head.Text.starts_with("motion ")) continue;
        // A block that fails is reported and left out, and the others are still read.
        problems.Try(block.Head.Where, [&] {
            if (!block.Head.Text.starts_with("animation ")) Fail("expected 'animation' or 'motion'");
            animations.push_back(ReadAnimation(block, visible[FileOf(block)], art));
        });
    }
    return animations;
}

}  // namespace bake
