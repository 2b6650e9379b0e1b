#include "heroes/consumables/ViewUseItem.h"

#include <algorithm>
#include <map>

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Log.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/consumables/Potions.h"
#include "heroes/consumables/Scrolls.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

constexpr int CashedItemGoldRolls = 3;
constexpr float ItemPictureScale = 0.85f;
// The words begin this far under the plate's top, close under the title, so that the plate stays low enough for the
// hero to show above it.
constexpr float TextTop = 108;

const std::map<std::string_view, void (*)(Actor&)> InstantConsumables{
    {"BeserkerPotion", DrinkBeserkerPotion},
    {"HastePotion", DrinkHastePotion},
    {"StoneskinPotion", DrinkStoneskinPotion},
    {"HealthPotion", DrinkHealthPotion},
    {"GoatsMilk", DrinkGoatsMilk},
    {"StaminaPotion", DrinkStaminaPotion},
    {"InvisibilityPotion", DrinkInvisibilityPotion},
    {"IdentityCrisisPotion", DrinkIdentityCrisisPotion},
    {"FrostyConeScroll", ReadFrostScroll},
    {"PotteryScroll", ReadPotteryScroll},
    {"ScrollSummoning", ReadSummoningScroll},
    {"ScrollEnthrallment", ReadEnthrallmentScroll},
    {"ScrollWonder", ReadWonderScroll},
    {"TreasureFindScroll", ReadTreasureScroll},
};

const std::map<std::string_view, void (*)(Actor&, Action, Action)> AimedConsumables{
    {"FireballScroll", AimFireballScroll},
    {"TeleportScroll", AimTeleportScroll},
};

struct ItemDialogLayout {
    Vector2 ButtonSize;
    float ButtonSpacing, ButtonY;
    float ImageX, TextX, TextWidth;
};

ItemDialogLayout CurrentItemDialogLayout() {
    if (Rules::IsSmallFormFactor()) return {{200, 90}, 215, 24, 30, -8, 505};
    return {{128, 64}, 150, 30, -14, 32, 400};
}

std::string ItemTag(std::string_view item, std::string_view tag) {
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(item);
    return blueprint ? blueprint->GetTag(tag) : "";
}

}  // namespace

void ViewUseItem::CreateControls() {
    const ItemDialogLayout layout = CurrentItemDialogLayout();
    // The dungeon's buttons take nothing while a find is decided on, so they are shaded, and a touch on them is the
    // shade's, which does nothing.
    constexpr float VeilBehindThePlate = 100;
    auto& veil = Add<ViewBackground>("Veil", "TownUIAtlas1,BackDark", VeilBehindThePlate);
    veil.AddCollider(4 * veil.Width, 4 * veil.Height, "Command{nopunch}-Back");
    auto& dialog = Add<ImagePanelControl>("Dialog", "GenericDialog", MidCenter, Vector3(), "Command-Back");
    const auto addButton = [&](const std::string& command, std::string_view caption, float column) {
        dialog.Add<ViewGenericButton>(command, caption, layout.ButtonSize.x, layout.ButtonSize.y, BotCenter,
                                      Vector3(column * layout.ButtonSpacing, layout.ButtonY, -1), "Command-" + command);
    };
    addButton("Use", "Use", -1);
    addButton("Keep", "Keep", 0);
    addButton("Discard", "Cash", 1);
    dialog.Add<ViewImage>("Image", "BaseItemAtlas1,RedPotion", TopRight, Vector3(layout.ImageX, -90, -1),
                          ItemPictureScale);
    dialog.Add<ViewLabel>("Title", "", Medium, TopCenter, Vector3(0, -20, -1)).SetBrown();
    // Dark words on the cream, as on the other plates.
    dialog.Add<ViewLabel>("Text", "", Medium, TopLeft, Vector3(layout.TextX, -TextTop, -1)).SetDarkBrown();
}

void ViewUseItem::SetItem(std::string_view id) {
    item_ = id;
    ViewControl& dialog = (*this)["Dialog"];
    dialog.Child<ViewLabel>("Title").SetText(ItemTag(id, "DisplayName"));
    dialog.Child<ViewImage>("Image").SetImage(ItemTag(id, "Image"));
    SetText(Rules::GetItemDescription(id));
}

void ViewUseItem::SetText(std::string_view text) {
    constexpr float Margins = 64, PictureColumn = 140, RoomForPicture = 64;
    // Room for the title and the row of buttons, besides the words and the rims. The phone's larger buttons fit in the
    // same room, which keeps the plate clear of the compass.
    constexpr float TitleAndButtons = 136;
    constexpr float PhonePlateWidth = 750, PhoneDialogWidth = 650;
    // A phone's compass reaches in from its side to within a few points of a plate this wide in the middle.
    constexpr float PhoneClearOfCompass = 60;
    constexpr float ClearOfBottom = 2;
    const ItemDialogLayout layout = CurrentItemDialogLayout();

    Text_ = text;
    auto& dialog = Child<ImagePanelControl>("Dialog");
    auto& label = dialog.Child<ViewLabel>("Text");
    label.SetWrappedText(text, layout.TextWidth);

    const engine::Border borders = dialog.Face().Borders;
    const float height =
        std::max(label.Font().Height(), RoomForPicture) + TitleAndButtons + borders.top + borders.bottom;
    if (Rules::IsSmallFormFactor()) {
        dialog.SetSize(PhonePlateWidth, height);
        dialog.Width = PhoneDialogWidth;
        dialog.Offset.x = (Rules::GetHandedness() == "Left" ? 1 : -1) * PhoneClearOfCompass;
    } else {
        // Never narrower than the row of buttons.
        const float textWidth = std::max(label.Font().Width(), 2 * layout.ButtonSpacing);
        dialog.SetSize(textWidth + Margins + PictureColumn, height);
    }
    // In the middle the plate would hide the hero and all around it, though a scroll is used for what is there. So it
    // stands at the foot of the screen, over the shaded buttons and under the hero's feet, and leaves the bars at the
    // top, the hero's health among them, in sight.
    dialog.Offset.y = (height - ViewControl::ScreenHeight()) / 2 + ClearOfBottom;
    InternalLayout();
}

void ViewUseItem::EnterView() {
    if (Hero::Wears("AccessorymodLuckyCoin")) ++LuckyCoinState;
    (*this)["Dialog"].Child<ViewGenericButton>("Discard").SetText(CanReroll() ? "Reroll" : "Cash");
}

void ViewUseItem::AfterEnterView() {
    NavGrid = {{"Dialog,Use"}, {"Dialog,Keep"}, {"Dialog,Discard"}};
    SelectDefault("Dialog,Keep");
}

void ViewUseItem::Update() {
    if (const auto command = AcceptedCommand()) Manager->FireCommand(*command);
}

bool ViewUseItem::AnyKeyDown() {
    using engine::Key;
    for (const auto& [key, command] : {std::pair{Key::Z, "Use"}, {Key::X, "Keep"}, {Key::C, "Discard"}}) {
        if (InputManager::GetKeyDown(key)) {
            Manager->FireCommand(command);
            return true;
        }
    }
    return false;
}

// No other command gets past the dialog: a find has to be decided on.
bool ViewUseItem::OnCommand(std::string_view command) {
    if (command == "Use")
        Use();
    else if (command == "Keep")
        Keep();
    else if (command == "Discard")
        Discard();
    else
        return true;
    return false;
}

void ViewUseItem::Use() {
    if (const auto aimed = AimedConsumables.find(item_); aimed != AimedConsumables.end()) {
        // A cancelled scroll stays in the slot or, if it was a find, is offered again.
        const Action emptySlot = [fromSlot = InventoryItem] {
            if (fromSlot) Hero::Dungeon().SetItemSlot("");
        };
        const Action handBack = [fromSlot = InventoryItem, item = item_] {
            if (!fromSlot)
                Flourish::SendToHero(Hero::Here(), ItemTag(item, "Image"), "CollectLog", "Consumable:" + item);
        };
        return aimed->second(Hero::Self(), emptySlot, handBack);
    }
    if (const auto instant = InstantConsumables.find(item_); instant != InstantConsumables.end()) {
        instant->second(Hero::Self());
        Manager->SetView("Dungeon");
    }
    if (InventoryItem) SpendSlotUse();
}

void ViewUseItem::SpendSlotUse() {
    AdventureController& dungeon = Hero::Dungeon();
    if (dungeon.UsesLeft < 2) return dungeon.SetItemSlot("");
    --dungeon.UsesLeft;
    // The sip is taken even when the label cannot show it.
    try {
        dungeon.DungeonView()["ItemButton"]["Item"]
            .Child<ViewLabel>("ItemText")
            .SetText(fmt::format("{} ({} sips)", ItemTag(item_, "DisplayName"), dungeon.UsesLeft));
    } catch (const std::exception& error) {
        Log::Info("Error in alchemical uses {}", error.what());
    }
}

void ViewUseItem::Keep() {
    AdventureController& dungeon = Hero::Dungeon();
    if (!InventoryItem) {
        if (!dungeon.ItemSlot().empty()) dungeon.SpawnLoot(Hero::Here(), CashedItemGoldRolls, "");
        // Emptied first, so that a second potion of the same kind comes with fresh sips.
        dungeon.SetItemSlot("");
        dungeon.SetItemSlot(item_);
    }
    Manager->SetView("Dungeon");
}

void ViewUseItem::Discard() {
    AdventureController& dungeon = Hero::Dungeon();
    if (InventoryItem) dungeon.SetItemSlot("");
    if (CanReroll()) {
        const bool potion = engine::Contains(item_, "Potion");
        dungeon.SpawnLoot(Hero::Here(), 0, potion ? "Table:JarContents_Potions" : "Table:JarContents_Scrolls");
    } else {
        dungeon.SpawnLoot(Hero::Here(), CashedItemGoldRolls, "");
    }
    Manager->SetView("Dungeon");
}

}  // namespace QuillonAdventures
