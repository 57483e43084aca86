"""Which recipe makes which sound.

EVENTS has one entry for every key of SoundName, CLIPS the clips that templates name directly. The random generator
is seeded by the name, so names that share a row are variations of one sound.
"""
from collections import namedtuple

import loops
from blasts import (air_shot, explosion, falling_whistle, frost, ignite, reload, ricochet, rocket, shot, sizzle, thunder,
                    underwater_explosion, volley, zap)
from dsp import mix, peak
from impacts import (boing, clicks, crunch, distant, drip, drop, guitar, knock, pop, shatter, slash, spatter, splash,
                     splat, squelch, squirt, stab, strike, swoosh, tear, twang)
from loops import (boil, clockwork, creak, cutting, electricity, engine, fire, gunfire, hiss, jet, motor, rotor, spell,
                   start, stop, stream)
from tones import (beeps, bird, choir, coins, deny, jingle, music, panel, paper, ping, robot, sparkle, squeak, tap)

# A kind is a loudness in dB and, for events, the name of a template in assets/Sounds/Templates.
Kind = namedtuple("Kind", "template decibels loops")
EFFECT = Kind("Effect", -17, False)
BLAST = Kind("Blast", -13, False)
SHOT = Kind("Shot", -13, False)
COLLISION = Kind("Collision", -18, False)
LOOP = Kind("DeviceLoop", -19, True)
INTERFACE = Kind("Interface", -19, False)
MUSIC = Kind("Music", -19, True)

Entry = namedtuple("Entry", "name kind recipe args")


def entries(kind, *rows):
    """A row is (names, recipe, arguments...). Names are separated by commas; "a{1-3}" stands for a1, a2, a3."""
    return [Entry(name, kind, recipe, args) for names, recipe, *args in rows for name in expand(names)]


def expand(names):
    for name in names.split(","):
        stem, _, span = name.lstrip().partition("{")
        if span:
            first, last = span.rstrip("}").split("-")
            yield from (f"{stem}{n}" for n in range(int(first), int(last) + 1))
        else:
            yield stem


def layered(rng, *parts):
    """A part is (start time, level, recipe, arguments...)."""
    return mix(*[(time, level * peak(recipe(rng, *args))) for time, level, recipe, *args in parts])


EXPLOSIVES = entries(
    BLAST,
    ("atomic_bomb2", explosion, 3.0, 0.6, 1.5),
    ("big_cl_bomb, tomahawk_explosion, Asteroid_drop", explosion, 1.8),
    ("C4, Tnt_explosion, Raketa_Explosives, Raketa_Explosives{2-4}, monkey_bomb", explosion, 1.2),
    ("bomb_grenade_explode, button_mine_fire_2", explosion, 0.9, 1.5),
    ("bomb_trip_mine_explode, Landmine_explosion", explosion, 0.7, 2.5),
    ("bomb_gasoline_explode, Fuel_tank", explosion, 1.4, 0.5, 2.5),
    ("Banana_cigar", explosion, 0.35),
    ("small_cl_bombs, ui_fireworks, ui_winter_offer_fireworks", volley, 4, 0.17, explosion, 0.3, 3),
    ("Holy_grenade_exp", layered, (0, 0.4, choir), (0.3, 1, explosion, 1.3)),
    ("Molotov", layered, (0, 1, shatter, "glass"), (0.08, 0.9, ignite, 1.3)),
    ("Raketa_Start, tomahawk_start", rocket),
    ("Small_rocket", rocket, 0.6),
    ("Nuclear_bomb_Launch", rocket, 2.8),
    ("thunder_tomb", thunder),
) + entries(
    EFFECT,
    ("Angel", choir),
    ("Bomb_drop", falling_whistle),
    ("Bomb_throw, TNT_throw, Throw, Throw_{1-5}, ball_knife_throw, harpoon_throw", swoosh, 0.28, 800),
    ("Molotov_throw", layered, (0, 1, swoosh, 0.35, 700), (0, 0.6, ignite, 0.5)),
    ("C4_mounting, Semtex_mounting, Setup_mine", layered, (0, 1, knock, "rubber"), (0.12, 0.4, beeps, (1900,))),
    ("C4_Timer", beeps, (2100,) * 4, 0.05, 0.25),
    ("TargetPi", beeps, (1700, 1700, 2270)),
    ("Landmine_activation", layered, (0, 1, clicks), (0.1, 0.5, beeps, (1800, 2400), 0.05, 0.07)),
    ("Classic_bomb_fitil, Stinky_bomb_fuse", spell, 1.5, hiss, 5500, 1.0),
    ("grenade_click, small_cl_bomb_click, Tnt_switch, Buzzsaw_auto_switch", clicks),
    ("fire_start", ignite),
    ("jump_jack{1-3}, Babybox", boing),
    ("matreshka_sound", layered, (0, 1, pop, 420), (0.05, 0.7, knock, "wood", 0.5)),
    ("Megabomd_open", layered, (0, 1, clicks, 3, 0.1, 1.2), (0.2, 0.5, spell, 0.7, hiss)),
    ("Monkey_cymbal", volley, 3, 0.2, strike, "blade", 0.8),
    ("monkey_ouuu", squeak, (350, 620, 700, 400), 0.6),
    ("short_circuit, handTaser, Taser_electrocute", zap, 0.6),
    ("smoke_MGLMK1", air_shot, 1.8),
    ("sm_bomb_smoke, stinky_bomb", layered, (0, 1, pop, 250), (0.03, 0.5, spell, 1.4, hiss, 2800)),
    ("Wire_cut", layered, (0, 1, clicks, 2, 0.02, 0.25), (0.02, 0.5, twang, 500, 0.05)),
) + entries(
    LOOP,
    ("fire_loop", fire, 0.2),
    ("Monkey_bomb_idle", clockwork),
    ("tomahawk_fly", fire, 1.4),
)

GUNS = entries(
    SHOT,
    ("Beretta", shot, 0.65, 1.0, 0.09),
    ("Coonan", shot, 0.9, 1.2),
    ("Magnum", shot, 1.5, 1.2, 0.2),
    ("UZI", shot, 0.45, 0.8, 0.06),
    ("Thompson", shot, 0.8, 0.4, 0.07),
    ("AK47", shot, 1.1, 1.0, 0.11),
    ("M16", shot, 0.8, 1.8, 0.11),
    ("Bushmaster", shot, 1.4, 2.2, 0.26),
    ("Stoner96", shot, 1.3, 0.9, 0.09),
    ("minigun_fire, sentry_shell", shot, 0.55, 1.3, 0.05),
    ("SPAS12", layered, (0, 1, shot, 1.9, 0.7, 0.17), (0.35, 0.25, reload)),
    ("sawed_shot", shot, 2.3, 0.6, 0.2),
    ("Blunderbuss_cannon", shot, 3.4, 0.3, 0.3),
    ("gg_shot", layered, (0, 1, shot, 1.2), (0, 0.6, zap)),
) + entries(
    EFFECT,
    ("bullet_impact", ricochet),
    ("rpg7_reload, minigun_reload, musket_reload_1", reload, 1.0),
    ("SPAS12_relode, StartGuns", reload),
    ("pneumatic_shot, pneumatic_shot_{1-2}", air_shot),
    ("Flamethrower_start", ignite, 0.5),
    ("Flamethrower_stop", stop, fire, 1.0),
    ("Arbalet", layered, (0, 1, twang, 130), (0, 0.7, clicks, 1)),
    ("archnew", twang, 110, 0.12),
) + entries(
    LOOP,
    ("Flamethrower_loop", fire, 1.0),
    ("minigun_loop", gunfire),
)

LIQUIDS = entries(
    LOOP,
    ("Boil_loop", boil),
    ("Firehose_loop", stream, 800, 2.5),
    ("freeze_loop", hiss, 6500, 0.6),
    ("Nitrogen_pour", hiss, 3200, 0.4),
    ("Pouring", stream, 800, 0.15),
    ("Shampoo_bubbles_loop", boil, 1400, 30),
    ("Shampoo_loop", stream, 500, 0.1),
    ("Trash_pour", creak, "machine", 16),
    ("Watering", stream, 1800, 1.0),
    ("Water_gun_loop", stream, 1400, 1.8),
    ("Spray", hiss, 3800),
    ("fizz_fly", hiss, 5200, 0.9),
) + entries(
    EFFECT,
    ("Boil_start, shampoo_start", start, boil),
    ("Boil_stop, Shampoo_stop", stop, boil),
    ("bubbles_start", start, boil, 1200),
    ("bubbles_stop", stop, boil, 1200),
    ("Firehose_start, Watering_start, Water_gun_start, Shower_appear", start, stream, 1200, 1.5),
    ("Firehose_stop, Watering_stop, Water_gun_stop, shower_disappear", stop, stream, 1200, 1.5),
    ("Nitrogen_start, Spray_start", start, hiss),
    ("Nitrogen_stop, Spray_stop, freeze_loop_stop, fizz_fly_stop", stop, hiss),
    ("Trash_pour_start", start, creak, "machine", 16),
    ("Trash_pour_stop", stop, creak, "machine", 16),
    ("Freeze_body, Freeze_head, Freeze_left_hand, Freeze_left_leg, Freeze_right_hand, Freeze_right_leg", frost),
    ("ice_break", shatter, "ice"),
    ("valve_turn_{1-2}", squeak, (900, 1300, 1100), 0.35, 0.08),
    ("glue_solid", squelch, 2.0),
)

FOOD_AND_TOYS = entries(
    EFFECT,
    ("Baguette_break", layered, (0, 1, crunch, 1.6), (0, 0.9, shatter, "wood", 1.2)),
    ("Popcorn_crunch, jaws_eat, Food_1", crunch, 1.4),
    ("balloon_appear, balloon_appear_{1-2}", squeak, (400, 600, 1100), 0.35, 0.06),
    ("balloon_pop", shot, 0.3, 1.5, 0.04),
    ("cocos_smash, wm_smash", layered, (0, 1, crunch), (0.01, 1, splat, 1.8)),
    ("Egg", layered, (0, 0.7, crunch, 0.4), (0.02, 1, squelch, 0.7)),
    ("Farting, Farting_{1-3}", squeak, (95, 75, 85, 55), 0.5, 0.3),
    ("Milk_bottle", layered, (0, 1, shatter, "glass", 1.3), (0.03, 0.7, splash, 0.6)),
    ("pie_hit, pie_hit_{1-4}, tomato_hit", splat),
    ("screw_top", clicks, 6, 0.035, 0.3, "plastic"),
    ("Balalaika_hit, Balalaika_griff_hit", guitar, strike, 330),
    ("Balalaika_smash", guitar, shatter, 330),
    ("El_guit_hit", guitar, strike, 82, 8),
    ("El_guit_smash, El_guit_crunch", guitar, shatter, 82, 12),
    ("Baby_Cube_appear", pop),
    ("Glass_crash", shatter, "glass"),
    ("Gnome_break, Gnome_break_{1-2}", shatter, "ceramic"),
    ("jaws_clanc", clicks, 2, 0.1, 0.7, "ceramic"),
    ("Spines_appear", layered, (0, 0.6, swoosh, 0.15, 2500, 1), (0.08, 1, knock, "blade", 0.7)),
    ("Thorn, Thorn_{1-2}", slash, 0.35),
    ("tickling", volley, 5, 0.11, squeak, (700, 950, 650), 0.08),
    ("maigc_pollen", sparkle),
) + entries(
    COLLISION,
    ("Baguette_drop, Baguette_hit, popcorn_drop, pillow_hit", knock, "cloth"),
    ("Bottle_drop, Bottle, Bottle_1", drop, "glass", 1.8),
    ("Bottle_hit", strike, "glass", 2.0),
    ("cocos_drop, Skalka_drop", drop, "wood", 0.6),
    ("pie_drop, pie_drop_{1-4}, tomato_drop", splat, 0.6),
    ("potato_drop, potato_drop_{1-2}, potato_{1-2}", drop, "flesh", 0.5, 1),
    ("potato_hit, potato_hit_{1-2}, Ball_hit_char, Ball_hit_char_{1-5}", strike, "rubber", 0.6),
    ("wm_drop", knock, "rubber", 1.8),
    ("Trashcan, Trashcan_1", drop, "barrel", 0.5, 3),
    ("Balalaika_drop, Balalaika_griff_drop", guitar, drop, 330),
    ("El_guit_drop, El_guit_griff_drop", guitar, drop, 82, 4),
    ("Baby_Cube_drop", drop, "plastic"),
    # Single blows: the plastic and glass props play these on their own bounces, soft ones first.
    ("Baby_Cube_drop_{1-3}", knock, "plastic", 0.7, 0.6),
    ("Baby_Cube_drop_{4-6}", knock, "plastic", 1.0, 1.0),
    ("Candy_{1-2}", drop, "ceramic", 0.4),
    ("Glass_drop", knock, "glass"),
    ("Glass_drop_{1-3}", knock, "glass", 0.75, 0.6),
    ("Glass_drop_{4-6}", knock, "glass", 1.2, 1.0),
    ("Glass_hit_char, Glass_hit_char_{1-5}", layered, (0, 1, knock, "flesh"), (0, 0.6, knock, "glass")),
    ("Gnome_drop, Gnome_drop_{1-2}", drop, "ceramic", 1.4),
    ("Rubberball, Rubberball_{1-5}", knock, "rubber", 0.6),
    ("Spoon_hit", knock, "blade", 0.6),
)

BODIES = entries(
    COLLISION,
    ("collision_body{1-3}", knock, "flesh"),
    ("collision_body_blood{1-3}", splat, 0.8),
    ("drop_body", drop, "flesh", 1.8, 1),
) + entries(
    EFFECT,
    ("Kick{1-8}, weapon_hit_body{1-3}", strike, "flesh"),
    # A wound's blood, by how bad it is: a drip, a splat, a spurt from the vessel, a spatter all around.
    ("body_hit_blood1", layered, (0, 0.45, splat, 0.4), (0.03, 1, drip)),
    ("body_hit_blood2", splat, 1.1),
    ("body_bleeding_start", squirt),
    ("body_hit_blood3", spatter, 1.4),
    ("buddy_tear", tear),
)

COLD_WEAPONS = entries(
    EFFECT,
    ("weapon_swoosh_blade_fast{1-3}, Sureken", swoosh, 0.2, 1500, 0.7),
    ("weapon_swoosh_blade_heavy{1-3}, sword_whoosh", swoosh, 0.4, 750, 0.6),
    ("weapon_swoosh_fast{1-3}, Nunchaku_swish", swoosh, 0.2, 1100),
    ("weapon_swoosh_hard{1-3}", swoosh, 0.3, 600, 0.15),
    ("weapon_swoosh_heavy{1-3}, mace_whoosh", swoosh, 0.48, 320),
    ("weapon_swoosh_light{1-3}", swoosh, 0.22, 2000),
    ("weapon_hit_metal{1-3}, heroshield_hit, ball_knife_hit", strike, "metal"),
    ("weapon_hit_stone{1-3}", strike, "stone"),
    ("weapon_hit_wood{1-3}, Stick_hit, Skalka_hit, Nunchaku_hit, boomerang_hit", strike, "wood"),
    ("cold_bat_hit, Bate_hit", layered, (0, 1, strike, "wood", 0.6), (0, 0.8, knock, "flesh", 1.4)),
    ("cold_red_bat_hit, Mace_Kick", layered, (0, 0.8, strike, "metal", 0.5), (0, 1, knock, "flesh", 1.4)),
    ("cold_knife_hit, cold_curved_dagger_hit, ball_knife_hit_char", slash, 0.6),
    ("cold_sword_purple_hit, Japanese_sword_kick, Machete{1-2}, Backsword_hit, harpoon_hit_char", slash),
    ("cold_broadsword_hit, cold_polearm_hit, cold_scythe_hit, Sword_Kick", slash, 1.6),
    ("cold_spikesword_hit, Axe_hit", layered, (0, 1, slash, 1.5), (0.01, 0.7, crunch)),
    ("Backsword_stick_in_wall, ball_knife_hit_wall, harpoon_hit_wall", stab, "wood"),
    ("boomerang_end, Heroshield_end", stop, rotor),
    ("Buzz_saw_start", start, motor, 420, 0.6),
    ("buzz_saw_stop, Autobuzz_saw_stop", stop, motor, 420, 0.6),
    ("Chainsaw_start", start, engine, 48, 430, 0.7),
    ("Excalibur_pulling", layered, (0, 0.6, spell, 0.6, loops.slide, "blade"), (0.45, 1, sparkle)),
    ("Excalibur_stone_disappear", shatter, "stone", 1.5),
    ("trap_01, trap_clip, trap_empty", clicks, 2, 0.035, 0.9, "metal"),
) + entries(
    BLAST,
    ("cold_thorhammer_hit", layered, (0, 1, strike, "metal", 2.5), (0, 0.6, zap), (0.02, 0.8, thunder, 2.0)),
) + entries(
    LOOP,
    ("boomerang_fly, heroshield_fly", rotor),
    ("Buzz_saw_run", motor, 420, 0.6),
    ("Buzz_saw_cut", motor, 340, 2.0),
    ("cold_chainsaw_idle_loop, Chaisaw_run", engine, 48, 430, 0.7),
    ("Chaisaw_cut", cutting),
    ("cold_chainsaw_hit_loop, Chaisaw_cut_char", cutting, 0.4),
)

COLLISIONS = entries(
    COLLISION,
    ("collision_metal_barrel{1-3}", knock, "barrel"),
    ("collision_metal_big{1-3}", knock, "metal", 2.4),
    ("collision_metal_small{1-3}", knock, "metal", 0.55),
    ("collision_rubber{1-3}", knock, "rubber"),
    ("collision_stone_big{1-3}", knock, "stone", 2.4),
    ("collision_stone_small{1-3}", knock, "stone", 0.6),
    ("collision_wood_big{1-3}", knock, "wood", 2.0),
    ("collision_wood_small{1-3}", knock, "wood", 0.65),
    ("drum_benzin_drop, drum_gas_drop", drop, "barrel", 1.2, 1),
    ("drop_item_gasoline", layered, (0, 1, knock, "barrel", 0.5), (0.04, 0.4, splash, 0.3, 2)),
    ("drop_item_grenade, grenade_drop, sm_bomb_drop", drop, "machine", 0.5),
    ("drop_weapon_handgun, drop_item_mine", drop, "machine", 0.75),
    ("drop_item_rifle, drop_item_chainsaw", drop, "machine", 1.2),
    ("drop_item_accum, drop_item_jet", drop, "machine", 2.2, 1),
    ("drop_item_thor_hammer, weight_drop, Mace_drop", drop, "metal", 3.0, 1),
    ("drop_item_bat, Bate_drop, tnt_drop", drop, "wood", 0.7, 3),
    ("drop_item_knife", drop, "blade", 0.6),
    ("drop_item_sword, Backsword_drop, Japanese_sword_down, Sword_Down", drop, "blade", 1.3),
    ("drop_item_polearm, drop_item_scythe, Axe_fall", layered, (0, 1, drop, "wood"), (0.03, 0.6, knock, "blade", 1.6)),
)

MACHINES = entries(
    LOOP,
    ("electrocute_loop", electricity),
    ("tools_girder_stretch_loop", creak, "metal"),
    ("tools_rope_stretch_loop", creak, "wood"),
    ("turbine_jet_loop", jet),
    ("wheel_spinning_loop", engine, 34, 300, 0.5),
) + entries(EFFECT, ("flashlight_switch", clicks, 2, 0.045, 0.45, "plastic"))

INTERFACE_SOUNDS = entries(
    INTERFACE,
    ("ui_button_tapOn, ui_lives_button_tapOn, ui_lvlStart_button_busterSelect_tapOn, ui_settings_button_tapOn, "
     "ui_shop_button_tapOn", tap, 7),
    ("ui_button_tapOff, ui_lives_button_tapOff, ui_lvlStart_button_busterSelect_tapOFF, ui_lvlStart_button_tapOff, "
     "ui_settings_button_tapOff, ui_shop_button_tapOff, ui_turns_button_tapOff", tap, 4),
    ("click_dialogue, ui_dialog_next_button_tap, ui_itemSelect_choose_tap, ui_itemSelect_icon_tap, UI_journal_tap, "
     "UI_journal_tap_picture, ui_lvlStart_button_busterSelect_tap, ui_winScreen_tap, ui_spend_tap", tap, 8),
    ("ui_click_option_button, ui_settings_button_click, UI_mainhub_chapter_tab_switch, UI_mainhub_scroll_stop", tap, 6),
    ("ui_click_select_weapon, ui_itemSelect_choose_select, ui_settings_checkBox_on", tap, 5, 8),
    ("ui_click_button_back, ui_itemSelect_choose_cancel, ui_settings_checkBox_off, ui_dialog_skip_button_tap", tap, 6, 3),
    ("ui_click_on_map, UI_mainhub_event_click, UI_mainhub_home_click", tap, 3, 7),
    ("ui_click_undo", tap, 8, 6, 4),
    ("ui_dots_appear, ui_dialog_text_appear", tap, 9, 9, 9),
    ("ui_dots_unfold, ui_itemSelect_holdBar_longTap", tap, 6, 7, 8),
    ("ui_click_button_play, ui_button_play_tap, ui_finishRoom_button_tap", jingle, 5, 7, 10),
    ("UI_mainhub_chapter_checkmark, UI_mainhub_room_checkmark, ui_lose_streak_confirm", jingle, 8, 10),
    ("ui_compet_event_gift_jingle, ui_compet_event_prize_jingle, ui_winScreen_jingle, UI_journal_room_complete",
     jingle, 5, 7, 8, 10, 8, 12),
    ("ui_spring_offer_popup_jingle, ui_summer_offer_popup_jingle, ui_winter_offer_popup_jingle", jingle, 8, 9, 8, 11, 10),
    ("ui_starting_logo", jingle, 0, 3, 5, 7, 8, 10),
    ("ui_lose_streak_popup, m3_lose_popup_cloud_appear", jingle, 7, 6, 4, 2),
    ("ui_click_button_shop, ui_shop_button_tapFull", layered, (0, 1, tap, 7), (0.04, 0.5, coins, 2)),
    ("ui_click_buy_hard, ui_button_spendHard_tap, ui_itemSelect_choose_softSpend, ui_spend_tapSuccess, "
     "ui_turns_button_hardSpend", coins),
    ("ui_winScreen_cashFlow, ui_winScreen_money_fall", coins, 22),
    ("ui_itemSelect_choose_softSpendFail, ui_spend_tapFail", deny),
    ("ui_click_small_lock, UI_mainhub_click_locked ", clicks, 2, 0.07, 0.35),
    ("ui_click_big_lock", clicks, 3, 0.08, 0.9),
    ("ui_compete_finals_star_crystal_trail, ui_presents_trail, UI_journal_new_room_reveal", sparkle),
    ("ui_compet_event_gift_open, UI_mainhub_next_room_unlock", layered, (0, 1, pop), (0.05, 0.7, sparkle)),
    ("ui_compet_event_gift_idle_jump, ui_winter_offer_idle_jump", boing, 330),
    ("ui_panel_show, ui_popUp_open, ui_dialog_npc_appear, ui_furniture_zoom_in", panel, True),
    ("ui_panel_hide, ui_popUp_close, ui_furniture_zoom_out", panel, False),
    ("ui_big_panel_appear", panel, True, 0.32, 480),
    ("ui_tools_panel_appear, ui_small_popup_appear", panel, True, 0.15, 950),
    ("ui_tools_panel_disappear", panel, False, 0.15, 950),
    ("ui_trash_panel_appear", layered, (0, 1, panel, True, 0.18, 560), (0.13, 0.4, knock, "barrel", 0.3)),
    ("ui_trash_clear", layered, (0, 0.8, swoosh, 0.3, 1200), (0.1, 0.6, crunch), (0.22, 1, knock, "barrel", 0.45)),
    ("ui_flip_direction", volley, 2, 0.09, paper, 0.12),
    ("UI_journal_close, UI_journal_open, UI_journal_turn_page, ui_mainhub_page_flip_end, ui_mainhub_page_flip_start",
     paper),
    ("UI_journal_transition, UI_mainhub_autoscroll, UI_mainhub_room_slide", swoosh, 0.4, 1400),
    ("ui_place_pin", layered, (0, 1, knock, "wood", 0.5), (0, 0.4, knock, "blade", 0.5)),
)

C, AM, F, G = (48, 55, 60, 64, 67), (45, 57, 60, 64, 67), (53, 57, 60, 64, 69), (55, 59, 62, 67, 69)
DM, EM = (50, 57, 60, 65, 69), (52, 55, 59, 62, 67)
AMBIENT = entries(
    MUSIC,
    ("ambient_sound_loop", music, (C, AM, F, G, C, EM, F, G)),
    ("ambient2_sound_loop", music, (F, C, DM, AM), 0.8, 0.35),
    ("ambient3_sound_loop", music, (AM, F, DM, EM), 0.9, 0.25, 0.06),
)

EVENTS = {
    "Explosives": EXPLOSIVES, "Guns": GUNS, "Liquids": LIQUIDS, "FoodAndToys": FOOD_AND_TOYS, "Bodies": BODIES,
    "ColdWeapons": COLD_WEAPONS, "Collisions": COLLISIONS, "Machines": MACHINES, "Interface": INTERFACE_SOUNDS,
    "Ambient": AMBIENT,
}

CLIPS = entries(
    EFFECT,
    ("copper wire break/snap{1-3}", twang, 420, 0.07),
    ("use wire break/snap{1-3}", layered, (0, 1, twang, 260, 0.05), (0, 0.7, zap, 0.2)),
    ("water_sizzle/sizzle{1-3}", sizzle),
    ("Materials/sizzle{1-3}", sizzle, 0.6),
    *[(f"Materials/stab_{m}{{1-3}}", stab, m) for m in ("flesh", "wood", "rubber", "metal")],
    *[(f"Materials/break_{m}", shatter, m) for m in ("wood", "stone", "metal", "glass")],
    ("Body/bone_break{1-4}", crunch, 1.0, 0.35),
    ("Body/dismember{1-3}", tear),
    ("Body/crush{1-2}", layered, (0, 1, crunch, 1.8), (0.01, 1, splat, 2.4)),
    ("Body/squelch{1-3}", squelch),
    ("Body/drip{1-2}", drip),
    ("Body/syringe", layered, (0, 1, slash, 0.3), (0.08, 0.3, spell, 0.3, hiss)),
    ("Water/splash{1-3}", splash),
    ("Water/splash_big", splash, 2.5),
    ("Water/bullet_splash", splash, 0.25, 0.7),
    ("Water/lava_splash", layered, (0, 1, splash, 1.4, 3), (0.05, 0.4, sizzle)),
    ("Weather/light_switch{1-3}", layered, (0, 1, clicks, 2, 0.03, 2.0), (0.04, 0.25, spell, 0.6, electricity, 100, 0.2)),
    ("Ambience/bird{1-4}", bird),
    ("Ambience/clank{1-3}", distant, drop, "metal", 2.0),
    ("Ambience/gust{1-2}", spell, 3.0, loops.wind),
    ("Ambience/ice_crack{1-2}", distant, shatter, "ice", 2.0),
    ("Ambience/rumble{1-2}", distant, explosion, 1.5, 0.5),
    ("Guns/trigger", clicks, 2, 0.03, 0.3),
    ("Guns/casing{1-2}", drop, "blade", 0.3, 3),
    ("Guns/ricochet{1-2}", ricochet),
    ("Machines/start", start, engine, 34, 210, 0.2),
    ("Machines/stop", stop, engine, 34, 210, 0.2),
    ("Machines/break", layered, (0, 1, shatter, "machine"), (0.03, 0.7, zap), (0.1, 0.5, stop, motor)),
    ("Machines/switch_on, Machines/switch_off", clicks, 2, 0.03, 0.7),
    ("Machines/spark{1-3}", zap),
    ("Turret/target_acquired{1-3}", robot, (330, 370, 520)),
    ("Turret/target_lost{1-3}", robot, (380, 290, 300, 430), 3, 0.17),
    ("Turret/flying{1-2}", robot, (420, 720, 640), 1, 0.35, 0.03),
    ("Turret/shot_at{1-3}", robot, (640, 420), 1, 0.09),
    ("Turret/on_fire{1-2}", robot, (600, 720, 620, 760), 6, 0.08, 0.06),
    ("Turret/tipped{1-3}", robot, (520, 560, 300), 3, 0.14, 0.05),
    ("Turret/retiring{1-3}", robot, (360, 300, 170), 2, 0.22),
    ("Turret/alarm", beeps, (1320, 990), 0.06, 0.06),
    ("Turret/ping", ping),
    ("Turret/active", beeps, (880, 1175, 1760), 0.06, 0.075),
    ("Turret/piston_deploy", layered, (0, 0.6, start, motor, 320), (0.45, 1, clicks)),
    ("Turret/piston_retract", layered, (0, 0.6, stop, motor, 320), (0.4, 1, clicks)),
) + entries(
    BLAST,
    ("Water/underwater_explosion", underwater_explosion),
    ("Weather/thunder{1-3}", thunder),
    ("Guns/shot", shot),
    ("Machines/explosion", explosion),
) + entries(
    LOOP,
    *[(f"Materials/slide_{m}_loop", loops.slide, m) for m in ("wood", "metal", "stone", "glass", "rubber", "flesh")],
    ("Materials/burning_loop", fire, 0.1),
    ("Materials/sizzle_loop", hiss, 6000, 1.0),
    ("Water/ambience_loop", loops.waves),
    ("Water/boiling_loop", boil, 320, 60),
    ("Water/slosh_loop", loops.waves, 3.0, 3.5),
    ("Water/drain_loop", stream),
    ("Water/lava_loop", loops.lava),
    ("Weather/rain_loop", loops.rain),
    ("Weather/wind_loop", loops.wind),
    ("Weather/light_hum_loop", electricity, 100, 0.05),
    ("Machines/generator_loop", electricity, 120, 0.12),
    ("Machines/motor_loop", motor),
    ("Machines/running_loop", engine, 14, 160, 0.5),
    ("Machines/damaged_loop", engine, 9, 260, 2.0),
    ("Machines/siren_loop", loops.siren),
    ("Machines/heart_monitor_loop", loops.steady_beep),
) + entries(
    INTERFACE,
    ("Interface/blip", tap, 8),
    ("Interface/warning", beeps, (740, 587, 740, 587), 0.1, 0.13),
    ("Interface/error", deny),
    ("Interface/scroll", knock, "plastic", 0.35),
)
