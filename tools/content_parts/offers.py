"""Rewarded offers: the video buttons on the store, the run screen and the win panel, the level's offer panels
and pop-ups with their schedules, the gloves (materials, bonuses, the turning preview) and the win screen's
glove progress panel.

The panels call in here for their pieces: `menu_objects`, `game_objects`, `win_objects`,
`multiplier_button` and `upgrade_video`; the level's pop-ups (`modal_objects`) sit over all the panels.
"""
from content_kit import DARK, button, call, fill_parent, image, label, obj, rect, text

PANELS = "Canvas/Panels"
VIDEO = "#8A5CFF"       # every rewarded control is this purple, with the play badge
GREY = [0.36, 0.38, 0.44, 0.92]
GOOD = "#7CFF9B"
CARD = [0.08, 0.1, 0.16, 1]

# ---- gloves -------------------------------------------------------------------------------------------------

# Glove 0 is the plain glove of the hand models; every four won levels offer the next one.
GLOVES = [
    # name, colour, bonus (fire-rate points, range, gun damage)
    ("Plain", None, (0, 0, 0)),
    ("Ember", "#FF5A4E", (1, 1, 1)),
    ("Ocean", "#3D8BFF", (2, 2, 1)),
    ("Gold", "#FFD23F", (3, 3, 2)),
    ("Shadow", "#3A3550", (4, 5, 3)),
]
PLAIN_GLOVE = "MidGame/Glove"  # the hand models' own glove material


def glove_material(k):
    return PLAIN_GLOVE if k == 0 else f"Offers/Gloves/{GLOVES[k][0]}"


def glove_values(k):
    rate, reach, damage = GLOVES[k][2]
    return {"Evolution": 0, "BulletDamage": 0, "GunDamage": damage, "FireRate": rate, "Range": reach,
            "Income": 0, "PieceIndex": 0}


def gloves_object():
    """The level's glove manager (dresses the hands, supplies the bonuses) and the win screen's preview."""
    preview = f"{PANELS}/Win/Glove/Preview"
    return obj("Gloves", [
        {"type": "GloveManager", "gloveMaterials": [glove_material(k) for k in range(len(GLOVES))],
         "gloveBaseValues": [glove_values(k) for k in range(len(GLOVES))]},
        {"type": "GloveStudio", "materials": [glove_material(k) for k in range(1, len(GLOVES))],
         "handParentTransform": f"{preview}/Hand",
         "gloveGraphics": [f"{preview}/Hand/{part}" for part in ("Palm", "Finger 1", "Finger 2", "Finger 3",
                                                                  "Finger 4", "Thumb")]},
    ])


def preview_hand():
    """A flat cartoon glove drawn from rounded shapes; the parts take the offered glove's colour."""
    fingers = [obj(f"Finger {i + 1}", [rect((0.5, 0.5), (0.5, 0.5), (x, 44), (24, 58)),
                                       image("#FFFFFF", "Builtin/Sprites/RoundedRect")])
               for i, x in enumerate((-33, -11, 11, 33))]
    return obj("Hand", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10))], fingers + [
        obj("Palm", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (94, 84)), image("#FFFFFF", "Builtin/Sprites/RoundedRect")]),
        obj("Thumb", [rect((0.5, 0.5), (0.5, 0.5), (-52, -4), (26, 50)), image("#FFFFFF", "Builtin/Sprites/RoundedRect")],
            rotation=[0, 0, 35]),
        obj("Cuff", [rect((0.5, 0.5), (0.5, 0.5), (0, -52), (100, 26)), image("#FF6B6B", "Builtin/Sprites/RoundedRect")]),
    ])


def bonus_row(name, caption, y):
    return obj(name, [rect((0, 1), (1, 1), (0, y), (0, 36), (0.5, 1))], [
        label("Caption", caption, 24, rect((0, 0), (0.42, 1)), color="#BFD4FF", align="MiddleLeft"),
        label("Current", "+0", 28, rect((0.42, 0), (0.64, 1))),
        label("Arrow", ">", 26, rect((0.64, 0), (0.74, 1)), color="#FFFFFF99"),
        label("Unlocked", "+0", 30, rect((0.74, 0), (1, 1)), color=GOOD),
    ])


def glove_panel(win):
    """The win screen's progress toward the next glove: a bar per glove (the current one shown), its percent,
    the bonuses worn and on offer, and, once full, the unlocked banner and the claim button."""
    me = f"{win}/Glove"
    bars = [obj(f"Glove {k}", [fill_parent(), image(GLOVES[k + 1][1], "Builtin/Sprites/RoundedRect", imageType="Filled",
                                                    fillMethod="Horizontal", fillAmount=0)], active=False)
            for k in range(len(GLOVES) - 1)]
    info = obj("Info", [rect((0, 0), (1, 1), (95, 0), (-210, -24))], [
        label("Title", "NEXT GLOVE", 30, rect((0, 1), (0.62, 1), (0, 0), (0, 40), (0, 1)), align="MiddleLeft"),
        label("Level", "Level1", 24, rect((0.62, 1), (1, 1), (0, 0), (0, 40), (1, 1)), color="#BFD4FF",
              align="MiddleRight"),
        obj("Track", [rect((0, 1), (1, 1), (0, -50), (0, 46), (0.5, 1)), image([1, 1, 1, 0.14])], [
            obj("Bars", [fill_parent(6)], bars),
            label("Progress", "0%", 30, fill_parent()),
        ]),
        bonus_row("Fire Rate", "FIRE RATE", -108),
        bonus_row("Range", "RANGE", -146),
        bonus_row("Damage", "DAMAGE", -184),
    ])
    preview = obj("Preview", [rect((0, 0.5), (0, 0.5), (100, 0), (170, 170)), image([1, 1, 1, 0.1], "Builtin/Sprites/Circle")],
                  [preview_hand()])
    unlocked = obj("Unlocked", [rect((0, 1), (0, 1), (100, 4), (190, 44), (0.5, 1)), image("#52C41A")],
                   [label("Text", "UNLOCKED!", 28, fill_parent())], active=False)
    claim = obj("Claim", [rect((0, 0), (0, 0), (100, 10), (190, 64), (0.5, 0))], [
        obj("Claim Button", [fill_parent(), image(VIDEO, raycast=True),
                             {"type": "Button", "onClick": [call(f"{me}/Claim/Claim Button", "RvGlove", "WhenClicked")]},
                             {"type": "RvGlove", "disabledImageGO": f"{me}/Claim/Claim Button/Grey"}],
            [video_badge((-66, 0)), label("Text", "WEAR", 30, rect((0, 0), (1, 1), (20, 0))),
             obj("Grey", [fill_parent(), image(GREY)], active=False)]),
    ], active=False)
    return obj("Glove", [rect((0.5, 0.5), (0.5, 0.5), (0, 112), (640, 250)), image(CARD),
                         {"type": "RewardedGloveItemMainPanel", "rewardedGlowItemParentPanel": f"{me}/Info/Track/Bars",
                          "progressText": f"{me}/Info/Track/Progress", "button": f"{me}/Claim",
                          "unlockedItemPanel": f"{me}/Unlocked", "levelText": f"{me}/Info/Level",
                          "fireRateCurrentValueText": f"{me}/Info/Fire Rate/Current",
                          "rangeCurrentValueText": f"{me}/Info/Range/Current",
                          "damageCurrentValueText": f"{me}/Info/Damage/Current",
                          "fireRateUnlockedValueText": f"{me}/Info/Fire Rate/Unlocked",
                          "rangeUnlockedValueText": f"{me}/Info/Range/Unlocked",
                          "damageUnlockedValueText": f"{me}/Info/Damage/Unlocked", "speed": 1}],
               [preview, info, unlocked, claim])


def win_objects(win):
    return [glove_panel(win)]


# ---- rewarded controls --------------------------------------------------------------------------------------

def video_badge(pos, size=40):
    """The play mark of a rewarded control."""
    return obj("Badge", [rect((0.5, 0.5), (0.5, 0.5), pos, (size, size)), image("#FFFFFF", "Builtin/Sprites/Circle")], [
        obj("Play", [rect((0.5, 0.5), (0.5, 0.5), (2, 0), (size * 0.5, size * 0.5)), image(VIDEO, "Builtin/Sprites/Triangle")],
            rotation=[0, 0, -90])])


def rv_button(path, kind, r, caption, fields=None, size=40, width=None):
    """A rewarded control at `path` (its full scene path) running `kind`: greyed out while no video is ready.
    `width` is the control's width when its rectangle stretches with its parent."""
    name = path.rsplit("/", 1)[1]
    width = width or r["sizeDelta"][0]
    comps = [r, image(VIDEO, raycast=True), {"type": "Button", "onClick": [call(path, kind, "WhenClicked")]},
             dict({"type": kind, "disabledImageGO": f"{path}/Grey"}, **(fields or {})),
             {"type": "Shadow", "effectColor": "#00000055", "effectDistance": [0, -6]}]
    return obj(name, comps, [video_badge((-0.5 * width + 32, 0), 36),
                             label("Text", caption, size, rect((0, 0), (1, 1), (24, 0), (-56, 0))),
                             obj("Grey", [fill_parent(), image(GREY)], active=False)])


def multiplier_button(multiplier_path):
    """The win panel's claim of the multiplied reward."""
    path = f"{multiplier_path}/Claim"
    return rv_button(path, "RvRewardMultiplier", rect((0.5, 0.5), (0.5, 0.5), (0, -230), (440, 100)), "CLAIM",
                     {"rewardMultiplierPanel": multiplier_path, "multiplierValue": 5}, size=44)


def upgrade_video():
    """The video offer on the store's upgrade buttons (the template's "Video" object)."""
    return [{"type": "RvUpgrade", "upgradeButton": ".", "disabledImageGO": "Video/Grey"}], [
        obj("Grey", [fill_parent(), image(GREY)], active=False)]


# ---- offer panels and pop-ups ------------------------------------------------------------------------------

def sprite(shape, color):
    return {"type": "Sprite", "shape": shape, "color": color}


LEVEL_STEPS = 10  # pictures per offer: the schedules offer a step only while a next picture exists
BULLET_COLORS = ["#C9CED8", "#7CFF9B", "#52C41A", "#3D8BFF", "#8A5CFF", "#B983FF", "#FF8A00", "#FF5A4E",
                 "#FFD23F", "#FFFFFF", "#FFF3A0"]
GUN_COLORS = ["#3D8BFF", "#FFB13B", "#52C41A", "#B983FF", "#FF5A4E", "#FFD23F", "#FF8A00", "#52E0C4", "#FF6BD6",
              "#FFFFFF", "#C9CED8"]


def sprites():
    out = {}
    for k in range(LEVEL_STEPS + 1):
        out[f"Offers/Sprites/Bullet {k}"] = sprite("Diamond", BULLET_COLORS[k])
        out[f"Offers/Sprites/Target {k}"] = sprite("Ring", BULLET_COLORS[k])
        out[f"Offers/Sprites/Gun {k}"] = sprite("Star", GUN_COLORS[k])
    return {f"Resources/{name}.json": data for name, data in out.items()}


def picture(name, pos, size=150):
    return obj(name, [rect((0.5, 0.5), (0.5, 0.5), pos, (size, size)), image("#FFFFFF", "Offers/Sprites/Bullet 0")])


def caption(name, value, pos, size=32, color="#FFFFFF", width=240):
    return label(name, value, size, rect((0.5, 0.5), (0.5, 0.5), pos, (width, 44)), color=color)


def two_steps(kind, path, stat_name):
    """Now and next side by side: the pictures, their level captions and the stat each gives."""
    body = path + "/Card/Body"
    fields = {"BulletCapacityPopUpBgPanel": ("bulletSprites", "Bullet", "currentBulletImage", "nextBulletImage"),
              "EvoTargetlPopUpBgPanel": ("targetSprites", "Target", "currentTargetImage", "nextTargetImage")}[kind]
    comp = {"type": kind, fields[0]: [f"Offers/Sprites/{fields[1]} {k}" for k in range(LEVEL_STEPS + 1)],
            fields[2]: f"{body}/Current", fields[3]: f"{body}/Next",
            "currentLevelText": f"{body}/Current Level", "nextLevelText": f"{body}/Next Level",
            "currentStatText": f"{body}/Current Stat", "nextStatText": f"{body}/Next Stat"}
    return obj("Body", [rect((0.5, 0.5), (0.5, 0.5), (0, 10), (560, 360)), comp], [
        picture("Current", (-150, 50)), picture("Next", (150, 50), 170),
        label("Arrow", ">", 80, rect((0.5, 0.5), (0.5, 0.5), (0, 50), (80, 100)), color=GOOD),
        caption("Current Level", "Level 1", (-150, -60)), caption("Next Level", "Level 2", (150, -60), color=GOOD),
        caption("Stat Name", stat_name, (0, -112), 26, "#BFD4FF", 520),
        caption("Current Stat", "0", (-150, -156), 40), caption("Next Stat", "0", (150, -156), 44, GOOD),
    ])


def gate_body(path):
    body = path + "/Card/Body"

    def gate_images(name):
        return obj(name, [rect((0.5, 0.5), (0.5, 0.5), (-150 if name.startswith("Current") else 150, 40), (150, 170))], [
            obj(f"Gate {k}", [fill_parent(), image(BULLET_COLORS[k])], [label("Text", f"LV {k + 1}", 40, fill_parent())],
                active=False) for k in range(LEVEL_STEPS + 1)])
    return obj("Body", [rect((0.5, 0.5), (0.5, 0.5), (0, 10), (560, 360)),
                        {"type": "GateIncreaseLevelPopUpBgPanel", "currentStatText": f"{body}/Current Stat",
                         "nextStatText": f"{body}/Next Stat", "currentGateImageParent": f"{body}/Current Gates",
                         "nextGateImageParent": f"{body}/Next Gates"}], [
        gate_images("Current Gates"), gate_images("Next Gates"),
        label("Arrow", ">", 80, rect((0.5, 0.5), (0.5, 0.5), (0, 40), (80, 100)), color=GOOD),
        caption("Stat Name", "GATE LIMIT", (0, -100), 26, "#BFD4FF", 520),
        caption("Current Stat", "0", (-150, -150), 40), caption("Next Stat", "0", (150, -150), 44, GOOD),
    ])


def gun_body(path):
    body = path + "/Card/Body"
    return obj("Body", [rect((0.5, 0.5), (0.5, 0.5), (0, 10), (560, 360)),
                        {"type": "PermaNewGunPopUpBgPanel", "gunSprites": [f"Offers/Sprites/Gun {k}" for k in range(LEVEL_STEPS + 1)],
                         "gunImage": f"{body}/Gun", "gunLevelText": f"{body}/Gun Level",
                         "currentStatText": f"{body}/Current Stat", "nextStatText": f"{body}/Next Stat"}], [
        picture("Gun", (0, 60), 190), caption("Gun Level", "Level 2", (0, -60), 36, GOOD),
        caption("Stat Name", "WEAPON LEVEL", (0, -108), 26, "#BFD4FF", 520),
        caption("Current Stat", "+1", (-150, -152), 40), caption("Next Stat", "+2", (150, -152), 44, GOOD),
        label("Arrow", ">", 50, rect((0.5, 0.5), (0.5, 0.5), (0, -152), (60, 60)), color=GOOD),
    ])


def double_gun_body():
    return obj("Body", [rect((0.5, 0.5), (0.5, 0.5), (0, 10), (560, 360))], [
        picture("Gun 1", (-70, 50), 150), picture("Gun 2", (70, 50), 150),
        caption("Line", "TWO GUNS FOR THIS RUN", (0, -90), 34, GOOD, 520),
        caption("Note", "TWICE THE BULLETS", (0, -140), 26, "#BFD4FF", 520),
    ])


OFFERS = [
    # offer type, its button, title, body
    ("DoublegunBooster", "RvDoublegunPanel", "DOUBLE GUN", lambda p: double_gun_body()),
    ("PermaNewGun", "RvPermaNewGun", "NEW GUN", gun_body),
    ("BulletCapacityLevel", "RvBulletCapacity", "STRONGER BULLETS",
     lambda p: two_steps("BulletCapacityPopUpBgPanel", p, "BULLET DAMAGE LIMIT")),
    ("GateLevel", "RvGateLevel", "BIGGER GATES", gate_body),
    ("EvoTargetLevel", "RvEvoTarget", "BETTER TARGETS",
     lambda p: two_steps("EvoTargetlPopUpBgPanel", p, "EVOLUTION BONUS")),
]


def popup(path, title, body, rv_kind, rv_fields=None, panel_components=(), active=False, no_button_hidden=True):
    """A full-screen pop-up: a dim, a card with the offer, its video button and under that the decline, hidden
    until the panel's delay has passed. The decline stays on the card: below it, it would lie over the store."""
    name = path.rsplit("/", 1)[1]
    get = rv_button(f"{path}/Card/Get", rv_kind, rect((0.5, 0), (0.5, 0), (0, 100), (420, 110), (0.5, 0)), "GET IT",
                    dict({"offerPanelGO": path}, **(rv_fields or {})), size=46)
    card = obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, 80), (620, 760)), image(CARD)], [
        label("Title", title, 52, rect((0.5, 1), (0.5, 1), (0, -28), (580, 80), (0.5, 1)), color="#FFD23F"),
        label("Sub", "WATCH A VIDEO", 28, rect((0.5, 1), (0.5, 1), (0, -104), (580, 40), (0.5, 1)), color="#BFD4FF"),
        body, get])
    decline = obj("No Thanks", [rect((0.5, 0.5), (0.5, 0.5), (0, -249), (360, 70)), image([0, 0, 0, 0], raycast=True),
                                {"type": "ButtonClick", "onClick": [call(f"{path}/Card/Get", rv_kind, "ClosePanel")]}],
                  [label("Text", "NO, THANKS", 36, fill_parent(), color="#FFFFFFCC")],
                  **({"active": False} if no_button_hidden else {}))
    dim = obj("Dim", [fill_parent(), image([0, 0, 0, 0.8], "Builtin/Sprites/Square", raycast=True)])
    return obj(name, [fill_parent()] + list(panel_components), [dim, card, decline], **({} if active else {"active": False}))


def offers_object(menu):
    path = f"{menu}/Offers"
    panels = []
    for kind, rv, title, body in OFFERS:
        p = f"{path}/Offer {kind}"
        panels.append(popup(p, title, body(p), rv, panel_components=[
            {"type": "OfferPanel", "_offerPanelInfo": {"offerPanelType": kind}, "noButtonGO": f"{p}/No Thanks"}]))
    return obj("Offers", [fill_parent(), {"type": "OfferPanelManager",
                                          "offerPanelSettingsList": ["Offers/Schedule", "Offers/Schedule Limit"]}],
               panels)


def double_gun_intro(menu):
    path = f"{menu}/Double Gun Intro"
    bg = popup(f"{path}/Pop Up", "DOUBLE GUN", double_gun_body(), "RvDoublegunPanel")
    return obj("Double Gun Intro", [fill_parent(), {"type": "DoublegunPopUpParentPanel",
                                                    "noButtonGO": f"{path}/Pop Up/No Thanks",
                                                    "doublegunPopUpBgPanel": f"{path}/Pop Up"}], [bg])


def free_bullets_menu(menu):
    path = f"{menu}/Free Bullets"
    return obj("Free Bullets", [rect((1, 0.5), (1, 0.5), (-20, -60), (224, 96), (1, 0.5)),
                                {"type": "RvFreeBulletUpgradeButtonController", "rvButton": f"{path}/Button",
                                 "activeLevelIndex": 14, "isMenuButton": True}], [
        rv_button(f"{path}/Button", "RvFreeBulletUpgrade", fill_parent(), "+10 AMMO", size=24, width=224)])


def menu_objects(menu):
    """Pieces of the menu panel: the free-bullet button."""
    return [free_bullets_menu(menu)]


def modal_objects(canvas):
    """The level's offer and the double-gun introduction: pop-ups over every panel of the menu."""
    return [offers_object(canvas), double_gun_intro(canvas)]


def game_objects(game):
    """Pieces of the run screen: the double-gun and free-bullet buttons and the one-level free-bullet offer."""
    dg, fb, once = f"{game}/Double Gun", f"{game}/Free Bullets", f"{game}/Free Bullet Offer"
    return [
        obj("Double Gun", [rect((1, 0.5), (1, 0.5), (-20, 120), (224, 96), (1, 0.5)),
                           {"type": "RvDoublegunButtonController", "rvDoublegunButton": f"{dg}/Button"}],
            [rv_button(f"{dg}/Button", "RvDoublegun", fill_parent(), "x2 GUNS", size=26, width=224)]),
        obj("Free Bullets", [rect((1, 0.5), (1, 0.5), (-20, 0), (224, 96), (1, 0.5)),
                             {"type": "RvFreeBulletUpgradeButtonController", "rvButton": f"{fb}/Button",
                              "activeLevelIndex": 14, "isMenuButton": False}],
            [rv_button(f"{fb}/Button", "RvFreeBulletUpgrade", fill_parent(), "+10 AMMO", size=24, width=224)]),
        obj("Free Bullet Offer", [rect((1, 0.5), (1, 0.5), (-20, -120), (224, 96), (1, 0.5)),
                                  {"type": "FreeBulletUpgradeBgPanel", "rvButton": f"{once}/Button", "activeLevelIndex": 14}],
            [rv_button(f"{once}/Button", "RvFreeBulletUpgradePanel", fill_parent(), "FREE AMMO", size=24, width=224)]),
    ]


# ---- start-up SDKs and the publisher's settings screen ------------------------------------------------------

def sdk_object():
    """The developer SDK's root (kept across loads) with its ad component and the game's analytics, and the
    app-analytics start-up."""
    return obj("Norvane", [{"type": "NorvaneManager"}, {"type": "Norvane.AdsManager"}, {"type": "AnalyticsManager"},
                           {"type": "AnalyticsSdkManager"}])


def norvane_config():
    # The developer SDK's banner stays off: the publisher's service owns the screen's bottom strip.
    return {"type": "NorvaneConfig", "AndroidBannerID": "", "IOSBannerID": "",
            "analyticsAndroidGameKey": "9c41f27be05d8a3361e2c7f4b9a05d18",
            "analyticsAndroidSecretKey": "4e7a1c9f03b2d6e85a1f7c3d9b0e2a64c8f1d5b3",
            "analyticsIosGameKey": "", "analyticsIosSecretKey": "", "socialAppId": "", "socialClientToken": ""}


def publisher_settings(settings):
    """The publisher's screen, opened from the settings panel: data privacy and the version text (two quick
    taps on it open the mediation debugger)."""
    me = f"{settings}/Publisher"
    box = obj("Box", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 420)), image("#2A2F3D")], [
        label("Title", "PRIVACY", 48, rect((0.5, 1), (0.5, 1), (0, -30), (520, 70), (0.5, 1))),
        obj("Data Privacy", [rect((0.5, 0.5), (0.5, 0.5), (0, 40), (420, 90)), image("#3D8BFF", raycast=True),
                             {"type": "Button", "onClick": [call(me, "SettingManager", "DataPrivacy")]}],
            [label("Text", "DATA PRIVACY", 34, fill_parent())]),
        obj("Buttons", [rect((0.5, 0.5), (0.5, 0.5), (0, -50), (420, 70))], [
            obj("Language", [fill_parent(), image("#3D8BFF", raycast=True), {"type": "Button"}],
                [label("Text", "LANGUAGE", 30, fill_parent())])], active=False),
        obj("Version", [rect((0.5, 0), (0.5, 0), (0, 110), (520, 44), (0.5, 0)), image([0, 0, 0, 0], raycast=True),
                        {"type": "Button", "onClick": [call(me, "SettingManager", "VersionClicked")]}] +
            text("v0.1", 26, "#BFD4FF", outline=None)),
        obj("Close", [rect((0.5, 0), (0.5, 0), (0, 24), (260, 76), (0.5, 0)), image("#FF8A00", raycast=True),
                      {"type": "Button", "onClick": [call(me, "SettingManager", "Close")]}],
            [label("Text", "CLOSE", 34, fill_parent())]),
    ])
    content = obj("Content", [fill_parent(), image([0, 0, 0, 0.6], "Builtin/Sprites/Square", raycast=True),
                              {"type": "Button", "onClick": [call(me, "SettingManager", "Close")]}], [box],
                  active=False)
    return obj("Publisher", [fill_parent(), {
        "type": "SettingManager", "content": f"{me}/Content", "bClose": f"{me}/Content/Box/Close",
        "bCloseBlackBG": f"{me}/Content", "bDataPrivacy": f"{me}/Content/Box/Data Privacy",
        "panelBts": f"{me}/Content/Box/Buttons", "bLang": f"{me}/Content/Box/Buttons/Language",
        "tVersion": f"{me}/Content/Box/Version", "bVersion": f"{me}/Content/Box/Version"}], [content])


def privacy_button(settings):
    return button("Privacy", rect((0.5, 0.5), (0.5, 0.5), (0, -130), (360, 86)), "PRIVACY", "#3D8BFF",
                  [call(f"{settings}/Publisher", "SettingManager", "Show")], size=34)


# ---- schedules ----------------------------------------------------------------------------------------------

# Entry k is the offer of level k (entry 0 unused). Both samples offer gun and bullet steps; the "Limit" sample,
# whose gates and bullets are capped, is offered the caps' raises more often.
SCHEDULE = ["None", "None", "None", "PermaNewGun", "None", "None", "BulletCapacityLevel", "None", "DoublegunBooster",
            "None", "PermaNewGun", "None", "EvoTargetLevel", "None", "None", "PermaNewGun", "None", "GateLevel",
            "None", "DoublegunBooster", "None"]
SCHEDULE_LIMIT = ["None", "None", "None", "BulletCapacityLevel", "None", "GateLevel", "None", "PermaNewGun", "None",
                  "BulletCapacityLevel", "None", "GateLevel", "None", "EvoTargetLevel", "None", "PermaNewGun", "None",
                  "BulletCapacityLevel", "None", "GateLevel", "None"]


def schedule(entries):
    return {"type": "OfferPanelSettings", "offerPanelInfoList": [{"offerPanelType": e} for e in entries]}


def level_scene_objects():
    return [gloves_object()]


def resources():
    out = sprites()
    out["Resources/Offers/Schedule.json"] = schedule(SCHEDULE)
    out["Resources/Offers/Schedule Limit.json"] = schedule(SCHEDULE_LIMIT)
    out["Resources/NorvaneConfig.json"] = norvane_config()
    for k in range(1, len(GLOVES)):
        out[f"Resources/{glove_material(k)}.json"] = {"type": "Material", "shader": "Lit", "color": GLOVES[k][1]}
    return out
