"""Road bullets and the bullet collector.

A road bullet stands on the road with its value over it, wearing the look of the bullet it will fire (the same
value bands and colours as weapons.py): a coloured tip on a brass case, turning slowly. Shots raise its value; the
runner's touch sends it in a hop onto the conveyor band, which carries it to the collector. A negative bullet
stands on a striped tower; shot up to 0 the tower bursts apart and the bullet drops to the road, and once the
runner has passed it, it is collected wherever the runner ran.

The collector is a gantry over the road and the band, near the road's end. Bullets arriving on the band hop into
the next holder of its row of ammo slots on the beam (rounds like the magazine's, ammo.py), above the drag surface
of the placement phase; the runner passing under the beam starts the placement phase (midgame.py). Its stand holds the poses the guns and magazines take when the player
places the ammo by hand.

The level tables (level_design.py) place both: ("Bullet", x, z, value) and ("Collector", 0, z).
"""
from content_kit import INK, obj, text
from content_parts import midgame
from content_parts.ammo import SIZES as AMMO_SIZES, look as ammo_look
from content_parts.obstacles import burst, debris, world_label
from content_parts.weapons import PALETTE as WEAPON_PALETTE, SIZES as WEAPON_SIZES
from content_parts import world

PALETTE = {
    "case": "#E8B64C", "case_rim": "#B8862A", "tower": "#E9EDF3", "tower_band": "#FF4D4F",
    "arch": "#3D8BFF", "arch_dark": "#2456B8", "pad": "#FFD23F", "slot": "#26335C", "value": "#FFFFFF",
}
SIZES = {
    "bullet_scale": 2.3,      # of the fired bullet's width: a road bullet reads at phone size
    "tip_length": 0.72,
    "case_height": 0.58,
    "spin": 90,               # degrees a second
    "label_height": 1.55,     # of the value above the pivot
    "label_font": 120,
    "tower_height": 1.3,      # the pivot stands this high on a tower
    "tower_radius": 0.52,
    "hit_volume": [1.2, 2.9, 1.2],  # the trigger that shots and the runner touch, from the road up
    "holders": 6,
    "holder_gap": 1.0,
    "holder_scale": 1.6,
    "slot_text_tilt": -37,    # the row's values face the cameras behind and above it      # the row's rounds, a little larger than the magazine's
    "row_height": 2.35,       # top of the beam: over the runner's head, above the placement's drag surface
    "hood_height": 1.5,
    "behind_interval": 0.2,   # how often a tower bullet checks whether the runner has passed it
}
TEMPLATE = "Collect/Road Bullet"
COLLECTOR = "Collect/Bullet Collector"
M = "Collect/Materials/"


def material(color, shader="Lit"):
    return {"type": "Material", "shader": shader, "color": color}


def mesh(name, shape, mat, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), **extra):
    return obj(name, [{"type": "MeshFilter", "mesh": f"Builtin/{shape}"},
                      {"type": "MeshRenderer", "materials": [mat]}],
               position=list(position), scale=list(scale), rotation=list(rotation), **extra)


def curve(*keys):
    return {"keys": [list(k) for k in keys]}


# --- the road bullet ---------------------------------------------------------------------------------------------

def bullet_look(i, here):
    """One value band's look, upright: the band's coloured tip on a brass case. `here` is its parent's path."""
    lo, hi = WEAPON_SIZES["bullet_bands"][i], WEAPON_SIZES["bullet_bands"][i + 1]
    w = WEAPON_SIZES["bullet_width"] * SIZES["bullet_scale"]
    tip, case = SIZES["tip_length"], SIZES["case_height"]
    name = f"Look {i + 1}"
    return obj(name, [{"type": "BulletShell", "_range": [lo, hi], "_rndr": f"{here}/{name}/Tip",
                      "_imitateMaterial": "Weapons/Materials/Grey"}], [
        mesh("Case", "CylinderLowPoly", M + "Case", (0, case / 2, 0), (w, case / 2, w)),
        mesh("Rim", "CylinderLowPoly", M + "CaseRim", (0, 0.03, 0), (w * 1.08, 0.03, w * 1.08)),
        mesh("Tip", "CapsuleLowPoly", f"Weapons/Materials/Bullet{i + 1}", (0, case + tip / 2 - 0.08, 0),
             (w * 0.96, tip / 2, w * 0.96)),
    ], active=False)


def tower():
    h, r = SIZES["tower_height"], SIZES["tower_radius"]
    bands = [mesh(f"Band {i}", "CylinderLowPoly", M + "TowerBand", (0, h * f, 0), (r * 2.04, 0.07, r * 2.04))
             for i, f in enumerate((0.3, 0.7))]
    return obj("Tower", [], [mesh("Column", "CylinderLowPoly", M + "Tower", (0, h / 2, 0), (r * 2, h / 2, r * 2)),
                             mesh("Top", "CylinderLowPoly", M + "TowerBand", (0, h - 0.04, 0),
                                  (r * 2.2, 0.05, r * 2.2))] + bands)


def broken_tower():
    h, r = SIZES["tower_height"], SIZES["tower_radius"]
    pieces = [debris(f"Piece {i}", M + ("TowerBand" if i % 3 == 1 else "Tower"),
                     ((i % 2 - 0.5) * r, h * (0.2 + 0.3 * (i // 2)), ((i % 3) - 1) * 0.2), (r, h * 0.3, r), delay=1.0)
              for i in range(6)]
    return obj("Broken Tower", [dict(burst(45), center=[0, 0.2, 0])], pieces, active=False)


def road_bullet_template():
    """Looks, value and tower of one road bullet; the level tables set the value."""
    looks = [bullet_look(i, "Pivot/Spin") for i in range(len(WEAPON_PALETTE["bullet"]))]
    hx, hy, hz = SIZES["hit_volume"]
    label = world_label("Label", "1", SIZES["label_font"], (0, SIZES["label_height"], 0), width=360, height=160,
                        color=PALETTE["value"])
    pivot = obj("Pivot", [
        {"type": "Rigidbody", "isKinematic": True, "mass": 0.6},
        {"type": "BoxCollider", "center": [0, 0.55, 0], "size": [0.55, 1.1, 0.55]},
    ], [obj("Spin", [{"type": "ObjectRotator", "runOnEnable": True, "axis": [0, 1, 0], "speed": SIZES["spin"]}],
            looks), label])
    root = obj("Road Bullet", [
        {"type": "CollectableBullet", "_value": 1, "_textMesh": "Pivot/Label/Text", "pivotRb": "Pivot",
         "solidTower": "Tower", "piecedTower": "Broken Tower", "towerHeight": SIZES["tower_height"]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "BoxCollider", "isTrigger": True, "center": [0, hy / 2, 0], "size": [hx, hy, hz]},
        {"type": "FlyToTarget", "flyHeight": 2, "flySpeed": 2.5, "lookSpeed": 10, "offset": [0, 1.2, 0.6],
         "scaleCurve": curve((0, 1), (1, 0.5))},
        {"type": "CurveMover"},
        # onto the band in a hop of about 0.35 s; the band carries it on
        {"type": "BandLocator", "flyHeight": 1.8, "flySpeed": 0.9, "offset": [0, 0.02, 0]},
        {"type": "BandMover"},
    ], [pivot, tower(), broken_tower()], layer="Collectable")
    return {"type": "Template", "root": root}


def road_bullet(name, x, z, value):
    """A placement of the road bullet; a negative one stands on its tower and is collected once passed."""
    components = [{"type": "CollectableBullet", "_value": value}]
    if value < 0:
        components.append({"type": "CollectWithPlayerZ", "interval": SIZES["behind_interval"]})
    return {"template": TEMPLATE, "name": name, "position": [x, 0, z], "components": components}


# --- the collector -----------------------------------------------------------------------------------------------

def slot_value(name, active=True):
    # The presentation turns the text to (90, -90, 0); it starts there, so it reads the same before and after.
    return obj(name, [{"type": "RectTransform", "sizeDelta": [120, 50]}]
               + text("0", AMMO_SIZES["font_size"], PALETTE["value"], outline=INK, width=4),
               rotation=[90, -90, 0], **({} if active else {"active": False}))


def slot_canvas():
    """The value over the round, tilted towards the cameras behind and above the row."""
    value_canvas = obj("Value Canvas", [{"type": "RectTransform", "sizeDelta": [120, 50]},
                                        {"type": "Canvas", "renderMode": "WorldSpace"}],
                       [slot_value("Value"), slot_value("Placement Value", active=False)],
                       rotation=[0, 90, 0], scale=[0.01, 0.01, 0.01])
    return obj("Value Mount", [], [value_canvas], position=[0, 0.3, 0.05], rotation=[SIZES["slot_text_tilt"], 0, 0])


def slot(i):
    """Ammo slot i of the row, seated in holder i: a round like the magazine's, hidden until a bullet lands."""
    here = f"Row/Holder {i}/Ammo {i}"
    text_path = f"{here}/Value Mount/Value Canvas"
    w = WEAPON_SIZES["bullet_width"] * AMMO_SIZES["round_scale"]
    looks = [ammo_look(b, here) for b in range(len(WEAPON_PALETTE["bullet"]))]
    return obj(f"Ammo {i}", [
        {"type": "Ammo", "_value": 0, "canvas": text_path, "_textMesh": f"{text_path}/Value",
         "_textMesh1": f"{text_path}/Placement Value"},
        {"type": "Rigidbody", "isKinematic": True, "mass": 0.2},
        {"type": "BoxCollider", "size": [w * 1.6, w * 1.6, WEAPON_SIZES["bullet_length"] * AMMO_SIZES["round_scale"]]},
        midgame.ammo_drager([0, 0.24, 0.3]),
    ], looks + [slot_canvas()], layer=14, active=False)


def holder_x(i):
    return round((i - (SIZES["holders"] - 1) / 2) * SIZES["holder_gap"], 3)


def gantry():
    """Posts at the road's sides and over the band, a beam across the road that the row of slots sits on, and a
    hood over the band where the bullets come in."""
    band_x, band_w = world.SIZES["band_x"], world.SIZES["band_width"]
    road = world.SIZES["road_width"]
    y = SIZES["row_height"]
    left, right = -road / 2 - 0.2, band_x + band_w / 2 + 0.25
    posts = [mesh(f"Post {i}", "Cube", M + "Arch", (x, y / 2, 0.55), (0.3, y, 0.5))
             for i, x in enumerate((left, road / 2 + 0.2, right))]
    beam = mesh("Beam", "Cube", M + "Arch", ((left + road / 2 + 0.2) / 2, y - 0.14, 0.55),
                (road + 0.7, 0.28, 1.1))
    edge = mesh("Edge", "Cube", M + "ArchDark", ((left + road / 2 + 0.2) / 2, y - 0.2, -0.02),
                (road + 0.7, 0.16, 0.06))
    hood_h = SIZES["hood_height"]
    hood = mesh("Hood", "Cube", M + "ArchDark", (band_x, hood_h, 0.55), (band_w + 0.7, 0.2, 1.6))
    lip = mesh("Hood Lip", "Cube", M + "Pad", (band_x, hood_h - 0.16, -0.22), (band_w + 0.7, 0.12, 0.06))
    sign = world_label("Sign", "AMMO", 70, (band_x - 0.35, hood_h + 0.4, 0.4), width=240, height=100,
                       color=PALETTE["pad"])
    return obj("Gantry", [], posts + [beam, edge, hood, lip, sign])


def stand():
    """The poses of the guns and magazines while the player places the ammo by hand, in front of the row."""
    return obj("Stand", [], [
        obj("Gun 1", [], position=[0.45, 1.5, 7.0]),
        obj("Gun 2", [], position=[-0.45, 1.5, 7.0]),
        obj("Mag 1", [], position=[0.35, 1.45, 5.4]),
        obj("Mag 2", [], position=[-0.35, 1.45, 5.4]),
    ])


def collector_template():
    n = SIZES["holders"]
    s = SIZES["holder_scale"]
    y = SIZES["row_height"]
    holders = [obj(f"Holder {i}", [], [slot(i)], position=[holder_x(i), y + 0.12, 0.55], scale=[s, s, s])
               for i in range(n)]
    pads = [mesh(f"Pad {i}", "Cube", M + "Slot", (holder_x(i), y + 0.01, 0.55), (0.8, 0.04, 0.95)) for i in range(n)]
    road = world.SIZES["road_width"]
    band_x = world.SIZES["band_x"]
    left, right = -road / 2, band_x + world.SIZES["band_width"] / 2 + 0.2
    root = obj("Bullet Collector", [
        {"type": "BulletCollector", "holders": [f"Row/Holder {i}" for i in range(n)],
         "gun1": "Stand/Gun 1", "gun2": "Stand/Gun 2", "mag1": "Stand/Mag 1", "mag2": "Stand/Mag 2",
         "ammos": [f"Row/Holder {i}/Ammo {i}" for i in range(n)]},
        {"type": "BoxCollider", "isTrigger": True, "center": [(left + right) / 2, 1.5, 0],
         "size": [right - left, 3, 1.0]},
    ], [gantry(), obj("Row", [], holders + pads), stand()], layer="Collectable")
    return {"type": "Template", "root": root}


def collector(z, manual=False):
    """The collector at `z`; `manual`: the level's placement phase is played by hand."""
    o = {"template": COLLECTOR, "name": f"Bullet Collector {z:g}", "position": [0, 0, z]}
    if manual:
        o["components"] = [{"type": "BulletCollector", "manualPlacement": True}]
    return o


# --- content -----------------------------------------------------------------------------------------------------

def resources():
    out = {
        f"Resources/{TEMPLATE}.json": road_bullet_template(),
        f"Resources/{COLLECTOR}.json": collector_template(),
    }
    colors = {"Case": PALETTE["case"], "CaseRim": PALETTE["case_rim"], "Tower": PALETTE["tower"],
              "TowerBand": PALETTE["tower_band"], "Arch": PALETTE["arch"], "ArchDark": PALETTE["arch_dark"],
              "Pad": PALETTE["pad"], "Slot": PALETTE["slot"]}
    for name, color in colors.items():
        out[f"Resources/{M}{name}.json"] = material(color)
    return out
