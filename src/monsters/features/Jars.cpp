#include <array>

#include "engine/tween/Tween.h"
#include "heroes/consumables/ViewUseItem.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "monsters/features/WebBurst.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

// Six shards, which fly from where the hero stands.
void ThrowShards(std::string_view atlas, int picture) {
    const Vector3 start = Hero().CurrentCell()->Center + Vector3(0, 0, -300);
    for (const int shard : {1, 1, 2, 2, 3, 3}) {
        const int angle = Rules::Random(45, 135);
        const int speed = Rules::Random(200, 500);
        ParticleManager::AddProjectile(fmt::format("{},vase_{}_particle_{}", atlas, picture, shard), start, angle,
                                       speed, {0, -800, 0}, 1, Rules::Random(1, 720), 1);
    }
    SoundManager::PlaySound("Shatter");
}

void FinishJar(Actor& jar) {
    Hero().FireEvent("JarDestroyed");
    jar.Destroy();
}

}  // namespace

// Breaks as the hero steps in, and gives up its gold and perhaps an item.
class Jar : public IPart {
public:
    std::string Effect = "Vase";  // anything else breaks without shards
    std::string GoldAward = "0";  // dice, in gold rolls
    std::string TableAward;       // the encounter table of the item
    int N = 1;                    // which set of shards

    static void Describe(PartType<Jar>& type) {
        type.Field("Effect", &Jar::Effect)
            .Dice("GoldAward", &Jar::GoldAward, MostGoldRolls)
            .Field("TableAward", &Jar::TableAward)
            .Field("N", &Jar::N);
    }

    void Register(Actor&) override { Subscribe(*this, {"PlayerEnteringCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID != "PlayerEnteringCell") return true;
        if (!TableAward.empty()) ViewUseItem::LuckyCoinState = 0;
        Dungeon().SpawnLoot(*ParentObject().CurrentCell(), Rules::Roll(GoldAward),
                            TableAward.empty() ? "Jar" : "Table:" + TableAward);
        if (Effect == "Vase") ThrowShards("BaseAtlas1", N);
        FinishJar(ParentObject());
        return true;
    }
};
REGISTER_PART(Jar);

// A jar in layers of web. Each bump tears one off and lets out spiders; the bump after the last breaks the jar.
class WebJar : public IPart {
public:
    std::string Effect = "Vase";
    int HitsLeft = 3;

    static void Describe(PartType<WebJar>& type) {
        type.Field("Effect", &WebJar::Effect).Field("HitsLeft", &WebJar::HitsLeft);
    }

    void Register(Actor&) override { Subscribe(*this, {"EnteredCell", "PlayerEnteringCell"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell") Wrap();
        if (event.ID != "PlayerEnteringCell") return true;
        if (HitsLeft > 0) {
            TearLayer();
            return false;
        }
        Dungeon().SpawnLoot(*ParentObject().CurrentCell(), GoldRolls, "Jar");
        if (Effect == "Vase") ThrowShards("DungeonAtlas1", 1);
        FinishJar(ParentObject());
        return true;
    }

private:
    struct Layer {
        std::string_view Bone;
        float Depth;
        float Angle;
    };

    static constexpr std::array<Layer, 3> Layers{{{"Web1", -1, 0}, {"Web2", -2, 15}, {"Web3", -3, -15}}};
    // The layer that tears with 1, 2 or 3 still on: the outermost first, then the middle one.
    static constexpr std::array<std::size_t, 3> TearOrder{1, 0, 2};
    static constexpr int GoldRolls = 5;

    void Wrap() const {
        Actor& jar = ParentObject();
        for (const Layer& layer : Layers) {
            Bone* web = Make<Bone>("AdventureUIAtlas1", "web_wrapped", true, &jar, false, false);
            jar.GetSkeleton().AddNamedBone(layer.Bone, web);
            web->SetOffset({0, 0, layer.Depth});
            web->BoneObject.SetLocalAngles({0, 0, layer.Angle});
            web->SetVisible(jar.CurrentCell()->Visible());
        }
    }

    void TearLayer() {
        Actor& jar = ParentObject();
        if (--HitsLeft < std::ssize(Layers)) {
            const std::string_view name = Layers[TearOrder[HitsLeft]].Bone;
            if (const Bone* web = jar.GetSkeleton().GetNamedBone(name)) BurstWeb(web->BoneObject.Clone());
            jar.GetSkeleton().DestroyNamedBone(name);
        }
        engine::Tween::PunchRotation(BodyOf(jar), {0, 0, 140}, 0.5f);

        const CellList around = jar.CurrentCell()->GetAllAdjacentCells();
        for (Actor* spider : Scatter("TinySpider", Rules::Random(2, 3), around, &Cell::IsUnoccupied)) {
            spider->PlaySound("Leaves");
            Activate(*spider);
        }
    }
};
REGISTER_PART(WebJar);

}  // namespace QuillonAdventures
