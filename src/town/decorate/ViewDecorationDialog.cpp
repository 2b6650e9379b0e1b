/*
 * Puts up a picture, a title and a line of text, and goes away on an accept or back press, a touch
 * or the "Back" command. Building and Text_ are read in EnterView, so they must be set before the
 * view is entered, whereas OldView and OnClose are read only as it closes. The input routes all
 * end in Close.
 */
#include "town/decorate/ViewDecorationDialog.h"

#include "core/blueprints/ActorFactory.h"
#include "engine/render/Sprite.h"
#include "town/decorate/DecorationCatalogue.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

void ViewDecorationDialog::CreateControls() {
    Add<ViewBackground>("Background", "Images/UI/bg_tile_light", Depth + 1, 1.0f);
    auto& dialog = Add<ImagePanelControl>("Dialog", "GenericDialog", MidCenter, Vector3(), "Command-Back", 512, 384);
    dialog.Add<ViewLabel>("Title", "DECORATION UNLOCKED!", Medium, TopCenter, Vector3(0, -20, -10)).SetBrown();
    dialog.Add<ViewLabel>("Text", "", Medium, MidCenter, Vector3(0, -100, -10)).SetBrown();
    dialog.Add<ViewGenericButton>("OK", "OK", 200, 70, BotCenter, Vector3(0, -10, -5), "Command-Back");
    Add<ViewImage>("PickBackground", "TownUIAtlas1,deco_bg", MidCenter, Vector3(0, 2, -5), 0.65f)
        .Add<ViewImage>("PickImage", ViewControl::BlankSprite, engine::Anchor::BottomCenter, MidCenter);
}

void ViewDecorationDialog::SetTitle(std::string title) {
    title_ = std::move(title);
    (*this)["Dialog"].Child<ViewLabel>("Title").SetText(title_);
    InternalLayout();
}

void ViewDecorationDialog::EnterView() {
    if (const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(Building)) {
        const DecorationEntry entry = DecorationEntry::Of(*blueprint);
        auto& picture = (*this)["PickBackground"].Child<ViewImage>("PickImage");
        // An entry without a sprite gets the blank one, which clears the picture left by an
        // earlier visit.
        picture.SetImage(entry.Sprite.empty() ? ViewControl::BlankSprite : entry.Sprite);
        picture.Offset = entry.Offset;
        picture.Sprite().Scale = Vector2(entry.Scale);
    }
    (*this)["Dialog"].Child<ViewLabel>("Text").SetText(Text_);
    InternalLayout();
}

void ViewDecorationDialog::Update() {
    if (InputManager::AcceptDown() || InputManager::GetInputDown("Back")) Close();
}

bool ViewDecorationDialog::OnFingerDown(int, Vector2) {
    Close();
    return true;
}

bool ViewDecorationDialog::OnCommand(std::string_view command) {
    if (command == "Back") Close();
    // Other commands are swallowed as well: the answer is true whatever came.
    return true;
}

void ViewDecorationDialog::Close() {
    // The old view is restored before the callback runs, so a callback that switches to another
    // view has the last word.
    Manager->SetView(OldView);
    engine::RunOnce(OnClose);
}

}  // namespace QuillonAdventures
