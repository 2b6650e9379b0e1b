// Reads Spriter XML. Every animation is parsed behind the loading screen, so this goes through pugixml directly
// and looks at each attribute once.

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/storage/Xml.h"
#include "presentation/animation/SpriterAnimationManager.h"

namespace QuillonAdventures {
namespace {

// Timeline ids index lists directly, so without this cap a single large id would make a list of
// that size.
constexpr int MostTimelines = 4096;

// Far beyond what the tool writes, and what a frame can show: an animation of more than a minute would hold its
// actor's turn that long, and a part drawn further off than this would show on the other camera, or nowhere.
constexpr int LongestAnimation = 60'000;  // in milliseconds
constexpr float FurthestPart = 10'000;    // in pixels
constexpr float LargestScale = 100, LargestPivot = 100, LargestAngle = 720;
constexpr int LargestImage = 16384;  // in pixels

// "dir/x.png" and "x.png" are sprites of the animation atlas; "Atlas,x.png" names its own.
std::string SpriteNameOfImage(std::string_view image) {
    if (const std::size_t slash = image.find('/'); slash != image.npos) {
        image.remove_prefix(slash + 1);
        return fmt::format("dararazoz_animation,{}", image.substr(0, image.find_first_of("/.")));
    }
    const std::string stem(image.substr(0, image.find('.')));
    return engine::Contains(image, ",") ? stem : "dararazoz_animation," + stem;
}

// Fills one animation in a single pass over the document. Each method sets at_ to the element it
// reads before it looks at the values, so that Fail can name the right line. The text must be the
// one that the document was parsed from, since lines are counted in it.
class SpriterReader {
public:
    SpriterReader(SpriterAnimation& animation, std::string_view xml) : animation_(animation), xml_(xml) {}

    // The order matters: keys find their pictures through files_, so folders come first, and
    // references can be judged only when all timelines are there, so Validate comes last. Only the
    // first animation of the first entity is read; without one, just the files are filled in.
    void Read(pugi::xml_node data) {
        for (const pugi::xml_node folder : data.children("folder")) ReadFolder(folder);

        const pugi::xml_node source = data.child("entity").child("animation");
        if (!source) return;
        at_ = source;
        animation_.Length = Number(source.attribute("length"), 0, LongestAnimation);
        animation_.Looping = Flag(source.attribute("looping"), false);
        animation_.LoopTween = Flag(source.attribute("looptween"), true);
        animation_.AnimateAsLooping = Flag(source.attribute("animateaslooping"), false);

        for (const pugi::xml_node key : source.child("mainline").children("key")) ReadMainlineKey(key);
        for (const pugi::xml_node timeline : source.children("timeline")) ReadTimeline(timeline);
        for (SpriterMainlineKey& key : animation_.MainlineKeys) Validate(key);
    }

private:
    template <class T>
    T Number(pugi::xml_attribute attribute) const {
        // An absent attribute counts as 0, but one that is present must be a number to its last
        // character: "12px" and an empty text fail, and so does "12.5" where an int is read.
        if (!attribute) return 0;
        const std::string_view text = attribute.value();
        T value{};
        const auto [end, problem] = std::from_chars(text.begin(), text.end(), value);
        if (problem != std::errc{} || end != text.end()) Fail(fmt::format("{} is \"{}\"", attribute.name(), text));
        return value;
    }

    // The same, from `least` to `most`, which also keeps out what is not a number at all, such as "nan".
    template <class T>
    T Number(pugi::xml_attribute attribute, T least, T most) const {
        const T value = Number<T>(attribute);
        // Any comparison with NaN is false, so the test is written as a negated "within"; asking
        // for below or above would let NaN through.
        if (!(value >= least && value <= most)) {
            Fail(fmt::format("{} is \"{}\", not from {} to {}", attribute.name(), attribute.value(), least, most));
        }
        return value;
    }

    static bool Flag(pugi::xml_attribute attribute, bool fallback) {
        // pugixml gives an empty text for an absent attribute, so absent and empty both take the
        // fallback.
        return *attribute.value() ? engine::ParseBool(attribute.value()) : fallback;
    }

    // Names the element being read, and its line.
    [[noreturn]] void Fail(std::string_view problem) const {
        if (!at_) throw engine::Error("Animations/{}.xml: {}", animation_.ID, problem);
        const std::ptrdiff_t offset = std::max<std::ptrdiff_t>(at_.offset_debug(), 0);
        throw engine::Error("Animations/{}.xml, line {}: <{}>: {}", animation_.ID,
                            std::ranges::count(xml_.substr(0, offset), '\n') + 1, at_.name(), problem);
    }

    void ReadFolder(pugi::xml_node folder) {
        for (const pugi::xml_node file : folder.children("file")) {
            at_ = file;
            // File ids may repeat from folder to folder, so only the pair identifies a file.
            const std::pair id{Number<int>(folder.attribute("id")), Number<int>(file.attribute("id"))};
            // The size before the push_back below is the index that the new file will get.
            if (!files_.emplace(id, animation_.Files.size()).second) Fail("two files share an id");
            const Vector2 size(Number(file.attribute("width"), 0, LargestImage),
                               Number(file.attribute("height"), 0, LargestImage));
            const std::string name = file.attribute("name").value();
            animation_.Files.push_back(
                {fmt::format("{}_{}", id.first, id.second), name, SpriteNameOfImage(name), size, {}});
        }
    }

    void ReadMainlineKey(pugi::xml_node source) {
        at_ = source;
        SpriterMainlineKey& key = animation_.MainlineKeys.emplace_back();
        // The key with id 0, or with no id, keeps its default time whatever its time attribute
        // says.
        if (Number<int>(source.attribute("id")) != 0) key.Time = Time(source);

        for (const pugi::xml_node child : source) {
            const std::string_view kind = child.name();
            if (kind == "object_ref") AddObjectRef(key, ReadRef(child));
            // The place of a bone in this list is the number by which Parent refers to it, so
            // document order has to be kept.
            if (kind == "bone_ref") key.BoneRefs.push_back(ReadRef(child));
            if (kind == "object") ReadFloatingObject(key, child);
        }
    }

    // Attributes that are absent leave the defaults of the reference in place.
    SpriterObjectRef ReadRef(pugi::xml_node source) const {
        at_ = source;
        SpriterObjectRef ref;
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "timeline") ref.Timeline = Number<int>(attribute);
            if (name == "key") ref.Key = Number<int>(attribute);
            if (name == "z_index") ref.Z = Number<int>(attribute);
            if (name == "parent") ref.Parent = Number<int>(attribute);
        }
        return ref;
    }

    // Makes room in a list that is indexed by timeline id.
    template <class T>
    T& EntryFor(std::vector<T>& list, int timeline) const {
        if (timeline < 0 || timeline >= MostTimelines) Fail(fmt::format("timeline id {}", timeline));
        // Ids may come in any order, and gaps are filled with empty entries: id 5 in a list of two
        // makes it six long. The reference returned holds only until the list grows again.
        if (std::ssize(list) <= timeline) list.resize(timeline + 1);
        return list[timeline];
    }

    void AddObjectRef(SpriterMainlineKey& key, SpriterObjectRef ref) const {
        std::optional<SpriterObjectRef>& entry = EntryFor(key.ObjectRefs, ref.Timeline);
        // There is one entry for each timeline, so a second reference would silently replace the
        // first.
        if (entry) Fail(fmt::format("a mainline key names timeline {} twice", ref.Timeline));
        entry = ref;
    }

    // An object placed straight in the mainline gets a timeline of one key.
    void ReadFloatingObject(SpriterMainlineKey& key, pugi::xml_node object) {
        const SpriterKey state = ReadState(object, key.Time);
        // An unknown picture costs only this object: it is logged and gets no timeline, whereas in
        // ReadTimeline the same fault throws.
        if (state.File < 0) {
            Log::Warning("BAD FID: {} at mainline key {} in animation {}", FileId(object),
                         animation_.MainlineKeys.size() - 1, animation_.ID);
            return;
        }
        // The next free index becomes the timeline's id. AddObjectRef then takes it through
        // EntryFor, so the limit on timelines holds here too.
        const int timeline = static_cast<int>(animation_.Timelines.size());
        animation_.Timelines.push_back({{state}});
        AddObjectRef(key, {.Timeline = timeline, .Z = Number<int>(object.attribute("z_index"))});
    }

    void ReadTimeline(pugi::xml_node source) {
        at_ = source;
        const int id = Number<int>(source.attribute("id"));
        std::vector<SpriterKey>& keys = EntryFor(animation_.Timelines, id).Keys;
        // The first timeline with an id wins. The mainline is read earlier, so one made there for
        // a floating object may hold the id already.
        if (!keys.empty())
            return Log::Error("Error adding timeline {} in animation {}: its id is taken", id, animation_.ID);

        for (const pugi::xml_node key : source.children("key")) {
            at_ = key;
            // References use the key id as an index into this list, so the id has to equal the
            // position.
            if (Number<int>(key.attribute("id")) != std::ssize(keys)) Fail("key ids must count up from 0");
            const pugi::xml_node object = key.child("object");
            keys.push_back(ReadState(object ? object : key.child("bone"), Time(key)));
            // An object needs a picture, while a bone has none. The key has been added by now, so
            // its id is the size less one.
            if (object && keys.back().File < 0) {
                throw engine::Error("Exception while trying to get animation file: {} in animation {} in key ID {}",
                                    FileId(object), animation_.ID, keys.size() - 1);
            }
        }
    }

    // Reads an object or a bone alike. What the element leaves out keeps the default of
    // SpriterKey, and a bone, which names no file, ends without a picture.
    SpriterKey ReadState(pugi::xml_node source, int time) const {
        at_ = source;
        SpriterKey state;
        state.Time = time;
        std::pair file{-1, -1};
        // Optional, because an absent pivot_x selects the default pivot, while a pivot_x of 0 is a
        // value of its own; pivot_y counts only together with it.
        std::optional<float> pivotX;
        float pivotY = 0;

        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "folder") file.first = Number<int>(attribute);
            if (name == "file") file.second = Number<int>(attribute);
            if (name == "x") state.Position.x = Number(attribute, -FurthestPart, FurthestPart);
            if (name == "y") state.Position.y = Number(attribute, -FurthestPart, FurthestPart);
            if (name == "angle") state.Angle = Number(attribute, -LargestAngle, LargestAngle);
            if (name == "scale_x") state.Scale.x = Number(attribute, -LargestScale, LargestScale);
            if (name == "scale_y") state.Scale.y = Number(attribute, -LargestScale, LargestScale);
            if (name == "pivot_x") pivotX = Number(attribute, -LargestPivot, LargestPivot);
            if (name == "pivot_y") pivotY = Number(attribute, -LargestPivot, LargestPivot);
            if (name == "a") state.Opacity = Number(attribute, 0.0f, 1.0f);
        }

        if (const auto found = files_.find(file); found != files_.end()) {
            state.File = found->second;
            // Turns the pivot from a fraction of the picture into pixels: (0.5, 0.5) of 80 by 40
            // is (40, 20), and the default (0, 1) is (0, 40).
            state.Pivot = (pivotX ? Vector2(*pivotX, pivotY) : Vector2(0, 1)) * animation_.Files[state.File].Size;
        }
        return state;
    }

    int Time(pugi::xml_node key) const { return Number(key.attribute("time"), 0, LongestAnimation); }

    static std::string FileId(pugi::xml_node object) {
        return fmt::format("{}_{}", object.attribute("folder").value(), object.attribute("file").value());
    }

    // Broken references are dealt with here, once, so that playback can follow the rest unchecked.
    void Validate(SpriterMainlineKey& key) const {
        for (std::size_t i = 0; i < key.BoneRefs.size(); ++i) {
            // Cuts the list at the first broken bone, which also ends the loop. Taking out just
            // that one would shift the later bones, and parents are named by index. Of five bones
            // with the third broken, two remain.
            if (!IsSound(key.BoneRefs[i], i, false)) key.BoneRefs.resize(i);
        }
        for (std::optional<SpriterObjectRef>& ref : key.ObjectRefs) {
            // Runs after the cut, so an object on a bone that was dropped is hidden in this frame
            // as well.
            if (ref && !IsSound(*ref, key.BoneRefs.size(), true)) ref.reset();
        }
        // EnterKey indexes this list by timeline, so a key that names only the first few is filled
        // up with empty entries.
        key.ObjectRefs.resize(animation_.Timelines.size());
    }

    bool IsSound(const SpriterObjectRef& ref, std::size_t possibleParents, bool needsPicture) const {
        const SpriterKey* key = animation_.FindKey(ref.Timeline, ref.Key);
        // The cast keeps the comparison signed. A parent of -1, meaning none, would otherwise turn
        // into a huge number and fail. For bones the limit is the bone's own index, which rules
        // out cycles.
        const bool sound = key && (key->File >= 0 || !needsPicture) && ref.Parent < static_cast<int>(possibleParents);
        if (!sound) Log::Warning("Invalid Keyref {} in timeline {} of {}", ref.Key, ref.Timeline, animation_.ID);
        return sound;
    }

    SpriterAnimation& animation_;
    std::string_view xml_;
    mutable pugi::xml_node at_;                 // the element being read, for messages
    // Gives the index in animation_.Files, which ends up in SpriterKey::File.
    std::map<std::pair<int, int>, int> files_;  // by folder and file id
};

}  // namespace

SpriterAnimation SpriterAnimationManager::ParseAnimation(std::string_view id, std::string xml) {
    pugi::xml_document document;
    engine::XmlDocument::Parse(document, xml, fmt::format("Animations/{}.xml", id), pugi::parse_escapes);

    SpriterAnimation animation;
    animation.ID = id;
    // Looks at the whole id, folders included, and ignores case: "hero/Idle2" counts.
    animation.Idle = engine::Contains(engine::ToUpper(id), "IDLE");
    // A document without this root gives a null node, which has no children, so the animation
    // stays empty. The reader keeps a view of xml, which has to live until Read returns.
    SpriterReader(animation, xml).Read(document.child("spriter_data"));
    return animation;
}

}  // namespace QuillonAdventures
