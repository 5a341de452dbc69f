"""Ammo: the two magazines that feed the guns and the manager that owns them.

A magazine is a rack of rounds beside its gun's magazine holder, on the outer side of the hand: two columns
of LIVE rounds running back from the hand, each round pointing forward with its value beside it on the outer
side, turned to the game camera. The holders run down the inner column from the front, then down the outer
one; since the round that fires next is always seated in holder 0, the inner column reads the next LIVE
shots in order. The first LIVE entries are the
magazine's cycle of values, the rest mirror them. The load clip kicks the rack, re-seats the rounds (the one
fired goes to the last holder) and throws out a casing.
Round looks use the bullet's looks and value bands (weapons.py), so a round looks like the bullet it fires.
"""
import math

from content_kit import INK, obj, text
from content_parts.weapons import PALETTE as WEAPON_PALETTE, SIZES as WEAPON_SIZES

LIVE = 4      # live rounds per magazine
ENTRIES = 8   # live rounds and their mirrors

SIZES = {
    "row_gap": 0.62,          # between the rounds of a column, along the road
    "drop": 0.25,             # each round lower than the one before: the columns hang back from the hand
    "column_gap": 1.3,        # between the two columns; room for a value of four characters
    "side": 0.42,             # from the magazine holder outwards to the inner column
    "lift": 0.05,             # above the magazine holder
    "forward": 0.35,          # of the first row from the magazine holder
    "outer_scale": 0.85,      # the outer column holds the later shots, a little smaller
    "round_scale": 0.9,       # of the fired bullet's size
    "text_offset": 0.22,      # from the round's centre outwards to the value's near edge
    "text_tilt": 36,          # towards the game camera, degrees
    "font_size": 36,          # canvas units; 100 units are one world unit
    "replace_distance": 0.6,  # a dragged ammo snaps into a slot closer than this
    "rail": [0.08, 0.06],     # width and height of the rail under a column
}
PALETTE = {"rail": "#26335C", "text": "#FFFFFF", "outline": INK}
START_VALUES = [1, 1, 1, 1]   # the level's start resets them to the bullet damage


def material(color):
    return {"type": "Material", "shader": "Lit", "color": color}


def look(i, here):
    """One of the bullet's looks, for the value band [lo, hi); `here` is the path of its round."""
    lo, hi = WEAPON_SIZES["bullet_bands"][i], WEAPON_SIZES["bullet_bands"][i + 1]
    w = WEAPON_SIZES["bullet_width"] * SIZES["round_scale"]
    length = WEAPON_SIZES["bullet_length"] * SIZES["round_scale"]
    name = f"Look {i + 1}"
    return obj(name, [
        {"type": "MeshFilter", "mesh": "Builtin/CapsuleLowPoly"},
        {"type": "MeshRenderer", "materials": [f"Weapons/Materials/Bullet{i + 1}"]},
        {"type": "BulletShell", "_range": [lo, hi], "_rndr": f"{here}/{name}",
         "_imitateMaterial": "Weapons/Materials/Grey"},
    ], rotation=[90, 0, 0], scale=[w, length / 2, w], active=False)


def value_text(name, side, active=True):
    align = "MiddleLeft" if side > 0 else "MiddleRight"
    return obj(name, [{"type": "RectTransform", "sizeDelta": [100, 50]}]
               + text("1", SIZES["font_size"], PALETTE["text"], align=align, outline=PALETTE["outline"], width=4),
               **({} if active else {"active": False}))


def canvas(side):
    """The value beside the round, on the outer side: its near edge at text_offset."""
    width = 100
    x = side * (SIZES["text_offset"] + width / 2 * 0.01)
    return obj("Value Canvas", [{"type": "RectTransform", "sizeDelta": [width, 50]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
               [value_text("Value", side), value_text("Placement Value", side, active=False)],
               position=[round(x, 3), 0.05, 0], rotation=[SIZES["text_tilt"], 0, 0], scale=[0.01, 0.01, 0.01])


def entry(e, side):
    """Entry e of the magazine, seated in holder e."""
    here = f"Feed/Holder {e}/Ammo {e}"
    ammo = {"type": "Ammo", "_value": START_VALUES[e % LIVE], "canvas": f"{here}/Value Canvas",
            "_textMesh": f"{here}/Value Canvas/Value", "_textMesh1": f"{here}/Value Canvas/Placement Value"}
    if e >= LIVE:
        live = e % LIVE
        ammo.update({"imitate": True, "imitationTarget": f"Feed/Holder {live}/Ammo {live}"})
    w = WEAPON_SIZES["bullet_width"] * SIZES["round_scale"]
    looks = [look(i, here) for i in range(len(WEAPON_PALETTE["bullet"]))]
    return obj(f"Ammo {e}", [
        ammo,
        {"type": "Rigidbody", "isKinematic": True, "mass": 0.2},
        {"type": "BoxCollider", "size": [w, w, WEAPON_SIZES["bullet_length"] * SIZES["round_scale"]]},
    ], looks + [canvas(side)], layer=14)


def holder_position(e, side):
    column, row = divmod(e, LIVE)
    x = side * (SIZES["side"] + SIZES["column_gap"] * column)
    return [round(x, 3), round(SIZES["lift"] - SIZES["drop"] * row, 3), round(SIZES["forward"] - SIZES["row_gap"] * row, 3)]


def rail(column, side):
    """A bar under a column of rounds, sloping down with it."""
    first, last = holder_position(column * LIVE, side), holder_position(column * LIVE + LIVE - 1, side)
    run, fall = first[2] - last[2], first[1] - last[1]
    length = math.hypot(run, fall) + 0.6
    below = 0.14 * (SIZES["outer_scale"] if column else 1)
    middle = [first[0], round((first[1] + last[1]) / 2 - below, 3), round((first[2] + last[2]) / 2, 3)]
    bar_width, bar_height = SIZES["rail"]
    return obj(f"Rail {column + 1}", [{"type": "MeshFilter", "mesh": "Builtin/Cube"},
                                      {"type": "MeshRenderer", "materials": ["Ammo/Rail"]}],
               position=middle, rotation=[round(-math.degrees(math.atan2(fall, run)), 2), 0, 0],
               scale=[bar_width, bar_height, round(length, 3)])


def magazine_template(side):
    """side 1: right of the first gun; -1: left of the second."""
    holders = [obj(f"Holder {e}", [], [entry(e, side)], position=holder_position(e, side),
                   scale=[SIZES["outer_scale"]] * 3 if e >= LIVE else [1, 1, 1]) for e in range(ENTRIES)]
    rails = [rail(row, side) for row in range(ENTRIES // LIVE)]
    root = obj("Magazine", [
        {"type": "Magazine", "defaultAnimationSpeed": 1, "ammoRepeat": LIVE,
         "ammoHolders": [f"Feed/Holder {e}" for e in range(ENTRIES)],
         "ammos": [f"Feed/Holder {e}/Ammo {e}" for e in range(ENTRIES)]},
        {"type": "Animator", "controller": "Ammo/MagazineController"},
        {"type": "RagdollHandler", "getChilds": True},
        {"type": "EmptyBulletCasingEmitter", "_particleSystem": "Ammo/Casing"},
    ], [obj("Feed", [], holders + rails)], active=False)
    return {"type": "Template", "root": root}


def load_clip():
    """The rack kicks back as the round leaves; the rounds are re-seated at the height of the kick."""
    kick, t = 0.08, 0.08
    return {"type": "AnimationClip", "name": "Load", "wrapMode": "Once", "length": 0.24, "tracks": [
        {"path": "Feed", "property": "LocalPosition", "y": {"keys": [[0, 0], [t, 0.03], [0.24, 0]]},
         "z": {"keys": [[0, 0], [t, -kick], [0.24, 0]]}}],
        "events": [{"time": 0.02, "function": "Emmit"}, {"time": t, "function": "Relocate"},
                   {"time": 0.24, "function": "Loaded"}]}


def rest_clip():
    return {"type": "AnimationClip", "name": "Rest", "wrapMode": "Loop", "length": 1,
            "tracks": [{"path": "Feed", "property": "LocalPosition", "y": {"keys": [[0, 0], [1, 0]]},
                        "z": {"keys": [[0, 0], [1, 0]]}}]}


def mid_game_clip():
    """The placement pose: the line lifted a little, so the rounds stand clear of the stand."""
    return {"type": "AnimationClip", "name": "MidGame", "wrapMode": "Loop", "length": 1,
            "tracks": [{"path": "Feed", "property": "LocalPosition", "y": {"keys": [[0, 0.15], [1, 0.15]]},
                        "z": {"keys": [[0, 0], [1, 0]]}}]}


def controller():
    to_mid = {"to": "MidGame", "duration": 0.15, "conditions": [{"parameter": "MidGame", "mode": "If"}]}
    return {"type": "AnimatorController",
            "parameters": [{"name": "Load", "type": "Trigger"}, {"name": "MidGame", "type": "Bool"}],
            "layers": [{"name": "Base", "defaultState": "Rest", "states": [
                {"name": "Rest", "clip": "Ammo/Rest", "transitions": [
                    to_mid, {"to": "Load", "duration": 0, "conditions": [{"parameter": "Load"}]}]},
                {"name": "Load", "clip": "Ammo/Load", "transitions": [
                    to_mid, {"to": "Rest", "hasExitTime": True, "exitTime": 1, "duration": 0}]},
                {"name": "MidGame", "clip": "Ammo/MidGame", "transitions": [
                    {"to": "Rest", "duration": 0.15, "conditions": [{"parameter": "MidGame", "mode": "IfNot"}]}]},
            ]}]}


def casing_template():
    """A spent case thrown up and out of the line; the emitter colours it like the round fired. It flies
    with the magazine and shrinks away beside it: left in the world, the cases would fall behind the runner
    and pass right in front of the camera."""
    return {"type": "Template", "root": obj("Casing", [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.1, "simulationSpace": "Local",
        "startLifetime": [0.35, 0.45], "startSpeed": [2.0, 2.6], "startSize": [0.08, 0.1], "gravityModifier": 1.2,
        "startColor": "#FFFFFF", "rateOverTime": 0, "bursts": [{"time": 0, "count": 1}], "shape": "Cone",
        "angle": 25, "radius": 0.02, "maxParticles": 2, "sizeOverLifetime": {"keys": [[0, 1], [0.7, 1], [1, 0]]}}],
        rotation=[-60, 0, 0])}


def resources():
    return {
        "Resources/Ammo/Magazine1.json": magazine_template(1),
        "Resources/Ammo/Magazine2.json": magazine_template(-1),
        "Resources/Ammo/Rail.json": material(PALETTE["rail"]),
        "Resources/Ammo/Load.json": load_clip(),
        "Resources/Ammo/Rest.json": rest_clip(),
        "Resources/Ammo/MidGame.json": mid_game_clip(),
        "Resources/Ammo/MagazineController.json": controller(),
        "Resources/Ammo/Casing.json": casing_template(),
    }


def level_scene_objects():
    return [obj("Magazines", [{"type": "MagazineManager", "_replaceDistance": SIZES["replace_distance"],
                               "_magazine1": "Magazines/Magazine 1", "_magazine2": "Magazines/Magazine 2"}], [
        {"template": "Ammo/Magazine1", "name": "Magazine 1"},
        {"template": "Ammo/Magazine2", "name": "Magazine 2"},
    ])]
