/*
 * Writes a symbol out as SVG text that stands on its own. Flattener walks the elements, puts what
 * a use element refers to in its place, and copies whatever is reached by href or url into the
 * definitions under new ids. Elements go through WriteTag, which settles attributes and styles and
 * then returns to the walk for the children. The methods share the text being written, the
 * definitions and the stack of classes in force.
 */
#include "bake/art/Flatten.h"

#include <set>

namespace bake {
namespace {

// Stops a symbol that uses itself, which would otherwise nest without end.
constexpr int DeepestNesting = 100;

// Elements that draw nothing where they stand.
const std::set<std::string_view> Definitions = {"defs",    "style",  "symbol", "clipPath",       "mask",
                                                "pattern", "marker", "filter", "linearGradient", "radialGradient"};
// Left off the groups written for symbols and uses. WriteUse first turns x and y into a transform.
const std::set<std::string_view> Placement = {"viewBox", "width", "height", "x", "y", "xmlns", "preserveAspectRatio"};

bool IsReference(std::string_view name) { return name == "href" || name == "xlink:href"; }
bool IsBookkeeping(std::string_view name) { return name == "id" || name == "class" || name.starts_with("data-"); }

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

Attributes AttributesOf(Node element) {
    Attributes attributes;
    for (const auto attribute : element.attributes()) attributes[attribute.name()] = attribute.value();
    return attributes;
}

class Flattener {
public:
    explicit Flattener(const SvgLibrary& library) : library_(library) {}

    std::string Run(const Symbol& symbol, const std::vector<Node>& elements) {
        // WriteSymbol takes the first element, so there has to be one.
        if (elements.empty()) return {};
        WriteSymbol(symbol, elements, {});
        // The definitions gather while the text is written, so the two are joined at the end.
        return "<defs>" + definitions_ + "</defs>" + text_;
    }

private:
    // `overriding` are the classes of the <use> that placed the symbol, which beat its own.
    void WriteSymbol(const Symbol& symbol, const std::vector<Node>& elements, const Strings& overriding) {
        Attributes attributes = symbol.Settings;
        std::erase_if(attributes, [](const auto& entry) { return Placement.contains(entry.first); });
        attributes["class"] = fmt::format("{}", fmt::join(symbol.Classes, " "));
        WriteTag("g", elements.front(), attributes, [&] {
            // Added after the symbol's own, and so counted as further in. WriteTag drops them
            // again when it closes the group.
            classes_.insert(classes_.end(), overriding.begin(), overriding.end());
            for (const Node element : elements) Write(element);
        });
    }

    void Write(Node node, const Strings& overriding = {}) {
        const std::string_view tag = node.name();
        if (node.type() != pugi::node_element) {
            text_ += Escaped(node.value());
        } else if (tag == "use") {
            WriteUse(node);
        } else if (!Definitions.contains(tag)) {
            WriteTag(tag, node, AttributesOf(node), [&] {
                classes_.insert(classes_.end(), overriding.begin(), overriding.end());
                for (const Node child : node.children()) Write(child);
            });
        }
    }

    void WriteUse(Node use) {
        Attributes attributes = AttributesOf(use);
        const Node target = library_.Resolve(use, Setting(attributes, "href", Setting(attributes, "xlink:href")));
        if (use.attribute("x") || use.attribute("y")) {
            // The shift goes after the element's own transform and is scaled by it: scale(2) with
            // x = 5 becomes scale(2) translate(5 0), which moves by 10. This has to come before x
            // and y are erased.
            attributes["transform"] +=
                fmt::format(" translate({} {})", Setting(attributes, "x", "0"), Setting(attributes, "y", "0"));
        }
        std::erase_if(attributes,
                      [](const auto& entry) { return Placement.contains(entry.first) || IsReference(entry.first); });

        if (std::string_view(use.parent().name()) == "clipPath") {  // which may hold no groups
            Attributes shape = AttributesOf(target);
            // One tag takes both transforms, the use's outside and the shape's own inside.
            shape["transform"] = "scale(1) " + attributes["transform"] + ' ' + shape["transform"];
            WriteTag(target.name(), target, shape, [] {});
            return;
        }
        const Strings classes = Words(use.attribute("class").value());
        WriteTag("g", use, attributes, [&] { WriteUsed(target, classes); });
    }

    void WriteUsed(Node target, const Strings& classes) {
        if (std::string_view(target.name()) != "symbol") return Write(target, classes);
        const Symbol symbol(library_, target);
        std::vector<Node> shown;
        for (const auto& child : symbol.Children) {
            // Spare and hidden parts of a puppet are left out where another drawing uses it.
            const bool spare = child.Settings.contains("data-for") || child.Settings.contains("data-hidden");
            if (!spare) shown.push_back(child.Element);
        }
        if (!shown.empty()) WriteSymbol(symbol, shown, classes);
    }

    // `source` is the element from which references and styles are looked up; the tag and
    // attributes may differ from its own, as when a symbol becomes a g. writeChildren runs with
    // this element's classes in force and may add more to classes_, which is cut back when the tag
    // closes.
    template <class WriteChildren>
    void WriteTag(std::string_view tag, Node source, const Attributes& attributes, WriteChildren writeChildren,
                  const std::string& id = {}) {
        if (++depth_ > DeepestNesting) Fail("a drawing uses itself");
        IncludeStyles(source);
        const size_t outerClasses = classes_.size();
        std::string opening = fmt::format("<{}{}", tag, id.empty() ? "" : " id=\"" + id + '"');
        for (const auto& [name, value] : attributes) {
            if (IsBookkeeping(name) || name == "style") continue;
            const auto text = IsReference(name) ? '#' + Define(library_.Resolve(source, value)) : Linked(source, value);
            opening += fmt::format(" {}=\"{}\"", name, Escaped(text));
        }
        opening += Styling(source, attributes);
        text_ += opening + '>';
        writeChildren();
        text_ += fmt::format("</{}>", tag);
        classes_.resize(outerClasses);
        --depth_;
    }

    // The class and style attributes. Adds the element's classes to those around its children.
    std::string Styling(Node source, const Attributes& attributes) {
        const Strings classes = Words(Setting(attributes, "class"));
        // StyleOf is then given the element's own classes along with those around it.
        classes_.insert(classes_.end(), classes.begin(), classes.end());
        std::string style;
        for (const auto& name : classes) style += Linked({}, library_.Colours().StyleOf(name, classes_));
        // Comes last, as a later declaration beats an earlier one for the same property.
        style += Linked(source, Setting(attributes, "style"));
        return (classes.empty() ? "" : fmt::format(" class=\"{}\"", fmt::join(classes, " "))) +
               (style.empty() ? "" : fmt::format(" style=\"{}\"", Escaped(style)));
    }

    // The text with each url(#id) pointing at a copy in this drawing. No source means the palette is asking.
    std::string Linked(Node source, std::string text) {
        constexpr std::string_view Opening = "url(";
        for (size_t start = 0; (start = text.find(Opening, start)) != text.npos;) {
            start += Opening.size();
            const size_t length = text.find(')', start) - start;
            const std::string reference = text.substr(start, length);
            const Node target = source ? library_.Resolve(source, reference) : library_.Common(reference.substr(1));
            // If it is the first to be defined, url(#sky) becomes url(#d0). The search goes on
            // from the new id.
            text.replace(start, length, '#' + Define(target));
        }
        return text;
    }

    // Copies an element into the definitions, once, and returns its id there.
    std::string Define(Node element) {
        // The id is entered before the element is written, so a reference back to it from inside
        // finds the id instead of starting over.
        const auto [entry, isNew] = defined_.emplace(element, fmt::format("d{}", defined_.size()));
        if (!isNew) return entry->second;
        // Define can be called in the middle of an element, so the text so far is set aside while
        // the copy is written. Definitions met inside the copy are finished and added before it.
        std::string interrupted = std::exchange(text_, {});
        const auto writeChildren = [&] {
            for (const Node child : element.children()) Write(child);
        };
        WriteTag(element.name(), element, AttributesOf(element), writeChildren, entry->second);
        definitions_ += std::exchange(text_, std::move(interrupted));
        return entry->second;
    }

    void IncludeStyles(Node source) {
        // The root stands for the file, whose styles go in once per drawing.
        if (!styledFiles_.insert(source.root()).second) return;
        for (const Node style : library_.FileOf(source).Styles) {
            definitions_ += "<style>" + Escaped(style.text().get()) + "</style>";
        }
    }

    const SvgLibrary& library_;
    std::string text_;
    std::string definitions_;
    std::map<Node, std::string> defined_;
    std::set<Node> styledFiles_;
    Strings classes_;  // of the elements being written, outermost first
    int depth_ = 0;
};

}  // namespace

// A new Flattener for each call starts the ids at d0 again and keeps the state of one drawing out
// of the next.
std::string Flatten(const SvgLibrary& library, const Symbol& symbol, const std::vector<Node>& elements) {
    return Flattener(library).Run(symbol, elements);
}

}  // namespace bake
