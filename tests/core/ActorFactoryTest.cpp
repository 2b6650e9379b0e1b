/*
 * Feeds short pieces of XML to the actor factory and checks the blueprints and actors that result.
 * Most tests add their objects to the few that BareScene has read, then look at the merged
 * blueprint or make an actor from it. The Gadget part is the probe: it notes in what order its
 * settings, FinalizeBuild and events reach it. The catalogue is shared by all actors, so a test
 * that forgets it must also supply the base object again.
 */
#include "core/BareScene.h"
#include "engine/storage/Files.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using ActorFactoryTest = BareScene;

// Records what the factory does to it and when: the setter and FinalizeBuild note the value that
// Count has at that moment, and Heard keeps the order of calls. The default of 7 tells a Count
// that was never written from one that was.
class Gadget : public IPart {
public:
    int Count = 7;
    float Share = 0;
    bool Armed = false;
    int CountWhenNamed = 0;
    int CountWhenFinished = 0;
    std::vector<std::string> Heard;

    static void Describe(PartType<Gadget>& type) {
        // Label stands before Count here, so a factory that wrote the settings in this order would
        // call SetLabel while Count is still 7.
        type.Property("Label", &Gadget::SetLabel).Field("Count", &Gadget::Count);
        type.Field("Share", &Gadget::Share).Field("Armed", &Gadget::Armed);
    }
    static std::string GetText() { return "It whirrs."; }

    void SetLabel(std::string_view) { CountWhenNamed = Count; }
    void FinalizeBuild() {
        CountWhenFinished = Count;
        Heard.push_back("FinalizeBuild");
    }
    // Asks for ObjectCreated alone, yet a gadget hears InitSkeleton as well, as the settings test
    // expects.
    void Register(Actor& owner) override { owner.RegisterPartEvent(*this, "ObjectCreated"); }
    bool FireEvent(ActorEvent& event) override {
        Heard.push_back(event.ID);
        return true;
    }
};
REGISTER_PART(Gadget);

void ReadObjects(std::string_view objects) {
    ActorFactory::ReadBlueprints(fmt::format("<objects>{}</objects>", objects));
}

TEST_F(ActorFactoryTest, AChildMergesOverItsParent) {
    ReadObjects(R"(
        <object Name="Parent" Inherits="Object">
          <part Name="Combat" Health="10" Damage="1-3"/><builder Name="Mason"/>
          <tag Name="Kept" Value="a"/><tag Name="Changed" Value="a"/><noinherittag Name="Private"/>
          <property Name="Job1" ID="Soup"/><inventoryobject Blueprint="Jar" NoSell="TRUE" Chance=""/>
        </object>
        <object Name="Child" Inherits="Parent">
          <part Name="Gadget"/><part Name="Combat" Health="20"/><tag Name="Changed" Value="[val]">two
lines</tag>
        </object>)");
    const ActorBlueprint& child = *ActorFactory::GetBlueprint("Child");
    // Inherited parts keep their places and new ones go behind them, although the child writes
    // Gadget before Combat.
    EXPECT_THAT(child.Parts.Keys(), ElementsAre("ActorPhysics", "Combat", "Gadget"));
    EXPECT_EQ(child.GetPartParameter("Combat", "Health"), "20");
    EXPECT_EQ(child.GetPartParameter("Combat", "Damage"), "1-3");
    EXPECT_EQ(child.GetTag("Kept"), "a");
    // The value [val] stands for the text inside the tag, line break included.
    EXPECT_EQ(child.GetTag("Changed"), "two\nlines");
    EXPECT_EQ(child.Properties.At("Job1").At("ID"), "Soup");
    EXPECT_TRUE(child.Inventory.at(0).NoSell);
    EXPECT_FALSE(child.HasNoinheritTag("Private"));
    EXPECT_TRUE(child.Builders.empty());
    // Merging must not write through to the parent, which keeps its own 10.
    EXPECT_EQ(ActorFactory::GetBlueprint("Parent")->GetPartParameter("Combat", "Health"), "10");
}

TEST_F(ActorFactoryTest, SettingsAreWrittenFieldsFirstAndThenTheActorIsAnnounced) {
    ReadObjects(R"(<object Name="Toy" Inherits="Object">
        <part Name="Gadget" Label="x" Count=" 12 " Share="0.5" Armed="TRUE"/><tag Name="SpawnFlipped"/></object>)");
    // The piece in braces is left out when the blueprint is looked up, so this makes a Toy.
    Actor& toy = Create("To{mod:1}y");
    const Gadget& gadget = *toy.GetPart<Gadget>();
    EXPECT_EQ(gadget.CountWhenNamed, 12);
    EXPECT_EQ(gadget.Share, 0.5f);
    EXPECT_TRUE(gadget.Armed);
    EXPECT_EQ(gadget.CountWhenFinished, 12);
    EXPECT_THAT(gadget.Heard, ElementsAre("FinalizeBuild", "InitSkeleton", "ObjectCreated"));
    EXPECT_TRUE(toy.GetSkeleton().hflip());
}

TEST_F(ActorFactoryTest, ObjectsAreReadFromTheFirstObjectsElementOnAndEmptyTagsSayNothing) {
    ActorFactory::ReadBlueprints(R"(<data><object Name="Early" Inherits="Object"/>
        <objects><object Name="Inside" Inherits="Object"><tag/><tag Name="Kept"/><property/></object></objects>
        <object Name="After" Inherits="Object"/></data>)");
    const Log::Recorder log;
    // Early stands before the objects element and is passed over; After stands behind its end and
    // is still read.
    EXPECT_EQ(ActorFactory::GetBlueprint("Early"), nullptr);
    ASSERT_NE(ActorFactory::GetBlueprint("After"), nullptr);
    const ActorBlueprint& inside = *ActorFactory::GetBlueprint("Inside");
    EXPECT_THAT(inside.Tags.Keys(), ElementsAre("Kept"));
    EXPECT_TRUE(inside.Properties.empty());
}

TEST_F(ActorFactoryTest, AFullLoadReadsTheFileAgainWithOrWithoutInheritance) {
    ActorFactory::LoadBlueprints(false, false, false);
    const auto& all = ActorFactory::Blueprints();
    const auto child = std::ranges::find_if(all, [](const ActorBlueprint* b) { return !b->Inherits.empty(); });
    ASSERT_NE(child, all.end());
    // Copied, since the next load replaces the records that child points at.
    const std::string name = (*child)->Name;
    const std::size_t own = (*child)->Parts.size() + (*child)->Tags.size();
    const std::size_t count = all.size();

    ActorFactory::LoadBlueprints(true, false, false);
    const ActorBlueprint* whole = ActorFactory::GetBlueprint(name);
    EXPECT_GT(whole->Parts.size() + whole->Tags.size(), own);
    EXPECT_EQ(ActorFactory::Blueprints().size(), count);
    // A load without arguments leaves the catalogue as it is: the record is still at the same
    // address.
    ActorFactory::LoadBlueprints();
    EXPECT_EQ(ActorFactory::GetBlueprint(name), whole);
}

// The old records go with the catalogue, and an actor finds its blueprint in the new one.
TEST_F(ActorFactoryTest, AnActorReadsItsBlueprintAfreshOnceTheCatalogueIsReadAgain) {
    ReadObjects(R"(<object Name="Toy" Inherits="Object"><tag Name="Old"/></object>)");
    const Actor& toy = Create("Toy");
    EXPECT_TRUE(toy.HasTag("Old"));
    ActorFactory::ForgetBlueprints();
    // Forgetting took the scene's blueprints too, so Object has to be given again or Toy would
    // have no parent.
    ReadObjects(R"(<object Name="Object"><part Name="ActorPhysics"/></object>
                   <object Name="Toy" Inherits="Object"><tag Name="New"/></object>)");
    EXPECT_TRUE(toy.HasTag("New"));
    EXPECT_FALSE(toy.HasTag("Old"));
}

// How a blueprint's actors are made is worked out once for it, and again once the catalogue is read anew.
TEST_F(ActorFactoryTest, EveryActorHasTheSettingsOfItsBlueprintAsItStandsWhenTheActorIsMade) {
    ReadObjects(R"(<object Name="Toy" Inherits="Object"><part Name="Gadget" Count="3" Label="x"/></object>)");
    for (int made = 0; made < 2; ++made) {
        const Gadget& gadget = *Create("Toy").GetPart<Gadget>();
        EXPECT_EQ(gadget.Count, 3);
        EXPECT_EQ(gadget.CountWhenNamed, 3);
    }
    ActorFactory::ForgetBlueprints();
    ReadObjects(R"(<object Name="Object"><part Name="ActorPhysics"/></object>
                   <object Name="Toy" Inherits="Object"><part Name="Gadget" Share="0.5"/></object>)");
    const Gadget& gadget = *Create("Toy").GetPart<Gadget>();
    // The new Toy sets neither Count nor Label: 7 is the default again, and the 0 below shows that
    // SetLabel never ran.
    EXPECT_EQ(gadget.Count, 7);
    EXPECT_EQ(gadget.Share, 0.5f);
    EXPECT_EQ(gadget.CountWhenNamed, 0);
}

TEST_F(ActorFactoryTest, ACopiedPartHasTheFieldsButNotTheLifeOfItsModel) {
    ReadObjects(R"(<object Name="Toy" Inherits="Object"><part Name="Gadget" Count="3"/></object>)");
    Actor& other = Create();
    const auto& copy = dynamic_cast<Gadget&>(*Create("Toy").GetPart<Gadget>()->DeepCopy(other));
    EXPECT_EQ(copy.Count, 3);
    // FinalizeBuild and the events would each have left an entry here, so the copy was neither
    // finished nor announced.
    EXPECT_TRUE(copy.Heard.empty());
    EXPECT_EQ(&copy.ParentObject(), &other);
    // The copy knows its new owner but is not among that owner's parts.
    EXPECT_FALSE(other.HasPart<Gadget>());
}

TEST_F(ActorFactoryTest, AModReplacesABlueprintButNotItsChildren) {
    const auto withHealth = [](int health) {
        return fmt::format(R"(<objects><object Name="Fighter"><part Name="Combat" Health="{}"/></object></objects>)",
                           health);
    };
    engine::Files::Write(saves / "ObjectBlueprints_Tough.xml", withHealth(9));
    // This file's name does not begin like the one above, so it is not taken for a mod; a health
    // of 1 below would mean that it was.
    engine::Files::Write(saves / "Other.xml", withHealth(1));
    const std::size_t count = ActorFactory::Blueprints().size();
    ActorFactory::LoadMods(saves);
    EXPECT_EQ(ActorFactory::Blueprints().size(), count);
    EXPECT_EQ(ActorFactory::GetBlueprint("Fighter")->GetPartParameter("Combat", "Health"), "9");
    // Frog took its health from Fighter when both were read, and replacing Fighter later does not
    // merge it again.
    EXPECT_EQ(ActorFactory::GetBlueprint("Frog")->GetPartParameter("Combat", "Health"), "5");
}

TEST_F(ActorFactoryTest, BrokenDataIsReportedByName) {
    // Each case names its blueprint with a single letter inside the first quotes, which is where
    // the loop below looks for it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<object Name="A" Inherits="Object"><part Name="Gadget" Count="1.5"/></object>)",
         "Field write failed Blueprint=A Name=Count Value=1.5"},
        {R"(<object Name="B" Inherits="Object"><part Name="Sprocket"/></object>)", "Parts.Sprocket!"},
        {R"(<object Name="C" Inherits="Nobody"><part Name="ActorPhysics"/></object>)", "unknown blueprint: Nobody"},
        {R"(<object Name="D"/>)", "D has no ActorPhysics"},
        {R"(<object Name="E" Inherits="Object"/><object Name="E"/>)", "Data/Blueprints"},
        {R"(<object Name="F" Inherits="Object"><tag Name="Image_Default" Value="bare"/></object>)", "an atlas: bare"},
        {R"(<object Name="G" Inherits="Object">)", "Data/Blueprints"},
        // A number out of its range, as a mod may give, keeps the default too.
        {R"(<object Name="H" Inherits="Object"><part Name="Gadget" Share="nan"/></object>)",
         "Name=Share Value=nan : Share is nan, not from -1000000 to 1000000"},
        {R"(<object Name="I" Inherits="Object"><part Name="Gadget" Count="-2000000"/></object>)",
         "Name=Count Value=-2000000 : Count is -2000000, not from -1000000 to 1000000"},
    };
    for (const auto& [xml, message] : cases) {
        const Log::Recorder log;
        ReadObjects(xml);
        ActorFactory::CreateActor(xml.substr(xml.find('"') + 1, 1));
        EXPECT_TRUE(log.Saw(message)) << xml;
    }
    const Log::Recorder again;
    // The blueprints read in the loop still stand. A value that cannot be written leaves the field
    // at its default and the actor is made; an unknown part leaves no actor at all.
    EXPECT_EQ(Create("A").GetPart<Gadget>()->Count, 7);
    EXPECT_EQ(ActorFactory::CreateActor("B"), nullptr);
    EXPECT_EQ(Create("H").GetPart<Gadget>()->Share, 0);
    EXPECT_EQ(Create("I").GetPart<Gadget>()->Count, 7);
}

TEST_F(ActorFactoryTest, ItemsAreListedByKindAndClassAndDescribedByTheirMod) {
    ReadObjects(R"(
        <object Name="Fork"><tag Name="IsWeapon"/><tag Name="Class" Value="Farmer"/><tag Name="WeaponPart" Value="Gadget"/></object>
        <object Name="Fork2"><tag Name="IsWeapon"/><tag Name="WeaponPart" Value="-"/><tag Name="Text" Value="Plain."/></object>
        <object Name="Hat"><tag Name="IsArmor"/><tag Name="IsHat"/></object>)");
    // The lists below keep the order of adding and name Fork once, although it is added twice.
    for (const char* item : {"Fork2", "Hat", "Fork", "Fork"}) Rules::AddItem(item);
    EXPECT_THAT(Rules::GetItemsOfType("Weapon", "Farmer"), ElementsAre("Fork2", "Fork"));
    // Fork2 has no Class tag, so it is offered to Thief and Farmer alike.
    EXPECT_THAT(Rules::GetItemsOfType("Weapon", "Thief"), ElementsAre("Fork2"));
    EXPECT_TRUE(Rules::GetItemsOfType("Hat", "Farmer").empty());
    // The description comes from the part that WeaponPart names, or else from Text, or else it is
    // a stock phrase. The dash in Fork2 names no part.
    EXPECT_EQ(Rules::GetItemDescription("Fork"), "It whirrs.");
    EXPECT_EQ(Rules::GetItemDescription("Fork2"), "Plain.");
    EXPECT_EQ(Rules::GetItemDescription("Hat"), "A hideous specimen.");
    EXPECT_EQ(Rules::GetItemDescription("Spoon"), "<unknown item>");
}

}  // namespace
}  // namespace QuillonAdventures
