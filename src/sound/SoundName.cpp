/*
 * Ties SoundName values to the stored names of sound events through one array, indexed by the
 * value. Describe walks the whole array to give reflection a member name, the value and the stored
 * key, while SoundEventKey reads a single entry for a caller that has a value. An entry's position
 * is therefore its meaning: adding or removing one in the middle shifts the names of all values
 * after it. A blank entry keeps a place without naming an event, so that the entries behind it
 * stay where they are.
 */
#include "sound/SoundName.h"

#include <cctype>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace {

/// By value. The spelling is irregular on purpose, down to one trailing blank: these are the events' stored names.
constexpr std::string_view kKeys[] = {
    // clang-format off
    "", "Angel", "atomic_bomb2", "Banana_cigar", "big_cl_bomb", "Bomb_drop", "Bomb_throw", "button_mine_fire_2", "C4",
    "C4_mounting", "C4_Timer", "Classic_bomb_fitil", "drum_benzin_drop", "drum_gas_drop", "fire_loop", "fire_start",
    "Fuel_tank", "grenade_click", "grenade_drop", "Holy_grenade_exp", "jump_jack1", "jump_jack2", "jump_jack3",
    "Landmine_activation", "Landmine_explosion", "matreshka_sound", "Megabomd_open", "Molotov", "Molotov_throw",
    "monkey_bomb", "Monkey_bomb_idle", "Monkey_cymbal", "monkey_ouuu", "Nuclear_bomb_Launch", "Raketa_Explosives",
    "Raketa_Explosives2", "Raketa_Explosives3", "Raketa_Explosives4", "Raketa_Start", "rpg7_reload", "Semtex_mounting",
    "Setup_mine", "short_circuit", "small_cl_bombs", "small_cl_bomb_click", "Small_rocket", "smoke_MGLMK1",
    "sm_bomb_drop", "sm_bomb_smoke", "stinky_bomb", "Stinky_bomb_fuse", "TargetPi", "tnt_drop", "Tnt_explosion",
    "Tnt_switch", "TNT_throw", "tomahawk_explosion", "tomahawk_fly", "tomahawk_start", "weight_drop", "Wire_cut",
    "Baguette_break", "Baguette_drop", "Baguette_hit", "balloon_appear", "balloon_appear_1", "balloon_appear_2",
    "balloon_pop", "Bottle_drop", "Bottle_hit", "buddy_tear", "cocos_drop", "cocos_smash", "Egg", "Farting",
    "Farting_1", "Farting_2", "Farting_3", "fizz_fly", "fizz_fly_stop", "glue_solid", "Milk_bottle", "pie_drop",
    "pie_drop_1", "pie_drop_2", "pie_drop_3", "pie_drop_4", "pie_hit", "pie_hit_1", "pie_hit_2", "pie_hit_3",
    "pie_hit_4", "pneumatic_shot", "pneumatic_shot_1", "pneumatic_shot_2", "Popcorn_crunch", "popcorn_drop",
    "potato_drop", "potato_drop_1", "potato_drop_2", "potato_hit", "potato_hit_1", "potato_hit_2", "screw_top",
    "tomato_drop", "tomato_hit", "wm_drop", "wm_smash", "AK47", "Beretta", "Blunderbuss_cannon", "bullet_impact",
    "Bushmaster", "Coonan", "Flamethrower_loop", "Flamethrower_start", "Flamethrower_stop", "gg_shot", "M16", "Magnum",
    "minigun_fire", "minigun_loop", "minigun_reload", "musket_reload_1", "sawed_shot", "sentry_shell", "SPAS12",
    "SPAS12_relode", "StartGuns", "Stoner96", "Thompson", "UZI", "Kick1", "Kick2", "Kick3", "Kick4", "Kick5", "Kick6",
    "Kick7", "Kick8", "Boil_loop", "Boil_start", "Boil_stop", "bubbles_start", "bubbles_stop", "Firehose_loop",
    "Firehose_start", "Firehose_stop", "Freeze_body", "Freeze_head", "Freeze_left_hand", "Freeze_left_leg",
    "freeze_loop", "freeze_loop_stop", "Freeze_right_hand", "Freeze_right_leg", "ice_break", "Nitrogen_pour",
    "Nitrogen_start", "Nitrogen_stop", "Pouring", "Shampoo_bubbles_loop", "Shampoo_loop", "shampoo_start",
    "Shampoo_stop", "Shower_appear", "shower_disappear", "Trashcan", "Trashcan_1", "Trash_pour", "Trash_pour_start",
    "Trash_pour_stop", "valve_turn_1", "valve_turn_2", "Watering", "Watering_start", "Watering_stop", "Water_gun_loop",
    "Water_gun_start", "Water_gun_stop", "Balalaika_drop", "Balalaika_griff_drop", "Balalaika_griff_hit",
    "Balalaika_hit", "Balalaika_smash", "El_guit_crunch", "El_guit_drop", "El_guit_griff_drop", "El_guit_hit",
    "El_guit_smash", "Babybox", "Baby_Cube_appear", "Baby_Cube_drop", "Baby_Cube_drop_1", "Baby_Cube_drop_2",
    "Baby_Cube_drop_3", "Baby_Cube_drop_4", "Baby_Cube_drop_5", "Baby_Cube_drop_6", "Ball_hit_char", "Ball_hit_char_1",
    "Ball_hit_char_2", "Ball_hit_char_3", "Ball_hit_char_4", "Ball_hit_char_5", "Bottle", "Bottle_1", "Candy_1",
    "Candy_2", "Food_1", "Glass_crash", "Glass_drop", "Glass_drop_1", "Glass_drop_2", "Glass_drop_3", "Glass_drop_4",
    "Glass_drop_5", "Glass_drop_6", "Glass_hit_char", "Glass_hit_char_1", "Glass_hit_char_2", "Glass_hit_char_3",
    "Glass_hit_char_4", "Glass_hit_char_5", "Gnome_break", "Gnome_break_1", "Gnome_break_2", "Gnome_drop",
    "Gnome_drop_1", "Gnome_drop_2", "handTaser", "jaws_clanc", "jaws_eat", "potato_1", "potato_2", "Rubberball",
    "Rubberball_1", "Rubberball_2", "Rubberball_3", "Rubberball_4", "Rubberball_5", "Skalka_drop", "Skalka_hit",
    "Spines_appear", "Spoon_hit", "Spray", "Spray_start", "Spray_stop", "Thorn", "Thorn_1", "Thorn_2", "tickling",
    "Arbalet", "archnew", "Asteroid_drop", "Autobuzz_saw_stop", "Axe_fall", "Axe_hit", "Backsword_drop",
    "Backsword_hit", "Backsword_stick_in_wall", "ball_knife_hit", "ball_knife_hit_char", "ball_knife_hit_wall",
    "ball_knife_throw", "Bate_drop", "Bate_hit", "boomerang_end", "boomerang_fly", "boomerang_hit",
    "Buzzsaw_auto_switch", "Buzz_saw_cut", "Buzz_saw_run", "Buzz_saw_start", "buzz_saw_stop", "Chainsaw_start",
    "Chaisaw_cut", "Chaisaw_cut_char", "Chaisaw_run", "Excalibur_pulling", "Excalibur_stone_disappear",
    "harpoon_hit_char", "harpoon_hit_wall", "harpoon_throw", "Heroshield_end", "heroshield_fly", "heroshield_hit",
    "Japanese_sword_down", "Japanese_sword_kick", "Mace_drop", "Mace_Kick", "mace_whoosh", "Machete1", "Machete2",
    "maigc_pollen", "Nunchaku_hit", "Nunchaku_swish", "pillow_hit", "Stick_hit", "Sureken", "Sword_Down", "Sword_Kick",
    "sword_whoosh", "thunder_tomb", "trap_01", "trap_clip", "trap_empty", "Taser_electrocute", "Throw", "Throw_1",
    "Throw_2", "Throw_3", "Throw_4", "Throw_5", "click_dialogue", "m3_lose_popup_cloud_appear", "ui_button_play_tap",
    "ui_button_spendHard_tap", "ui_button_tapOff", "ui_button_tapOn", "ui_compete_finals_star_crystal_trail",
    "ui_compet_event_gift_idle_jump", "ui_compet_event_gift_jingle", "ui_compet_event_gift_open",
    "ui_compet_event_prize_jingle", "ui_dialog_next_button_tap", "ui_dialog_npc_appear", "ui_dialog_skip_button_tap",
    "ui_dialog_text_appear", "ui_finishRoom_button_tap", "ui_fireworks", "ui_furniture_zoom_in",
    "ui_furniture_zoom_out", "ui_itemSelect_choose_cancel", "ui_itemSelect_choose_select",
    "ui_itemSelect_choose_softSpend", "ui_itemSelect_choose_softSpendFail", "ui_itemSelect_choose_tap",
    "ui_itemSelect_holdBar_longTap", "ui_itemSelect_icon_tap", "UI_journal_close", "UI_journal_new_room_reveal",
    "UI_journal_open", "UI_journal_room_complete", "UI_journal_tap", "UI_journal_tap_picture", "UI_journal_transition",
    "UI_journal_turn_page", "ui_lives_button_tapOff", "ui_lives_button_tapOn", "ui_lose_streak_confirm",
    "ui_lose_streak_popup", "ui_lvlStart_button_busterSelect_tap", "ui_lvlStart_button_busterSelect_tapOFF",
    "ui_lvlStart_button_busterSelect_tapOn", "ui_lvlStart_button_tapOff", "UI_mainhub_autoscroll",
    "UI_mainhub_chapter_checkmark", "UI_mainhub_chapter_tab_switch", "UI_mainhub_click_locked ",
    "UI_mainhub_event_click", "UI_mainhub_home_click", "UI_mainhub_next_room_unlock", "ui_mainhub_page_flip_end",
    "ui_mainhub_page_flip_start", "UI_mainhub_room_checkmark", "UI_mainhub_room_slide", "UI_mainhub_scroll_stop",
    "ui_popUp_close", "ui_popUp_open", "ui_presents_trail", "ui_settings_button_click", "ui_settings_button_tapOff",
    "ui_settings_button_tapOn", "ui_settings_checkBox_off", "ui_settings_checkBox_on", "ui_shop_button_tapFull",
    "ui_shop_button_tapOff", "ui_shop_button_tapOn", "ui_small_popup_appear", "ui_spend_tap", "ui_spend_tapFail",
    "ui_spend_tapSuccess", "ui_spring_offer_popup_jingle", "ui_summer_offer_popup_jingle", "ui_turns_button_hardSpend",
    "ui_turns_button_tapOff", "ui_winScreen_cashFlow", "ui_winScreen_jingle", "ui_winScreen_money_fall",
    "ui_winScreen_tap", "ui_winter_offer_fireworks", "ui_winter_offer_idle_jump", "ui_winter_offer_popup_jingle",
    "collision_body1", "collision_body2", "collision_body3", "collision_body_blood1", "collision_body_blood2",
    "collision_body_blood3", "collision_metal_barrel1", "collision_metal_barrel2", "collision_metal_barrel3",
    "collision_metal_big1", "collision_metal_big2", "collision_metal_big3", "collision_metal_small1",
    "collision_metal_small2", "collision_metal_small3", "collision_rubber1", "collision_rubber2", "collision_rubber3",
    "collision_stone_big1", "collision_stone_big2", "collision_stone_big3", "collision_stone_small1",
    "collision_stone_small2", "collision_stone_small3", "collision_wood_big1", "collision_wood_big2",
    "collision_wood_big3", "collision_wood_small1", "collision_wood_small2", "collision_wood_small3",
    "weapon_swoosh_blade_fast1", "weapon_swoosh_blade_fast2", "weapon_swoosh_blade_fast3", "weapon_swoosh_blade_heavy1",
    "weapon_swoosh_blade_heavy2", "weapon_swoosh_blade_heavy3", "weapon_swoosh_fast1", "weapon_swoosh_fast2",
    "weapon_swoosh_fast3", "weapon_swoosh_hard1", "weapon_swoosh_hard2", "weapon_swoosh_hard3", "weapon_swoosh_heavy1",
    "weapon_swoosh_heavy2", "weapon_swoosh_heavy3", "weapon_swoosh_light1", "weapon_swoosh_light2",
    "weapon_swoosh_light3", "ambient_sound_loop", "ui_big_panel_appear", "ui_click_big_lock", "ui_click_button_back",
    "ui_click_button_play", "ui_click_button_shop", "ui_click_buy_hard", "ui_click_on_map", "ui_click_option_button",
    "ui_click_select_weapon", "ui_click_small_lock", "ui_click_undo", "ui_dots_appear", "ui_dots_unfold",
    "ui_flip_direction", "ui_panel_hide", "ui_panel_show", "ui_place_pin", "ui_starting_logo", "ui_tools_panel_appear",
    "ui_tools_panel_disappear", "ui_trash_clear", "ui_trash_panel_appear", "bomb_gasoline_explode", "",
    "body_bleeding_start", "bomb_grenade_explode", "body_hit_blood1", "body_hit_blood2", "body_hit_blood3",
    "bomb_trip_mine_explode", "cold_bat_hit", "cold_broadsword_hit", "cold_chainsaw_hit_loop",
    "cold_chainsaw_idle_loop", "cold_curved_dagger_hit", "cold_knife_hit", "cold_polearm_hit", "cold_red_bat_hit",
    "cold_scythe_hit", "cold_spikesword_hit", "cold_sword_purple_hit", "cold_thorhammer_hit", "drop_body",
    "drop_item_accum", "drop_item_bat", "drop_item_chainsaw", "drop_item_gasoline", "drop_item_grenade",
    "drop_item_jet", "drop_item_knife", "drop_item_mine", "drop_item_polearm", "drop_item_rifle", "drop_item_scythe",
    "drop_item_sword", "drop_weapon_handgun", "electrocute_loop", "tools_girder_stretch_loop",
    "tools_rope_stretch_loop", "turbine_jet_loop", "ambient2_sound_loop", "ambient3_sound_loop", "weapon_hit_body1",
    "weapon_hit_body2", "weapon_hit_body3", "weapon_hit_metal1", "weapon_hit_metal2", "weapon_hit_metal3",
    "weapon_hit_stone1", "weapon_hit_stone2", "weapon_hit_stone3", "weapon_hit_wood1", "weapon_hit_wood2",
    "weapon_hit_wood3", "drop_item_thor_hammer", "flashlight_switch", "wheel_spinning_loop",
    // clang-format on
};
// Checks at compile time that array and enum are still in step at the last key. If one earlier key
// is dropped, this index lies past the end and the build stops; if one too many is inserted, the
// index holds "flashlight_switch" and the comparison fails. Two keys that trade places keep the
// length and pass unnoticed, as does a key appended behind this one. When the enum grows at its
// end, move this check to the new last value.
static_assert(kKeys[static_cast<int>(SoundName::WheelSpinningLoop)] == "wheel_spinning_loop");

/// "ui_popUp_close" is UiPopUpClose.
std::string MemberName(std::string_view key) {
    // Builds the name in one pass over the key. The result cannot be turned back into the key,
    // since breaks and the case of first letters are lost: "trap_01" gives Trap01, and so would
    // "Trap01". That is why Describe passes the stored key along with it.
    std::string name;
    // True at the start, so that the first letter is raised as well: "handTaser" gives HandTaser.
    bool startsPiece = true;
    for (const char letter : key) {
        // A blank counts as a break like the underscore. The key "UI_mainhub_click_locked " thus
        // gives UIMainhubClickLocked, without its trailing blank, while the stored key keeps it.
        const bool isBreak = letter == '_' || letter == ' ';
        // Only the first letter of a piece is changed, and the rest keeps its case, so "UI" stays
        // UI while "ui" becomes Ui. A digit passes through toupper unchanged: "balloon_appear_1"
        // gives BalloonAppear1. The keys are plain ASCII; a char with a negative value would be
        // undefined for toupper, so a key with other letters would need a cast to unsigned char
        // first.
        if (!isBreak) name += startsPiece ? static_cast<char>(std::toupper(letter)) : letter;
        // Set after the letter is handled, so it speaks about the next one. Breaks in a row or at
        // the end add nothing to the name.
        startsPiece = isBreak;
    }
    return name;
}

} // namespace

void Describe(EnumBuilder<SoundName>& type) {
    // Named by hand, because the first key is blank and the loop below passes over blank keys.
    type.Names({"None"});
    // The counter serves as both array index and enum value. std::ssize is signed, so comparing it
    // with an int does not mix signs.
    for (int value = 0; value < std::ssize(kKeys); ++value) {
        const std::string_view key = kKeys[value];
        // Value 2, for example, is registered as AtomicBomb2 with the stored key "atomic_bomb2". A
        // blank key is skipped but still uses up its value: the one behind "bomb_gasoline_explode"
        // leaves a gap, and "body_bleeding_start" keeps its own number. Closing that gap would
        // renumber every later sound.
        if (!key.empty()) type.Values({{MemberName(key), static_cast<SoundName>(value), key}});
    }
}

std::string_view SoundEventKey(SoundName name) {
    // The unsigned cast lets one comparison cover both ends of the range: a value of -1 turns into
    // a huge number and fails the test just like one beyond the last key.
    const auto value = static_cast<std::size_t>(name);
    // A value outside the array gives an empty view instead of reading past the end, so callers
    // cannot tell it from a blank entry. PickConfig uses the result as its lookup key and logs an
    // error if no event has that name. The views refer to string literals, so a caller may keep
    // one for as long as the program runs.
    return value < std::size(kKeys) ? kKeys[value] : std::string_view();
}

} // namespace yard
