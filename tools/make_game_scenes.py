#!/usr/bin/env python3
"""Writes the game's start-up and level scenes and their interface assets as readable JSON.

Run from the repository root: python3 tools/make_game_scenes.py
"""
from content_kit import *  # noqa: F401,F403
import content_parts
import content_parts.camera
from content_parts import offers

PANELS = "Canvas/Panels"


def loading_scene():
    bar = obj("Bar", [rect((0.5, 0.5), (0.5, 0.5), (0, -160), (480, 44)), image(DARK)], [
        obj("Fill", [fill_parent(10), image("#52E07A", imageType="Filled", fillMethod="Horizontal",
                                            fillAmount=0)])])
    ui = canvas("Canvas", 10, [
        obj("Back", [fill_parent(), image("#5BA8F5", "Builtin/Sprites/Square")]),
        label("Title", "MUZZLE RUSH", 96, rect((0.5, 0.5), (0.5, 0.5), (0, 120), (700, 140)), extra=()),
        label("Loading", "LOADING", 34, rect((0.5, 0.5), (0.5, 0.5), (0, -100), (400, 50))),
        bar,
        fade_object(),
    ])
    root = obj("Game", [{"type": "Initialize"}, {"type": "QVManager"}, {"type": "AdsManager"}])
    loader = obj("Loader", [{"type": "LoadManager", "fill": "Canvas/Bar/Fill"}])
    camera = obj("Main Camera", [{"type": "Camera", "backgroundColor": "#5BA8F5", "skyColor": "#5BA8F5"}],
                 tag="MainCamera", position=[0, 6, -8])
    return {"type": "Scene", "objects": [root, offers.sdk_object(), camera, loader, ui]}


def stats_panel():
    money = obj("Money", [rect((1, 1), (1, 1), (-16, -20), (210, 74), (1, 1)), image(DARK)], [
        obj("Coin Icon", [rect((0, 0.5), (0, 0.5), (40, 0), (50, 50)), image("#FFD23F", "Builtin/Sprites/Circle")],
            [obj("Mark", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (28, 28)), image("#E0A800", "Builtin/Sprites/Star")])]),
        obj("Money Text", [rect((0, 0), (1, 1), (34, 0), (-80, 0))] + text("0", 38) +
            [{"type": "ValueText", "amountType": "Current"}]),
    ])
    return panel("Stats", "stats", [money])


def upgrade_button_template():
    video_components, video_children = offers.upgrade_video()
    body = obj("Upgrade Button", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (164, 190)),
                                  image(DARK, raycast=True),
                                  {"type": "ButtonClick", "onClick": [call(".", "UpgradeButton", "OnClick")]},
                                  {"type": "UpgradeButton", "headerText": "Header", "levelText": "Level",
                                   "costText": "Cost", "icon": "Icon Back/Icon", "background": "Icon Back",
                                   "iconRv": "Video", "iconMoney": "Cost Coin"}], [
        obj("Icon Back", [rect((0.5, 1), (0.5, 1), (0, -12), (74, 74), (0.5, 1)),
                          image("#FFFFFF", "UI/Sprites/Back")],
            [obj("Icon", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (44, 44)), image("#FFFFFF", "UI/Sprites/Damage")])]),
        label("Header", "UPGRADE", 24, rect((0, 0), (1, 0), (0, 82), (-12, 30), (0.5, 0))),
        label("Level", "LEVEL 1", 20, rect((0, 0), (1, 0), (0, 54), (-12, 26), (0.5, 0)), color="#BFD4FF"),
        obj("Cost Coin", [rect((0, 0), (0, 0), (34, 28), (28, 28)), image("#FFD23F", "Builtin/Sprites/Circle")]),
        label("Cost", "0", 28, rect((0, 0), (1, 0), (14, 12), (-40, 34), (0.5, 0)), color="#7CFF9B"),
        obj("Video", [rect((0, 0), (1, 0), (0, 10), (-40, 38), (0.5, 0)), image("#8A5CFF")] + video_components,
            [label("Text", "FREE", 26, fill_parent())] + video_children, active=False),
    ])
    return {"type": "Template", "root": body}


UPGRADE_ICONS = {"Damage": "Star", "FireRate": "Arrow", "Income": "Plus", "Evolution": "Diamond"}


def upgrade_sprites():
    """The store's pictures, bright when the upgrade can be bought and greyed out when it cannot."""
    sprites = {"Back": ("Circle", "#FF6B6B"), "BackCantAfford": ("Circle", "#5C6270")}
    for name, shape in UPGRADE_ICONS.items():
        sprites[name] = (shape, "#FFFFFF")
        sprites[name + "CantAfford"] = (shape, "#9AA0AC")
    return {f"Resources/UI/Sprites/{name}.json": {"type": "Sprite", "shape": shape, "color": color}
            for name, (shape, color) in sprites.items()}


def coin_template():
    return {"type": "Template", "root": obj("Coin", [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (56, 56)), image("#FFD23F", "Builtin/Sprites/Circle"),
        {"type": "UIMover", "speedCurve": {"keys": [[0, 0, 0, 1.6], [1, 1, 0.6, 0]]},
         "colorOverTime": {"colors": [[0, "#FFFFFF"], [1, "#FFFFFF"]], "alphas": [[0, 1], [0.85, 1], [1, 0]]}}],
        [obj("Mark", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (30, 30)), image("#E0A800", "Builtin/Sprites/Star")])])}


def menu_panel():
    store = obj("Upgrade Store", [rect((0, 0), (1, 0), (0, 236), (0, 190), (0.5, 0)),
                                  {"type": "UpgradeManager", "upgradeButtonTemplate": "UI/UpgradeButton"}],
                [obj("Buttons", [rect((0, 0), (1, 1)), {"type": "HorizontalRow", "spacing": 10}])])
    play = button("Play Button", rect((0.5, 0), (0.5, 0), (0, 70), (500, 130), (0.5, 0)), "TAP TO PLAY", "#FF8A00",
                  [call(PANELS, "PanelManager", "PlayGame")], size=56)
    settings = button("Settings Button", rect((0, 1), (0, 1), (20, -20), (84, 84), (0, 1)), "", DARK,
                      [call(PANELS, "PanelManager", "SettingsPanel")],
                      children=[obj("Gear", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (46, 46)),
                                             image("#FFFFFF", "Builtin/Sprites/Ring")])])
    level = obj("Level Text", [rect((0.5, 1), (0.5, 1), (0, -34), (400, 70), (0.5, 1))] + text("LEVEL 1", 56, width=4) +
                [{"type": "LevelText", "additional": "LEVEL "}])
    return panel("Menu", "menu", [level, settings, store, play] + offers.menu_objects(f"{PANELS}/Menu"))


def game_panel():
    level = obj("Level Text", [rect((0.5, 1), (0.5, 1), (0, -34), (400, 70), (0.5, 1))] + text("LEVEL 1", 48, width=4) +
                [{"type": "LevelText", "additional": "LEVEL "}])
    hint = label("Hint", "DRAG TO STEER", 30, rect((0.5, 0), (0.5, 0), (0, 120), (600, 60)), color="#FFFFFFCC")
    return panel("Game", "game", [level, hint] + offers.game_objects(f"{PANELS}/Game"), active=False)


def end_panel(name, kind, title, subtitle, color):
    """The end of a run: how it ended and the money this run earned; a won run also offers the multiplier,
    with the plain continue button in its place when the multiplier is skipped."""
    win = kind == "win"
    card = obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, 395 if win else 60), (600, 290 if win else 520)),
                        image(offers.CARD)], [
        label("Title", title, 80, rect((0.5, 1), (0.5, 1), (0, -10 if win else -40), (560, 96 if win else 110), (0.5, 1)),
              color=color),
        label("Sub", subtitle, 34, rect((0.5, 1), (0.5, 1), (0, -100 if win else -150), (560, 44 if win else 50), (0.5, 1))),
        label("Earned Caption", "EARNED", 28, rect((0.5, 0.5), (0.5, 0.5), (0, -20 if win else -10), (560, 40)),
              color="#BFD4FF"),
        obj("Earned", [rect((0.5, 0.5), (0.5, 0.5), (0, -90 if win else -80), (560, 80))] + text("0", 64, "#FFD23F") +
            [{"type": "ValueText", "amountType": "Earned", "simplifyText": True}]),
    ])
    go = button("Continue", rect((0.5, 0), (0.5, 0), (0, 150), (460, 120), (0.5, 0)), "CONTINUE", "#52C41A",
                [call(PANELS, "PanelManager", "SaveAndReloadScene")], size=50)
    if win:
        go["active"] = False
    from content_parts import endgame
    extra = [endgame.multiplier_panel(f"{PANELS}/{name}", PANELS)] + offers.win_objects(f"{PANELS}/{name}") if win else []
    return panel(name, kind, [obj("Dim", [fill_parent(), image([0, 0, 0, 0.6], "Builtin/Sprites/Square", raycast=True)]),
                              card] + extra + [go], active=False)


def toggle_row(name, y, caption, method):
    return obj(name, [rect((0.5, 0.5), (0.5, 0.5), (0, y), (520, 96)), image([1, 1, 1, 0.08])], [
        label("Caption", caption, 36, rect((0, 0), (0.6, 1), (24, 0)), align="MiddleLeft"),
        obj("Switch", [rect((1, 0.5), (1, 0.5), (-20, 0), (150, 70), (1, 0.5)), image("#52C41A", raycast=True),
                       {"type": "SettingsToggle", "setting": method, "onColor": "#52C41A", "offColor": "#8A8F99"},
                       {"type": "ButtonClick", "onClick": [call(f"Canvas/Panels/Settings/Card/{name}/Switch",
                                                                "SettingsToggle", "Toggle")]}],
            [label("State", "ON", 32, fill_parent())]),
    ])


def developer_only(o):
    o["components"].append({"type": "DeveloperOnly"})
    return o


def settings_panel():
    card = obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 760)), image(DARK)], [
        label("Title", "SETTINGS", 64, rect((0.5, 1), (0.5, 1), (0, -30), (560, 90), (0.5, 1))),
        toggle_row("Sound", 180, "SOUND", "Sounds"),
        toggle_row("Haptics", 60, "VIBRATION", "Haptics"),
        offers.privacy_button(f"{PANELS}/Settings"),
        developer_only(button("Developer", rect((0.5, 0.5), (0.5, 0.5), (0, -170), (360, 86)), "DEVELOPER", "#3D8BFF",
                              [call(PANELS, "PanelManager", "ActivateDev")], size=34)),
        button("Close", rect((0.5, 0), (0.5, 0), (0, 30), (300, 90), (0.5, 0)), "CLOSE", "#FF8A00",
               [call(PANELS, "PanelManager", "MenuPanel")], size=40),
    ])
    return panel("Settings", "settings", [obj("Dim", [fill_parent(), image([0, 0, 0, 0.5], "Builtin/Sprites/Square",
                                                                          raycast=True)]), card,
                                          offers.publisher_settings(f"{PANELS}/Settings")], active=False)


CONFIRM_DELETE = "Canvas/Panels/Dev/Card/Confirm Delete"


def confirm_delete():
    box = obj("Box", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 330)), image("#2A2F3D")], [
        label("Question", "DELETE ALL PROGRESS?", 38, rect((0.5, 1), (0.5, 1), (0, -40), (520, 60), (0.5, 1))),
        label("Note", "LEVELS, MONEY AND UPGRADES", 26, rect((0.5, 1), (0.5, 1), (0, -110), (520, 40), (0.5, 1)),
              color="#BFD4FF"),
        button("Delete", rect((0.5, 0), (0.5, 0), (-130, 30), (240, 90), (0.5, 0)), "DELETE", "#FF4D4F",
               [call(CONFIRM_DELETE, "ConfirmDialog", "Confirm")], size=34),
        button("Cancel", rect((0.5, 0), (0.5, 0), (130, 30), (240, 90), (0.5, 0)), "CANCEL", "#3D8BFF",
               [call(CONFIRM_DELETE, "ConfirmDialog", "Cancel")], size=34),
    ])
    return obj("Confirm Delete", [fill_parent(), image([0, 0, 0, 0.6], "Builtin/Sprites/Square", raycast=True),
                                  {"type": "ConfirmDialog", "onConfirm": [call(PANELS, "PanelManager", "DeleteSave")]}],
               [box], active=False)


def dev_panel():
    sandbox = button("Sandbox", rect((0.5, 1), (0.5, 1), (0, -582), (520, 86), (0.5, 1)), "SANDBOX", "#8A6CFF",
                     [call("Canvas/Panels/Dev/Card/Sandbox", "LevelTemplateLoader", "Load")], size=36)
    sandbox["components"].append({"type": "LevelTemplateLoader", "templateName": "Sandbox"})
    card = obj("Card", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 920)), image([0.05, 0.06, 0.1, 0.96])], [
        label("Title", "DEVELOPER", 54, rect((0.5, 1), (0.5, 1), (0, -24), (560, 80), (0.5, 1))),
        obj("Earn List", [rect((0.5, 1), (0.5, 1), (-90, -130), (320, 80), (0.5, 1)), image([1, 1, 1, 0.1], raycast=True),
                          {"type": "Dropdown", "captionText": "Canvas/Panels/Dev/Card/Earn List/Caption"}, {"type": "ValuesDropdown"}],
            [label("Caption", "Money", 32, fill_parent())]),
        button("Earn", rect((0.5, 1), (0.5, 1), (170, -130), (180, 80), (0.5, 1)), "+1000", "#52C41A",
               [call(PANELS, "PanelManager", "EarnSelected")], size=34),
        obj("Level Field", [rect((0.5, 1), (0.5, 1), (-90, -250), (320, 80), (0.5, 1)), image([1, 1, 1, 0.1]),
                            {"type": "DevLevelField"}],
            [label("Value", "1", 40, fill_parent())]),
        button("Level Down", rect((0.5, 1), (0.5, 1), (115, -250), (80, 80), (0.5, 1)), "-", "#3D8BFF",
               [call("Canvas/Panels/Dev/Card/Level Field", "DevLevelField", "Change", -1)], size=44),
        button("Level Up", rect((0.5, 1), (0.5, 1), (210, -250), (80, 80), (0.5, 1)), "+", "#3D8BFF",
               [call("Canvas/Panels/Dev/Card/Level Field", "DevLevelField", "Change", 1)], size=44),
        button("Load Level", rect((0.5, 1), (0.5, 1), (0, -370), (520, 86), (0.5, 1)), "LOAD LEVEL", "#3D8BFF",
               [call("Canvas/Panels/Dev/Card/Level Field", "DevLevelField", "Load")], size=36),
        button("Next Scene", rect((0.5, 1), (0.5, 1), (0, -476), (520, 86), (0.5, 1)), "NEXT SCENE", "#3D8BFF",
               [call(PANELS, "PanelManager", "NextScene")], size=36),
        sandbox,
        button("Delete Save", rect((0.5, 1), (0.5, 1), (0, -688), (520, 86), (0.5, 1)), "DELETE SAVE", "#FF4D4F",
               [call(CONFIRM_DELETE, "ConfirmDialog", "Open")], size=36),
        button("Close", rect((0.5, 0), (0.5, 0), (0, 26), (300, 86), (0.5, 0)), "CLOSE", "#FF8A00",
               [call(PANELS, "PanelManager", "CloseDev")], size=36),
        confirm_delete(),
    ])
    return panel("Dev", "dev", [obj("Dim", [fill_parent(), image([0, 0, 0, 0.5], "Builtin/Sprites/Square",
                                                                raycast=True)]), card], active=False)


def always_panel():
    return panel("Always", "alwaysOpen", [
        label("Version", "v0.1", 20, rect((0, 0), (0, 0), (16, 12), (160, 30), (0, 0)), color="#FFFFFF99",
              align="LowerLeft")])


def level_scene():
    camera = obj("Main Camera", [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 250,
                                  "backgroundColor": "#CFEFFF", "skyColor": "#5BA8F5"}]
                 + content_parts.camera.main_camera_components(),
                 tag="MainCamera", position=[0, 7, -9], rotation=[24, 0, 0])
    sun = obj("Sun", [{"type": "Light"}], rotation=[48, -35, 0])
    managers = obj("Managers", [
        {"type": "GameManager", "winDelay": 1.2, "loseDelay": 1.2, "BlockEarnMultiplier": 5},
        {"type": "LevelManager", "levelCount": 12, "tutorialLevels": [1, 2, 3], "spawn": True},
        {"type": "LevelScript", "_gunDamageLimit": 40, "_bulletDamageLimit": 30, "_fireRateLimit": 8,
         "_rangeLimit": 60, "_bulletDamageLimitIncreaseAmountPerLevel": 5, "_gateLimitIncreaseAmountPerLevel": 4},
        {"type": "ValueManager", "MoveDuration": 0.8,
         "ValueList": [{"data": {"type": "Money"}, "save": True, "target": "Canvas/Panels/Stats/Money/Coin Icon"}]},
        {"type": "ActionsScript"},
        {"type": "LerpHandler"},
    ])
    junks = obj("Junks", [{"type": "Junks"}])
    panels = obj("Panels", [fill_parent(), {"type": "PanelManager", "earnList": "Canvas/Panels/Dev/Card/Earn List"}], [
        menu_panel(), game_panel(), stats_panel(), end_panel("Win", "win", "YOU WIN!", "LEVEL COMPLETE", "#7CFF9B"),
        end_panel("Lose", "lose", "TRY AGAIN", "LEVEL FAILED", "#FF6B6B"), settings_panel(), dev_panel(), always_panel()])
    flights = obj("Coin Flights", [fill_parent(), {"type": "UIMoveManager", "prefObject": "UI/Coin", "count": 16}])
    ui = canvas("Canvas", 0, [panels] + offers.modal_objects("Canvas") + [flights, fade_object()])
    ui["components"].append({"type": "CanvasModifier"})
    return {"type": "Scene", "objects": [camera, sun, managers, junks] + content_parts.level_scene_objects() + [ui]}


if __name__ == "__main__":
    write("scenes/Loading.json", loading_scene())
    write("scenes/Level.json", level_scene())
    write("Resources/UI/UpgradeButton.json", upgrade_button_template())
    write("Resources/UI/Coin.json", coin_template())
    for rel, data in upgrade_sprites().items():
        write(rel, data)
    for rel, data in content_parts.resources().items():
        write(rel, data)
