// Reads Spriter XML. Every animation is parsed behind the loading screen, so this goes through pugixml directly
// and looks at each attribute once.

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "presentation/animation/SpriterAnimationManager.h"

namespace QuillonAdventures {
namespace {

constexpr int MostTimelines = 4096;

// "dir/x.png" and "x.png" are sprites of the animation atlas; "Atlas,x.png" names its own.
std::string SpriteNameOfImage(std::string_view image) {
    if (const std::size_t slash = image.find('/'); slash != image.npos) {
        image.remove_prefix(slash + 1);
        return fmt::format("dararazoz_animation,{}", image.substr(0, image.find_first_of("/.")));
    }
    const std::string stem(image.substr(0, image.find('.')));
    return engine::Contains(image, ",") ? stem : "dararazoz_animation," + stem;
}

class SpriterReader {
public:
    explicit SpriterReader(SpriterAnimation& animation) : animation_(animation) {}

    void Read(pugi::xml_node data) {
        for (const pugi::xml_node folder : data.children("folder")) ReadFolder(folder);

        const pugi::xml_node source = data.child("entity").child("animation");
        if (!source) return;
        animation_.Length = Number<int>(source.attribute("length"));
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
        if (!attribute) return 0;
        const std::string_view text = attribute.value();
        T value{};
        const auto [end, problem] = std::from_chars(text.begin(), text.end(), value);
        if (problem != std::errc{} || end != text.end()) Fail(fmt::format("{} is \"{}\"", attribute.name(), text));
        return value;
    }

    static bool Flag(pugi::xml_attribute attribute, bool fallback) {
        return *attribute.value() ? engine::ParseBool(attribute.value()) : fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw engine::Error("Animations/{}: {}", animation_.ID, problem);
    }

    void ReadFolder(pugi::xml_node folder) {
        for (const pugi::xml_node file : folder.children("file")) {
            const std::pair id{Number<int>(folder.attribute("id")), Number<int>(file.attribute("id"))};
            if (!files_.emplace(id, animation_.Files.size()).second) Fail("two files share an id");
            const Vector2 size(Number<int>(file.attribute("width")), Number<int>(file.attribute("height")));
            const std::string name = file.attribute("name").value();
            animation_.Files.push_back(
                {fmt::format("{}_{}", id.first, id.second), name, SpriteNameOfImage(name), size, {}});
        }
    }

    void ReadMainlineKey(pugi::xml_node source) {
        SpriterMainlineKey& key = animation_.MainlineKeys.emplace_back();
        if (Number<int>(source.attribute("id")) != 0) key.Time = Number<int>(source.attribute("time"));

        for (const pugi::xml_node child : source) {
            const std::string_view kind = child.name();
            if (kind == "object_ref") AddObjectRef(key, ReadRef(child));
            if (kind == "bone_ref") key.BoneRefs.push_back(ReadRef(child));
            if (kind == "object") ReadFloatingObject(key, child);
        }
    }

    SpriterObjectRef ReadRef(pugi::xml_node source) const {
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
        if (std::ssize(list) <= timeline) list.resize(timeline + 1);
        return list[timeline];
    }

    void AddObjectRef(SpriterMainlineKey& key, SpriterObjectRef ref) const {
        std::optional<SpriterObjectRef>& entry = EntryFor(key.ObjectRefs, ref.Timeline);
        if (entry) Fail(fmt::format("a mainline key names timeline {} twice", ref.Timeline));
        entry = ref;
    }

    // An object placed straight in the mainline gets a timeline of one key.
    void ReadFloatingObject(SpriterMainlineKey& key, pugi::xml_node object) {
        const SpriterKey state = ReadState(object, key.Time);
        if (state.File < 0) {
            Log::Warning("BAD FID: {} at mainline key {} in animation {}", FileId(object),
                         animation_.MainlineKeys.size() - 1, animation_.ID);
            return;
        }
        const int timeline = static_cast<int>(animation_.Timelines.size());
        animation_.Timelines.push_back({{state}});
        AddObjectRef(key, {.Timeline = timeline, .Z = Number<int>(object.attribute("z_index"))});
    }

    void ReadTimeline(pugi::xml_node source) {
        const int id = Number<int>(source.attribute("id"));
        std::vector<SpriterKey>& keys = EntryFor(animation_.Timelines, id).Keys;
        if (!keys.empty())
            return Log::Error("Error adding timeline {} in animation {}: its id is taken", id, animation_.ID);

        for (const pugi::xml_node key : source.children("key")) {
            if (Number<int>(key.attribute("id")) != std::ssize(keys)) Fail("key ids must count up from 0");
            const pugi::xml_node object = key.child("object");
            keys.push_back(ReadState(object ? object : key.child("bone"), Number<int>(key.attribute("time"))));
            if (object && keys.back().File < 0) {
                throw engine::Error("Exception while trying to get animation file: {} in animation {} in key ID {}",
                                    FileId(object), animation_.ID, keys.size() - 1);
            }
        }
    }

    SpriterKey ReadState(pugi::xml_node source, int time) const {
        SpriterKey state;
        state.Time = time;
        std::pair file{-1, -1};
        std::optional<float> pivotX;
        float pivotY = 0;

        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "folder") file.first = Number<int>(attribute);
            if (name == "file") file.second = Number<int>(attribute);
            if (name == "x") state.Position.x = Number<float>(attribute);
            if (name == "y") state.Position.y = Number<float>(attribute);
            if (name == "angle") state.Angle = Number<float>(attribute);
            if (name == "scale_x") state.Scale.x = Number<float>(attribute);
            if (name == "scale_y") state.Scale.y = Number<float>(attribute);
            if (name == "pivot_x") pivotX = Number<float>(attribute);
            if (name == "pivot_y") pivotY = Number<float>(attribute);
            if (name == "a") state.Opacity = Number<float>(attribute);
        }

        if (const auto found = files_.find(file); found != files_.end()) {
            state.File = found->second;
            state.Pivot = (pivotX ? Vector2(*pivotX, pivotY) : Vector2(0, 1)) * animation_.Files[state.File].Size;
        }
        return state;
    }

    static std::string FileId(pugi::xml_node object) {
        return fmt::format("{}_{}", object.attribute("folder").value(), object.attribute("file").value());
    }

    // Broken references are dealt with here, once, so that playback can follow the rest unchecked.
    void Validate(SpriterMainlineKey& key) const {
        for (std::size_t i = 0; i < key.BoneRefs.size(); ++i) {
            if (!IsSound(key.BoneRefs[i], i, false)) key.BoneRefs.resize(i);
        }
        for (std::optional<SpriterObjectRef>& ref : key.ObjectRefs) {
            if (ref && !IsSound(*ref, key.BoneRefs.size(), true)) ref.reset();
        }
        key.ObjectRefs.resize(animation_.Timelines.size());
    }

    bool IsSound(const SpriterObjectRef& ref, std::size_t possibleParents, bool needsPicture) const {
        const SpriterKey* key = animation_.FindKey(ref.Timeline, ref.Key);
        const bool sound = key && (key->File >= 0 || !needsPicture) && ref.Parent < static_cast<int>(possibleParents);
        if (!sound) Log::Warning("Invalid Keyref {} in timeline {} of {}", ref.Key, ref.Timeline, animation_.ID);
        return sound;
    }

    SpriterAnimation& animation_;
    std::map<std::pair<int, int>, int> files_;  // by folder and file id
};

}  // namespace

SpriterAnimation SpriterAnimationManager::ParseAnimation(std::string_view id, std::string xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_escapes);
    if (!parsed) {
        const auto line = std::ranges::count(std::string_view(xml).substr(0, parsed.offset), '\n') + 1;
        throw engine::Error("Animations/{}.xml, line {}: {}", id, line, parsed.description());
    }

    SpriterAnimation animation;
    animation.ID = id;
    animation.Idle = engine::Contains(engine::ToUpper(id), "IDLE");
    SpriterReader(animation).Read(document.child("spriter_data"));
    return animation;
}

}  // namespace QuillonAdventures
