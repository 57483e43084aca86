/*
 * Loads JSON templates and assets and checks how references and inheritance come out in the
 * copies. The fixture registers a component whose fields hold references in several ways and
 * writes the files first; one test spawns nested copies from them, the other feeds in broken files
 * and reads the place named in the error.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace yard {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Tuning final : Asset {
    int power = 0, range = 0;
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Base<Asset>();
        type.Field("power", &Tuning::power);
        type.Field("range", &Tuning::range);
    }
};

struct Link {
    Ref<Transform> target;
    static void Describe(TypeBuilder<Link>& type) { type.Field("target", &Link::target); }
};

// The fields cover references inside a vector, behind a pointer, to a shared asset and to a
// template, since each must be handled when an object is copied.
struct Gadget final : Component {
    int size = 1;
    std::vector<Link> links;
    std::shared_ptr<Link> boxed;
    std::shared_ptr<Tuning> tuning;
    Ref<SceneObject> debris;
    static void Describe(TypeBuilder<Gadget>& type) {
        type.Field("size", &Gadget::size);
        type.Field("links", &Gadget::links);
        type.Field("boxed", &Gadget::boxed);
        type.Field("tuning", &Gadget::tuning);
        type.Field("debris", &Gadget::debris);
    }
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        TypeRegistry::Global().Add<Gadget>();
        WriteAsset("Weak.json", R"({"power": 1, "range": 7})");
        // Strong sets power to 9 and takes range 7 from Weak.
        WriteAsset("Strong.json", R"({"$extends": "Weak", "power": 9})");
        // "@" names the object itself and "@Tip" its child. The debris field names Base from
        // within Base, so loading has to cope with a template that refers to itself.
        WriteAsset("Base.json", R"({
            "components": {"Gadget": {"size": 2, "links": [{"target": "@Tip"}], "boxed": {"target": "@"},
                                      "tuning": "Strong", "debris": "Base"}},
            "children": [{"name": "Tip", "position": [1, 0]}]})");
    }
};

TEST_F(TemplateTest, CopiesPointIntoThemselvesAndShareAssetsAndTemplates) {
    // "Tip" matches the inherited child by name and is merged with it: it gains rotation 45 and
    // keeps position x = 1. "Inner" matches nothing and becomes a new child, a second copy of
    // Base.
    SceneObject& copy = Spawn(R"({"extends": "Base", "components": {"Gadget": {"size": 3}},
        "children": [{"name": "Tip", "rotation": 45}, {"name": "Inner", "extends": "Base"}]})");
    const auto gadgets = copy.GetComponentsInChildren<Gadget>();
    ASSERT_EQ(gadgets.size(), 2u);
    for (const Gadget* gadget : gadgets) {
        // Each copy must find its own Tip, not the template's or the other copy's, while the
        // tuning asset is one object shared by both.
        EXPECT_EQ(gadget->links.at(0).target, gadget->GetTransform().Find("Tip"));
        EXPECT_EQ(gadget->boxed->target, &gadget->GetTransform());
        EXPECT_EQ(gadget->tuning, Resources::Load<Tuning>("Strong"));
    }
    EXPECT_EQ(gadgets[0]->size, 3);
    EXPECT_EQ(gadgets[1]->size, 2);
    EXPECT_EQ(gadgets[0]->tuning->range, 7);
    EXPECT_EQ(gadgets[0]->links[0].target->LocalAngle(), 45);
    EXPECT_EQ(gadgets[0]->links[0].target->LocalPosition().x, 1);
}

TEST_F(TemplateTest, FaultsNameTheFileAndThePlace) {
    // A misspelt field, an unknown component, a missing child, a path that climbs out, a template
    // extending itself and a wrong type are named down to the key. Text that breaks off has no key
    // to name, only the file.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Gadget": {"sise": 1}}})", "Bad.json#/components/Gadget/sise"},
        {R"({"children": [{"components": {"Gizmo": {}}}]})", "Bad.json#/children/0/components/Gizmo"},
        {R"({"components": {"Gadget": {"links": [{"target": "@No"}]}}})", "/Gadget/links/0/target"},
        {R"({"components": {"Gadget": {"tuning": "../Weak"}}})", "/Gadget/tuning"},
        {R"({"extends": "Bad"})", "Bad.json#/extends"},
        {R"({"position": "left"})", "Bad.json#/position"},
        {R"({"name": )", "Bad.json"},
    };
    for (const auto& [text, place] : cases) {
        WriteAsset("Bad.json", text);
        EXPECT_THAT([] { Resources::LoadTemplate("Bad"); }, ThrowsMessage<DataError>(HasSubstr(place)));
    }
}

} // namespace
} // namespace yard
