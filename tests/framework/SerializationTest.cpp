/*
 * Checks how values are turned into text and back, and how members are reached by name. Vessel and
 * Jug describe their fields, properties and methods to the type registry, and the helpers work
 * from those descriptions. The tests rebuild a dictionary from two lists, carry marked differences
 * from one object to another, call members through delegates and store values along with a type
 * tag.
 */
#include "FrameworkTest.h"
#include "engine/core/Json.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/helpers/ReflectionHelper.h"
#include "framework/helpers/SerializableDictionary.h"
#include "framework/helpers/SerializeUtility.h"
#include "framework/helpers/SerializedValue.h"
#include "framework/logging/InspectorMarkers.h"

namespace yard {
namespace {

using namespace Serialization;
using SerializationTest = FrameworkTest;
using testing::Pair;

struct Vessel {
    // Declared in the base class, so the comparison has to include inherited fields to notice a
    // change here.
    std::vector<int> marks{1};

    virtual ~Vessel() = default;
    static void Describe(TypeBuilder<Vessel>& type) { type.Field("marks", &Vessel::marks).With(OverrideAttribute()); }
};

struct Jug : Vessel {
    // Static, so it can be found without an instance, unlike litres.
    static inline int made = 0;
    int litres = 1;
    int spilt = 0;

    int Cups() const { return litres * 4; }
    void SetCups(int cups) { litres = cups / 4; }
    int Share(int people, int keep) const { return (Cups() - keep) / people; }
    static int Twice(int n) { return 2 * n; }

    static void Describe(TypeBuilder<Jug>& type) {
        type.Base<Vessel>();
        type.Field("litres", &Jug::litres).With(OverrideAttribute());
        // Marked for comparison and also as not serialized; the second mark wins and the field
        // stays out of the differences.
        type.Field("spilt", &Jug::spilt).With(OverrideAttribute()).With(NonSerializedAttribute());
        type.StaticField("made", &made);
        type.Property("Cups", &Jug::Cups, &Jug::SetCups);
        type.Attribute(CallableMethods().Add("Share", &Jug::Share).Add("Twice", &Twice));
    }
};

TEST_F(SerializationTest, ADictionaryIsRebuiltFromItsParallelLists) {
    SerializableDictionary<std::string, int> dictionary;
    // The lists are paired by position. The repeated "a" keeps its later value 3 in its first
    // place, and "surplus" has no fourth value, so it is dropped.
    ReadJsonText(R"({"keysList": ["a", "b", "a", "surplus"], "valuesList": [1, 2, 3]})", dictionary);
    EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()), ElementsAre(Pair("a", 3), Pair("b", 2)));
    EXPECT_TRUE(dictionary.ContainsValue(2));
    EXPECT_EQ(dictionary.Get("surplus", -1), -1);
    EXPECT_THROW(dictionary["surplus"], KeyNotFoundError);
    // Changes the dictionary but not the lists it was read from, and it is the lists that are
    // written.
    dictionary.Remove("b");
    EXPECT_THAT(ToJsonText(dictionary), HasSubstr("\"b\"")) << "the lists are not written back";
}

TEST_F(SerializationTest, DifferencesInMarkedFieldsCanBeReapplied) {
    Jug base, changed;
    const auto diff = [&] {
        // Passed as a Vessel pointer, yet litres is still compared: the fields come from the
        // object's real type, not from the pointer's.
        return SerializeUtility::DiffFields(&base, static_cast<Vessel*>(&changed),
                                            SerializeUtility::Carries<OverrideAttribute>);
    };
    EXPECT_THAT(diff(), IsEmpty());
    changed.marks = {4, 5};
    changed.litres = 2;
    changed.spilt = 1;
    // Three fields changed but two are reported, litres first and the inherited marks after it;
    // spilt is left out.
    ASSERT_EQ(diff().size(), 2u);
    EXPECT_EQ(diff().front().field, "litres");

    // The differences are computed once, before the loop starts, so applying a value does not
    // disturb the list being walked.
    for (const SerializedField& field : diff()) field.ApplyValue(&base);
    // One element does not fit, so the whole list is refused. Base keeps {4, 5} and not a
    // half-read {9}, or the next check would find a difference.
    SerializedField{"marks", R"([9, "nine"])"}.ApplyValue(&base);
    EXPECT_THAT(diff(), IsEmpty());
}

TEST_F(SerializationTest, MembersAndMethodsAreReachedByName) {
    using namespace ReflectionHelper;
    const TypeInfo& type = TypeOf<Jug>();
    Jug jug;
    EXPECT_TRUE(GetFieldInfo(&type, nullptr, "made"));
    // Without an instance just static fields are found. The next line shows that a property is not
    // taken for a field.
    EXPECT_FALSE(GetFieldInfo(&type, nullptr, "litres"));
    EXPECT_FALSE(GetFieldValue<int>(&type, &jug, "Cups"));
    // The types must match: a float is not rounded into an int.
    EXPECT_THROW(SetFieldValue(&type, &jug, "litres", 1.5f), InvalidCastError);

    // Setting 12 cups stores 12 / 4 = 3 litres, which the getter turns back into 3 * 4 = 12.
    CreateDelegateToPropertySet<int>(type, &jug, "Cups")(12);
    EXPECT_EQ(GetFieldValue<int>(&type, &jug, "litres"), 3);
    EXPECT_EQ(CreateDelegateToPropertyGet<int>(type, &jug, "Cups")(), 12);
    // With 12 cups, 2 kept back and 5 people, Share gives (12 - 2) / 5 = 2.
    EXPECT_EQ(CreateDelegateToMethod<int(int, int)>(type, "Share", true, &jug)(5, 2), 2);
    EXPECT_EQ(CreateDelegateToMethod<int(int)>(type, "Twice")(4), 8);
    // The signature does not fit Twice. Passing false asks for an empty delegate in that case; by
    // default the same mismatch throws.
    EXPECT_FALSE(CreateDelegateToMethod<void()>(type, "Twice", false));
    EXPECT_THROW(CreateDelegateToMethod<void()>(type, "Twice"), ArgumentError);
}

TEST_F(SerializationTest, TaggedValuesSurviveStorage) {
    SerializedValue point;
    ReadJsonText(ToJsonText(SerializedValue(Vec2(1, 2), "point")), point);
    EXPECT_EQ(std::any_cast<Vec2>(point.Value()), Vec2(1, 2));
    // An unknown tag is refused when the value is made, not later when it is read.
    EXPECT_THROW(SerializedValue(1.0, "double"), KeyNotFoundError);

    JSONSerializedValue stored, loaded;
    stored.SetValue(SamplingAbTestData());
    // Changed through the pointer after SetValue; the 5 must still reach the text, so the value is
    // written as it stands at the time of storing.
    stored.Value<SamplingAbTestData>()->samplingDropPercent = 5;
    ReadJsonText(ToJsonText(stored), loaded);
    EXPECT_EQ(Required(loaded.Value<SamplingAbTestData>()).samplingDropPercent, 5);

    stored.SetValue(std::string("text"));
    ReadJsonText(ToJsonText(stored), loaded);
    EXPECT_EQ(Required(loaded.Value<std::string>()), "text");
    // When the type name is not known the content is not lost; it can still be had as plain JSON.
    ReadJsonText(R"({"json": "[1]", "type": "Unknown"})", loaded);
    EXPECT_EQ(Required(loaded.Value<Json>()).dump(), "[1]");
}

} // namespace
} // namespace yard
