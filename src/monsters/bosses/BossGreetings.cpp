#include <utility>

#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// A boss that speaks when first seen, on every visit until its dungeon has been won.
class GreetingBoss : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"Seen"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "Seen" && !bChat_ && !Rules::WonDungeonOnAnyLevel(Dungeon_)) {
            bChat_ = true;
            if (!Chat_.empty()) ViewManager::Manager->QuickChat(Chat_);
        }
        return true;
    }

protected:
    GreetingBoss(std::string_view dungeon, std::string_view chat) : Dungeon_(dungeon), Chat_(chat) {}

private:
    std::string_view Dungeon_;
    std::string_view Chat_;
    bool bChat_ = false;
};

class BossFrog : public GreetingBoss {
public:
    BossFrog() : GreetingBoss("Swamp1", "RumakkoSpeaks") {}
};
REGISTER_PART(BossFrog);

// The queen does not speak to food.
class BossSpider : public GreetingBoss {
public:
    BossSpider() : GreetingBoss("Swamp2", "") {}
};
REGISTER_PART(BossSpider);

// Takes turns from the moment it is placed, without waiting to be seen.
class BossWisp : public GreetingBoss {
public:
    BossWisp() : GreetingBoss("Swamp3", "MeetIgnis") {}

    void Register(Actor&) override { Subscribe(*this, {"EnteredCell", "Seen"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell" && !std::exchange(bFirst_, true)) Activate(ParentObject());
        return GreetingBoss::FireEvent(event);
    }

private:
    bool bFirst_ = false;
};
REGISTER_PART(BossWisp);

// Also counts the goat leader's defeats.
class BossGoat : public GreetingBoss {
public:
    BossGoat() : GreetingBoss("Woods2", "GoatressTalk") {}

    void Register(Actor&) override { Subscribe(*this, {"BeforeDeath", "Seen"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "BeforeDeath") Rules::AddGamestateInt("Goat1", 1);
        return GreetingBoss::FireEvent(event);
    }
};
REGISTER_PART(BossGoat);

class BossGoatEasy : public BossGoat {};
REGISTER_PART(BossGoatEasy);

}  // namespace QuillonAdventures
