#include "story/ViewChat.h"

#include <algorithm>

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Collider.h"
#include "engine/tween/Tween.h"
#include "presentation/SoundManager.h"
#include "story/DialogFactory.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"
#include "ui/framework/ScreenFrame.h"
#include "ui/framework/controls/ViewAnimation.h"

namespace QuillonAdventures {
namespace {

constexpr std::string_view TapChat = "TapCommand{nopunch}-TapChatDialog";
constexpr std::string_view BackdropPrefix = "Background";
constexpr Color ChatInk{0.5484375f, 0.2828125f, 0.1421875f, 1};
constexpr float PlateWidth = 580, BoxWidth = 650, WrapWidth = 480;
constexpr Color NamePlateTint{1, 0.72f, 0.6f, 1};
constexpr float TextLeft = -210, TextDrop = 6, NamePlateRim = 12;
constexpr float SecondsPerLetter = 0.01f, SecondsPerChirp = 0.05f;

void GrantRewards(const ChatBlueprint& line) {
    for (const std::string& quest : line.GiveQuest) QuestManager::AddQuest(quest);
    for (const std::string& quest : line.CompleteQuest) QuestManager::CompletedQuestsMessages().push_back(quest);
    for (const int amount : line.GiveJewel) Rules::AddResource("Jewel", amount);
}

}  // namespace

void ViewChat::CreateControls() {
    AddBackdrop();
    Add<ViewButtonLabel>("Skip", "Skip", Medium, TopLeft, Vector3(20, 0, -100), "Command-Skip").SetNoTweenSerious();
    box_ = &Add<ImagePanelControl>("Dialog", "ChatDialog", BotLeft, Vector3(380.5f, 50, 0), TapChat);
    Add<DumbImageControl>("Speaker", "Chat/Pobbgi", BotLeft, Vector3(0, 0, -2));
    box_->Add<ImagePanelControl>("NamePlate", "AbilityBorder1Prefab", MidCenter, Vector3(), TapChat, NamePlateRim,
                                 NamePlateRim);
    box_->Add<ViewAnimation>("Arrow", "chatarrow/dialog_arrow", ImageRemapTable{}, BotRight, Vector3(-80, 50, -4),
                             false);

    engine::Text& text = box_->Font();
    text.Anchor = engine::Anchor::TopLeft;
    text.Owner().SetName(TapChat);
    text.Owner().SetTag(NoTweenTag);
    text.Owner().Add<engine::Collider>();
}

void ViewChat::AddBackdrop() {
    Add<ViewBackground>(BackdropPrefix, "BaseAtlas1,chat_bg_overlay", Depth + 101, 0.5f);
    ScreenFrame{BackdropPrefix, "BaseAtlas1,bg_corner", "BaseAtlas1,bg_side_long", "BaseAtlas1,bg_side_short", 0, 100}
        .AddTo(*this);
}

// The frame is made of as many pieces as fit, so a window of another shape needs a new one.
void ViewChat::ViewLayout(bool resized) {
    if (!resized) return;
    for (const std::string& id : Controls().Keys()) {
        if (id.starts_with(BackdropPrefix)) DestroyControl(id);
    }
    AddBackdrop();
    if (bActive()) ShowBackdrop();
}

void ViewChat::ShowBackdrop() {
    for (const auto& [id, control] : Controls()) {
        if (!id.starts_with(BackdropPrefix)) continue;
        control->Enable();
        for (const auto& [name, element] : control->Elements) {
            engine::Tween::Finish(element);
            element.SetDrawn(dialog_ && !dialog_->nobackground);
        }
    }
}

const std::string& ViewChat::ChatID() const {
    static const std::string none;
    return dialog_ ? dialog_->ID : none;
}

void ViewChat::SetChatID(std::string_view id) {
    const DialogBlueprint* dialog = DialogFactory::Dialogs().Find(id);
    if (!dialog || dialog->Chat.empty()) throw engine::Error("There is no dialog \"{}\", or it has no lines", id);
    dialog_ = dialog;
    stage_ = -1;
    AdvanceStage();
}

void ViewChat::SetQuickView(std::string_view id) {
    if (id == "Chat") return Log::Error("Don't set quickview view to Chat!");
    quickView_ = id;
}

void ViewChat::EnterView() {
    typingTime_ = 0;
    chirpTime_ = SecondsPerChirp;
}

void ViewChat::OnEnabled() {
    ShowBackdrop();
    (*this)["Skip"].Element("Text").SetDrawn(std::exchange(Skippable, false));
    if (dialog_) ShowTyped();
}

void ViewChat::Update() {
    if (Manager->HasView("Dungeon")) (*Manager)["Dungeon"].Update();
    if (!bActive()) return;
    HideWhatIsCovered();
    if (InputManager::GetInputDown("Back")) return End();
    if (InputManager::AcceptDown()) return AdvanceCommand();
    Type();
}

bool ViewChat::OnCommand(std::string_view command) {
    if (command == "TapChatDialog" || command == "DialogArrowTap") AdvanceCommand();
    if (command == "Skip") End();
    return true;
}

const ChatBlueprint& ViewChat::Line() const { return dialog_->Chat[stage_]; }

void ViewChat::AdvanceStage() {
    ++stage_;
    typed_ = 0;
    typingTime_ = 0;
    const ChatBlueprint& line = Line();
    engine::Guarded("", [&] { Child<DumbImageControl>("Speaker").SetImage(line.Portrait()); });
    if (!line.Music.empty()) SoundManager::PlayMusicNow(line.Music, false);
    clippedText_ = ClipText(line.Text, box_->Font(), WrapWidth, false);
    engine::Text& text = box_->Font();
    const std::string name = line.NameLine();
    text.SetText(engine::Trim(name));
    const Vector3 letterScale = text.Owner().LocalScale();
    nameSize_ = name.empty() ? Vector2() : Vector2(text.Width() * letterScale.x, text.Height() * letterScale.y);
    GrantRewards(line);
    ShowTyped();
}

// The press that opened a line does not also close it.
void ViewChat::AdvanceCommand() {
    if (typed_ == 0 && !clippedText_.empty()) return;
    if (dialog_ && stage_ + 1 < std::ssize(dialog_->Chat)) return AdvanceStage();
    End();
}

// A portrait seldom comes back soon after its talk, and a few of them take as much room as an atlas page.
void ViewChat::End() {
    if (dialog_) {
        for (const ChatBlueprint& line : dialog_->Chat) {
            if (engine::Texture* portrait = engine::Texture::Find(line.Portrait())) portrait->LetGo();
        }
    }
    ShowWhatWasCovered();
    const std::string beneath = std::exchange(quickView_, {});
    if (beneath.empty()) return Manager->SetView(std::string(OldView));
    InputManager::ClearPresses();
    InternalLeaveView();
    Manager->CurrentView = &(*Manager)[beneath];
    engine::RunOnce(AfterQuickChat);
}

namespace {

Rect AreaOf(const ViewControl& control) {
    const Vector2 centre(control.Position()), half = Vector2(control.Width, control.Height) / 2.0f;
    return Rect::Between(centre - half, centre + half);
}

}  // namespace

// A talk laid over another view hides the controls of that view that its portrait or its box stand over, rather
// than leave a button showing in part beside them; the box grows as the line is typed, so this is asked each frame.
void ViewChat::HideWhatIsCovered() {
    if (quickView_.empty() || !Manager->HasView(quickView_)) return;
    const Rect portrait = AreaOf((*this)["Speaker"]), box = AreaOf(*box_);
    const float quarterScreen = ViewControl::ScreenWidth() * ViewControl::ScreenHeight() / 4;
    std::vector<Rect> covering{portrait, box};
    // Twice: what lies on a control that goes, such as the count on the quests' button, goes with it.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t coveringBefore = covering.size();
        (*Manager)[quickView_].Panel->ForEachChild([&](ViewControl& control) {
            const Rect area = AreaOf(control);
            // What fills the screen, such as a backdrop, lies under the talk as the world does.
            if (control.bHidden() || area.width * area.height >= quarterScreen) return;
            if (std::ranges::none_of(covering.begin(), covering.begin() + coveringBefore,
                                     [&](const Rect& over) { return area.Overlaps(over); }))
                return;
            control.SetHidden(true);
            covered_.push_back(&control);
            covering.push_back(area);
        });
    }
}

void ViewChat::ShowWhatWasCovered() {
    for (ViewControl* control : std::exchange(covered_, {})) control->SetHidden(false);
}

void ViewChat::Type() {
    if (typed_ >= clippedText_.size()) return;
    chirpTime_ += engine::Time::Delta();
    if (chirpTime_ >= SecondsPerChirp) {
        SoundManager::PlaySound("Blip1");
        chirpTime_ -= SecondsPerChirp;
    }
    typingTime_ += std::max(engine::Time::Delta(), SecondsPerLetter / 2);
    std::string_view rest = std::string_view(clippedText_).substr(typed_);
    for (; typingTime_ >= SecondsPerLetter && !rest.empty(); typingTime_ -= SecondsPerLetter)
        engine::TakeCodePoint(rest);
    typed_ = clippedText_.size() - rest.size();
    ShowTyped();
}

void ViewChat::ShowTyped() {
    engine::Text& text = box_->Font();
    text.SetText(Line().NameLine() + clippedText_.substr(0, typed_));
    text.SetColor(ChatInk);
    text.Outlined = text.Shadowed = false;
    FitBox();
}

// The box grows upwards with the text as it is typed; its first line keeps its place under the box's top edge.
void ViewChat::FitBox() {
    const engine::Border& borders = box_->Face().Borders;
    const float height = box_->Font().Height() + borders.top + borders.bottom;
    const float textTop = height / 2 - TextDrop;
    box_->Font().Owner().SetLocalPosition({TextLeft, textTop, -4});
    box_->SetSize(PlateWidth, height + 40);
    box_->Width = BoxWidth;

    // The speaker's name, the line's first line, stands on a plate of its own.
    auto& namePlate = box_->Child<ImagePanelControl>("NamePlate");
    if (nameSize_.x > 0) {
        namePlate.Enable();
        namePlate.SetSize(nameSize_.x + 3 * NamePlateRim, nameSize_.y + NamePlateRim);
        namePlate.Face().SetColor(NamePlateTint);
        namePlate.Offset = {TextLeft + nameSize_.x / 2, textTop - nameSize_.y / 2, -2};
    } else {
        namePlate.Disable();
    }
    InternalLayout();
}

}  // namespace QuillonAdventures
