/*
 * Turns the dialogs XML into a table keyed by ID, loaded on first use and kept from then on.
 * Dialogs() triggers the load itself, so no earlier call to LoadBlueprints is needed. An error
 * inside an entry costs that entry alone, while a document that is missing or cannot be parsed
 * leaves the table empty.
 */
#include "story/DialogFactory.h"

#include <optional>

#include "core/DataNumbers.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {
namespace {

constexpr std::string_view DialogsResource = "Data/Dialogs";
constexpr int MostJewels = 1000;  // that one line gives

std::optional<DialogFactory::Table> loadedDialogs;

ChatBlueprint LoadChat(engine::XmlNode node) {
    return {.Speaker = node.String("Speaker"),
            .DisplayName = node.String("DisplayName"),
            .Emote = node.String("Emote"),
            .Music = node.String("Music"),
            .Text = node.Text()};
}

DialogBlueprint LoadDialog(engine::XmlNode node) {
    const std::string background = node.String("nobackground");
    // An empty attribute counts as yes. The comparison is exact, so "no" gives false, and so does
    // "True".
    DialogBlueprint dialog{node.Required("ID"), background.empty() || background == "yes" || background == "true"};
    for (const engine::XmlNode child : node.Children()) {
        // Grants go to the last line read so far: in the order chat, givejewel, chat, the jewels
        // belong to the first line. This relies on Fail not returning, as back() needs a line to
        // exist.
        const auto line = [&]() -> ChatBlueprint& {
            if (dialog.Chat.empty()) child.Fail("a grant must follow a line");
            return dialog.Chat.back();
        };
        if (child.Name() == "chat") dialog.Chat.push_back(LoadChat(child));
        if (child.Name() == "givequest") line().GiveQuest.push_back(child.Required("ID"));
        if (child.Name() == "completequest") line().CompleteQuest.push_back(child.Required("ID"));
        if (child.Name() == "givejewel") line().GiveJewel.push_back(IntIn(child, "Amount", 0, MostJewels));
    }
    if (dialog.Chat.empty()) node.Fail("the dialog has no lines");
    return dialog;
}

}  // namespace

std::string ChatBlueprint::Portrait() const {
    if (!Emote.empty()) return "Chat/" + Emote;
    return Speaker.empty() ? "Chat/ThinkChat" : "Chat/" + Speaker;
}

std::string ChatBlueprint::NameLine() const {
    const std::string& name = DisplayName.empty() ? Speaker : DisplayName;
    return name.empty() ? name : name + ":\n";
}

void DialogFactory::LoadBlueprints() {
    if (loadedDialogs) return;
    // The empty table is set before reading, so a failed load is not tried again and Dialogs() has
    // a value to dereference.
    loadedDialogs.emplace();
    const auto xml = engine::Resources::LoadText(DialogsResource);
    if (!xml) return Log::Error("Could not load Dialogs.xml...");
    engine::Guarded("", [&] { loadedDialogs = LoadDialogs(*xml); });
}

const DialogFactory::Table& DialogFactory::Dialogs() {
    LoadBlueprints();
    return *loadedDialogs;
}

DialogFactory::Table DialogFactory::LoadDialogs(std::string_view xml) {
    Table dialogs;
    const auto document = engine::XmlDocument::Parse(xml, DialogsResource);
    for (const engine::XmlNode node : document.Root().Descendants("dialog")) {
        engine::Guarded("", [&] {
            const DialogBlueprint dialog = LoadDialog(node);
            // The first dialog with an ID wins; a later one fails here, and its own guard lets the
            // loop go on.
            if (dialogs.Contains(dialog.ID)) node.Fail("this id is taken");
            dialogs.Add(dialog.ID, dialog);
        });
    }
    return dialogs;
}

}  // namespace QuillonAdventures
