/*
 * Loads the game's real content and checks that it holds together: assets load, catalogue entries
 * agree with their templates, hints match what items can do, and each item can be spawned, used
 * and cleared. Every test first plays a script that boots the game, since the configurations and
 * templates are read from the running game. Most checks walk the catalogue tab by tab and trace
 * the item's id, so a failure names its item. The item test at the end is run once for each listed
 * item type.
 */
#include <gmock/gmock.h>

#include "bodies/liquids/Liquid.h"
#include "bodies/liquids/SyringeBehaviour.h"
#include "catalogue/MenuItemsConfig.h"
#include "devices/activation/ActivationEmmiter.h"
#include "devices/weapons/Firearm.h"
#include "devices/weapons/Flamethrower.h"
#include "devices/weapons/ProjectileEmmiter.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "playtest/GameCommands.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/MapsConfig.h"
#include "support/game/GameTest.h"
#include "world/behaviours/Markers.h"

namespace yard {

namespace {

using ContentTest = GameTest;

// Loads every asset of type T in a folder. An empty folder is a failure, because the loop would
// otherwise pass without having loaded anything.
template <class T>
void ExpectAllLoad(std::string_view folder) {
    const std::vector<std::string> paths = Resources::List(TypeOf<T>(), folder);
    EXPECT_FALSE(paths.empty()) << folder;
    for (const std::string& path : paths) EXPECT_NO_THROW(Resources::Load<T>(path)) << path;
}

// Loading a template also loads every sprite, clip and material that it names.
TEST_F(ContentTest, EveryAssetLoads) {
    Play("boot veteran");
    for (const std::string& path : Resources::List("Prefabs", ".json")) {
        // Caught for each path, so one broken template is reported with its own message and the
        // rest are still tried.
        try {
            Resources::LoadTemplate(path);
        } catch (const DataError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    for (const std::string& path : Resources::List("Sprites", ".svg"))
        EXPECT_NO_THROW(Resources::Load<Sprite>(path)) << path;
    ExpectAllLoad<Material>("Materials");
    ExpectAllLoad<AudioClip>("Audio");
}

TEST_F(ContentTest, TheCatalogueIsConsistent) {
    Play("boot veteran");
    const MenuItemsConfig& catalogue = Get<ConfigsStorage>().GetMenuItemsConfig();
    // Both sets span all the tabs, so an id or template name may not return in another tab either.
    std::set<std::string> ids, templateNames;
    for (const ItemsGroupData& tab : catalogue.tabs) {
        // The favourites tab is not held to these rules: it needs no free first item, and its
        // entries are not counted as duplicates.
        if (tab.itemType == ItemType::Favorite) continue;
        EXPECT_EQ(tab.items.at(0)->itemRarity, ItemRarityType::Free) << "a new player has something in every tab";
        for (const auto& item : tab.items) {
            SCOPED_TRACE(item->id);
            EXPECT_TRUE(ids.insert(item->id).second && templateNames.insert(item->objectTemplate->Name()).second);
            EXPECT_TRUE(item->icon && !item->description.empty() && !item->hint.empty());
            // Works in both directions: a consumable needs its data, and data for an item not
            // marked consumable fails too.
            EXPECT_EQ(item->isConsumable, catalogue.GetConsumableData(item->id) != nullptr);
            // The tutorial and the death reward know a spawned object by its baked id.
            if (const auto* provider = item->objectTemplate->GetComponent<ItemIdProvider>()) {
                EXPECT_EQ(provider->ItemId(), item->id);
            }

            const auto priced = [&](PriceType type) {
                return std::ranges::count(item->prices, type, &ItemData::PriceData::priceType);
            };
            // An item that can be had for an advert must also be offered for tickets, and the
            // reverse. None of either passes; one advert price without a ticket price fails.
            EXPECT_EQ(priced(PriceType::Ad), priced(PriceType::Tickets));
            const bool isGiven =
                item->itemRarity == ItemRarityType::Free || item->itemRarity == ItemRarityType::Premium;
            // Free and premium items must have no price, and any other rarity must have at least
            // one.
            EXPECT_EQ(item->prices.empty(), isGiven);
        }
    }
}

// True if at least one of the listed component types is found; the search stops at the first hit.
template <class... Components>
bool HasAny(const SceneObject& item) {
    return ((item.GetComponentInChildren<Components>(true) != nullptr) || ...);
}

// A hint names a gesture that the item answers: a double tap reaches only an item that activates, a spread of the
// fingers fires only a gun, and a single tap only picks an item, so it switches nothing on.
TEST_F(ContentTest, EveryHintNamesAGestureThatWorks) {
    Play("boot veteran");
    for (const ItemsGroupData& tab : Get<ConfigsStorage>().GetMenuItemsConfig().tabs) {
        for (const auto& item : tab.items) {
            SCOPED_TRACE(item->id);
            const std::string& hint = item->hint;
            const SceneObject& made = *item->objectTemplate;
            // The checks run from hint to item: a hint that names a gesture needs the component,
            // but an item with the component may leave the gesture out of its hint.
            if (hint.find("Double-tap") != std::string::npos) {
                EXPECT_TRUE(HasAny<ActivationEmmiter>(made)) << hint;
                EXPECT_NE(hint.find("double-click"), std::string::npos) << "and says what a mouse does: " << hint;
            }
            // The closing bold tag is part of the searched text, so rewording the hint or moving
            // the tag turns this check off without a failure.
            if (hint.find("second finger</b> away") != std::string::npos) {
                // The extra parentheses keep the macro from splitting its argument at the commas
                // of the template list.
                EXPECT_TRUE((HasAny<Firearm, Flamethrower, ProjectileEmmiter>(made))) << hint;
            }
            if (hint.find("needle") != std::string::npos) {
                EXPECT_TRUE(HasAny<SyringeBehaviour>(made)) << hint;
            }
            EXPECT_EQ(hint.find("Tap it to"), std::string::npos) << hint;
        }
    }
}

// Each syringe is drawn in its own liquid's colour, so that the four lying in the yard tell apart.
TEST_F(ContentTest, EachSyringeShowsItsLiquid) {
    Play("boot veteran");
    std::set<std::string> colours;
    for (const ItemsGroupData& tab : Get<ConfigsStorage>().GetMenuItemsConfig().tabs) {
        if (tab.itemType != ItemType::Vaccine) continue;
        for (const auto& item : tab.items) {
            SCOPED_TRACE(item->id);
            const SceneObject& made = *item->objectTemplate;
            // Looked up on the template's root, so the syringe and its renderer both have to sit
            // there.
            const auto* syringe = made.GetComponent<SyringeBehaviour>();
            const auto* sprite = made.GetComponent<SpriteRenderer>();
            ASSERT_TRUE(syringe && sprite && sprite->sprite);
            std::string colour = "#" + Required(Liquid::GetLiquid(syringe->liquid)).color.ToHex();
            // The file is searched as plain text, so the case must match: #A0FF10 becomes #a0ff10.
            // The drawing has to write its colour in this form.
            std::ranges::transform(colour, colour.begin(), [](unsigned char c) { return std::tolower(c); });
            const auto file = Resources::Locate(sprite->sprite->ResourcePath() + ".svg");
            ASSERT_TRUE(file);
            EXPECT_THAT(files::Read(*file), testing::HasSubstr(colour));
            colours.insert(colour);
        }
    }
    // The set drops repeats, so two syringes sharing a colour give 3. Adding a syringe means
    // changing this number.
    EXPECT_EQ(colours.size(), 4u) << "four syringes, four liquids";
}

TEST_F(ContentTest, ABuddyCanBeDroppedOnEveryMap) {
    Play("boot veteran");
    for (const auto& offer : Get<ConfigsStorage>().GetMapsConfig().mapOffers) {
        SCOPED_TRACE(offer.mapName);
        // The name is quoted within the script so that one with spaces stays a single argument.
        // The eight seconds give the buddy time to fall and settle.
        Play("map \"" + offer.mapName + "\"\n frames 2\n spawn Character/Buddy 0 1.2\n wait 8");
    }
}

class ItemsTest : public GameTest, public ::testing::WithParamInterface<ItemType> {
protected:
    // Expects an object standing near the origin on a floor at height 0: nearly still, not thrown
    // far away, and sunk in by no more than 0.06.
    static void ExpectAtRestOnTheFloor(const SceneObject& object) {
        constexpr float kSlowEnough = 0.25f, kDeepest = -0.06f, kFarthest = 4;
        for (const Rigidbody* body : object.GetComponentsInChildren<Rigidbody>()) {
            EXPECT_LT(Length(body->Velocity()), kSlowEnough) << body->ObjectName();
            EXPECT_LT(Length(body->GetTransform().Position()), kFarthest) << body->ObjectName();
        }
        for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
            // Triggers and disabled colliders do not rest on anything, so they may reach below the
            // floor.
            if (collider->IsTrigger() || !collider->Enabled()) continue;
            EXPECT_GT(collider->WorldBounds().Min().y, kDeepest) << collider->ObjectName();
        }
    }
};

// Takes each item of one type through its whole life, facing both ways: placed just above the
// floor, left to settle, used, and cleared.
TEST_P(ItemsTest, SettleCanBeUsedAndLeaveWithoutAnError) {
    Play("boot veteran");
    for (const ItemData* item : CatalogueItems()) {
        if (item->itemType != GetParam()) continue;
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(item->id + (mirrored ? " mirrored" : ""));
            // Spawned high up so that its size can be measured clear of the floor before it is
            // moved down.
            const Ref<SceneObject> object = SpawnItem(*item, {0, 10}, mirrored);
            float lowest = kInfinity;
            for (const Collider* collider : object->GetComponentsInChildren<Collider>())
                lowest = std::min(lowest, collider->WorldBounds().Min().y);
            // Puts the lowest point 0.1 above the floor whatever the item's shape: with a lowest
            // point of 9.4 the object moves by -9.3.
            object->GetTransform().Translate({0, 0.1f - lowest});

            Play("wait 4");
            // The reference turns false once the object is destroyed, so this has to stop the test
            // before the object is used below.
            ASSERT_TRUE(object && object->ActiveSelf()) << "it broke by itself";
            ExpectAtRestOnTheFloor(*object);
            UseItem(*object);
            Play("wait 1.5\n clear\n wait 0.3");
            // Either being destroyed or being switched off counts as gone.
            EXPECT_FALSE(object && object->ActiveSelf());
        }
    }
}

// A new item type has to be added here, or its items are left out of this test without notice. The
// type's name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Tabs, ItemsTest,
                         ::testing::Values(ItemType::Character, ItemType::ColdWeapon, ItemType::LightWeapon,
                                           ItemType::HeavyWeapon, ItemType::Explosive, ItemType::Mechanism,
                                           ItemType::SimpleObject, ItemType::Vaccine),
                         [](const auto& tab) { return EnumName(tab.param); });

} // namespace

} // namespace yard
