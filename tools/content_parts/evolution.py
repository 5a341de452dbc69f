"""Evolution on the road and on the screen: evolution targets (a column of rings of evolution bullets that
burst off as it is shot), evolution towers (lines of bullets squeezed by a press), the alternative targets by
evolution-target level, and the evolution bar at the top of the run's interface that the bullets fly into.

Every level from 2 on gets its sources in the road window EVOLUTION_WINDOW (the rest of the road belongs to
the other tables). PALETTE and SIZES hold every colour and measure; SOURCES says which level gets what.
"""
import math

from content_kit import DARK, fill_parent, image, obj, rect, text

PALETTE = {
    "bullet": "#B46BFF", "bullet_glow": "#E7C8FF", "column": "#4B2A7A", "column_band": "#7C4DDB",
    "press": "#3A4150", "press_stripe": "#FFC83D", "frame": "#5A6274", "glass": "#BDEBFF",
    "bar_fill": "#B46BFF", "bar_back": DARK, "counter": "#E7C8FF", "health": "#FFFFFF",
}

SIZES = {
    "bullet": 0.3,              # diameter of an evolution bullet
    "bullet_mass": 0.2,
    "rings": 18,                 # a target breaks one ring per eighteenth of its health
    "ring_bullets": 4,
    "ring_radius": 1.3, "ring_gap": 0.17, "ring_base": 0.4,
    "target_width": 3.2,
    "pass_distance": 6.0,        # a source still standing this far ahead of the runner sinks away         # the hit box: a target or tower is shot from anywhere in its half of the road
    "tower_lines": 4, "line_bullets": 5, "line_gap": 0.62, "line_top": 2.6,
    "bar_width": 460, "bar_height": 40, "bar_y": -128,  # canvas units at the 720 x 1280 reference
    "canvas_distance": 3.0,      # how far in front of the camera the bar's plane lies
}

# The road window of the evolution sources, from level 2 on: [30, 56).
EVOLUTION_WINDOW = (30, 56)
L, C, R = -1.75, 0.0, 1.75

# The alternative targets under one changer: child i is shown at evolution-target level i (in the "Limit"
# sample); everyone else sees the last. Health grows with the level; every point of damage is evolution.
TARGET_HEALTH = [60, 64, 72]

# Per level: (kind, x, z). A tower's bullets carry TOWER_VALUE evolution each; a target gives its damage.
# Targets and towers stand in pairs, one per half of the road, so the runner shoots one whichever lane it runs.
SOURCES = {
    2: [("Tower", L, 50), ("Tower", R, 50)],
    3: [("Target", L, 50), ("Tower", R, 50)],
    4: [("Tower", L, 50), ("Target", R, 50)],
}
LATER = [("Target", L, 38), ("Target", R, 38), ("Tower", L, 54), ("Tower", R, 54)]
TOWER_HEALTH = {2: 6, 3: 8, 4: 8}
TOWER_VALUE = 3.5  # a whole tower (20 bullets) takes the first model to the second


def material(color, shader="Lit"):
    return {"type": "Material", "shader": shader, "color": color}


M = "Evolution/Materials/"


def curve(*keys):
    return {"keys": [list(k) for k in keys]}


def mesh(name, shape, mat, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), extra=(), **kw):
    return obj(name, [{"type": "MeshFilter", "mesh": f"Builtin/{shape}"},
                      {"type": "MeshRenderer", "materials": [M + mat]}] + list(extra),
               position=list(position), scale=list(scale), rotation=list(rotation), **kw)


def world_label(name, value, size, position):
    return obj(name, [{"type": "RectTransform", "sizeDelta": [320, 160]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
               [obj("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}] +
                    text(value, size, PALETTE["health"], width=6))],
               position=list(position), scale=[0.01, 0.01, 0.01])


# --- the evolution bullet ----------------------------------------------------------------------------------------

POP = curve((0, 1), (0.07, 1.45), (0.16, 1))


def flight():
    """Up and out to the point under the bar, then a short, quick hop into it, shrinking on the way."""
    return [{"flyHeight": 1.6, "flySpeed": 1.7, "lookSpeed": 0, "offset": [0, 0, 0],
             "scaleCurve": curve((0, 1), (0.5, 0.8), (1, 0.3))},
            {"flyHeight": 0.15, "flySpeed": 3.5, "lookSpeed": 0, "offset": [0, 0, 0],
             "scaleCurve": curve((0, 0.3), (1, 0.15))}]


def bullet(name, position, path, value=1.0):
    """An evolution bullet at rest; `path` is its own path in its template, `value` what it carries unless its
    target sets it."""
    s = SIZES["bullet"]
    return obj(name, [
        {"type": "MeshFilter", "mesh": "Builtin/SphereLowPoly"},
        {"type": "MeshRenderer", "materials": [M + "Bullet"]},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": True, "mass": SIZES["bullet_mass"], "drag": 0.6},
        {"type": "ForceScript", "forceType": "Directional", "force": 4, "direction": [0, 1.4, 0.6]},
        {"type": "ScaleAnimation", "scaleCurve": POP},
        {"type": "CurveMover"},
        {"type": "FlyToTargetList", "flyData": flight()},
        {"type": "EvolutionBullet", "evolutionValue": value, "_forceScript": path},
    ], position=[round(p, 3) for p in position], scale=[s, s, s], layer="Junk")


# --- targets -----------------------------------------------------------------------------------------------------

def ring_bullets(ring):
    n = SIZES["ring_bullets"]
    y = SIZES["ring_base"] + ring * SIZES["ring_gap"]
    r = SIZES["ring_radius"]
    offset = (ring % 2) * math.pi / n  # rings twist against each other
    return [bullet(f"Bullet {i}", (r * math.cos(offset + 2 * math.pi * i / n), y,
                                   -abs(r * math.sin(offset + 2 * math.pi * i / n)) * 0.55 - 0.05),
                   f"Rings/Ring {ring}/Bullet {i}")
            for i in range(n)]


def target_template(health):
    """A column wrapped in rings of bullets; the top ring is the last in the list and bursts off first."""
    rings = SIZES["rings"]
    top = SIZES["ring_base"] + rings * SIZES["ring_gap"]
    ring_objects = [obj(f"Ring {j}", [], ring_bullets(j)) for j in range(rings)]
    handlers = [{"bullets": [f"Rings/Ring {j}/Bullet {i}" for i in range(SIZES["ring_bullets"])]}
                for j in range(rings)]
    column = [mesh("Column", "CylinderLowPoly", "Column", (0, top / 2, 0), (1.2, top / 2, 1.2)),
              mesh("Base", "CylinderLowPoly", "ColumnBand", (0, 0.08, 0), (2.0, 0.08, 2.0)),
              mesh("Cap", "CylinderLowPoly", "ColumnBand", (0, top + 0.05, 0), (1.4, 0.08, 1.4))]
    return {"type": "Template", "root": obj("Evolution Target", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, top / 2, 0],
         "size": [SIZES["target_width"], top, 1.0]},
        {"type": "HealthScript", "_health": health, "_useText": True, "textMesh": "Label/Text"},
        sink(top + 1),
        {"type": "EvolutionTarget", "circleHandlers": handlers,
         "circles": [{"bulletCount": SIZES["ring_bullets"], "newLine": False} for _ in range(rings)],
         "dropDelay": 0.06, "dropDelayStep": 0.04, "flyDelay": 0.45, "flyDelayStep": 0.06,
         "force": 5, "forceStep": 1, "popStep": 0.03},
    ], column + [obj("Rings", [], ring_objects), world_label("Label", f"{health}", 110, (0, top + 0.6, 0))],
        layer="Obstacle")}


def sink(height):
    """Out of the run camera's way: a broken source sinks after its bullets are out, one left standing sinks
    as the runner comes up to it, before the camera reaches it."""
    return {"type": "EvolutionSourceSink", "delay": 0.6, "depth": height + 1.5, "sinkTime": 0.45,
            "passDistance": SIZES["pass_distance"]}


def target_changer(name, x, z):
    """The alternative targets, one per evolution-target level."""
    return obj(name, [{"type": "EvolutionTargetChangerByLevel"}],
               [{"template": f"Evolution/Target {i + 1}", "name": f"Target Level {i}", "active": False}
                for i in range(len(TARGET_HEALTH))], position=[x, 0, z])


# --- towers ------------------------------------------------------------------------------------------------------

def tower_line(i):
    n = SIZES["line_bullets"]
    y = SIZES["line_top"] - i * SIZES["line_gap"]
    bullets = [bullet(f"Bullet {b}", ((b - (n - 1) / 2) * 0.42, 0, -0.38), f"Line {i}/Squeeze/Bullet {b}", TOWER_VALUE) for b in range(n)]
    glass = [mesh(f"Glass {side}", "Cube", "Glass", (side * 0.62, 0, 0), (1.2, 0.42, 0.5),
                  extra=[{"type": "DisappearAfter", "runOnEnable": False}]) for side in (-1, 1)]
    return obj(f"Line {i}", [{"type": "Animator", "controller": "Evolution/LineController"},
                             {"type": "EvolutionTowerLine"}],
               [obj("Squeeze", [], glass + bullets)], position=[0, y, 0])


def tower_template():
    lines = SIZES["tower_lines"]
    top = SIZES["line_top"] + 0.32
    height = top + 0.6
    frame = [mesh(f"Post {side}", "Cube", "Frame", (side * 1.45, height / 2, 0), (0.2, height, 0.5))
             for side in (-1, 1)]
    frame += [mesh("Beam", "Cube", "Frame", (0, height, 0), (3.1, 0.22, 0.55)),
              mesh("Floor", "Cube", "Frame", (0, 0.08, 0), (3.1, 0.16, 0.8))]
    press = obj("Press", [], [mesh("Plate", "Cube", "Press", (0, 0.14, 0), (2.6, 0.28, 0.7)),
                              mesh("Stripe", "Cube", "PressStripe", (0, 0.14, -0.36), (2.4, 0.08, 0.02)),
                              mesh("Rod", "CylinderLowPoly", "Frame", (0, 0.7, 0), (0.22, 0.5, 0.22))],
                position=[0, top, 0])
    return {"type": "Template", "root": obj("Evolution Tower", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, height / 2, 0],
         "size": [SIZES["target_width"], height, 1.0]},
        {"type": "HealthScript", "_health": 12, "_useText": True, "textMesh": "Label/Text"},
        {"type": "Animation", "clip": "Evolution/TowerPush", "playAutomatically": False},
        {"type": "EvolutionTower", "line1Percent": 0.6, "line2Percent": 0.3, "line3Percent": 0.1,
         "pressStep": SIZES["line_gap"], "press": "Press"},
        # Its lines are gone within a quarter second of the last hit; then it clears the runner's way.
        sink(height),
    ], [tower_line(i) for i in range(lines)] + [press, obj("Frame", [], frame),
                                                world_label("Label", "12", 110, (0, height + 0.55, 0))],
        layer="Obstacle")}


def collect_effect():
    """The spark where a bullet lands in the bar: it plays on the bar's plane just in front of the camera,
    so it is a few small, hard dots that stay close to the bar's end."""
    return {"type": "Template", "root": {"name": "EvolutionBulletCollect", "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.25, "simulationSpace": "World",
        "startLifetime": [0.18, 0.28], "startSpeed": [0.25, 0.55], "startSize": [0.025, 0.045], "drag": 3,
        "startColor": PALETTE["bullet_glow"], "startColor2": "#FFFFFF", "randomColor": True, "rateOverTime": 0,
        "bursts": [{"time": 0, "count": 8}], "shape": "Sphere", "radius": 0.02, "radiusThickness": 0,
        "maxParticles": 16, "colorOverLifetime": {"alphas": [[0, 1], [0.7, 1], [1, 0]]},
        "sizeOverLifetime": {"keys": [[0, 1], [1, 0.3]]}}]}}


def clips():
    return {
        "Resources/Evolution/TowerPush.json": {
            "type": "AnimationClip", "name": "Push", "wrapMode": "Once", "length": 0.16,
            "tracks": [{"path": "Frame", "property": "LocalScale", "x": curve((0, 1), (0.05, 1.06), (0.16, 1)),
                        "y": curve((0, 1), (0.05, 0.95), (0.16, 1)), "z": curve((0, 1), (0.16, 1))}]},
        # Held at a normalised time: the further along, the flatter the line.
        "Resources/Evolution/LineSqueeze.json": {
            "type": "AnimationClip", "name": "Squeeze", "wrapMode": "Once", "length": 1,
            "tracks": [{"path": "Squeeze", "property": "LocalScale", "x": curve((0, 1), (1, 1.1)),
                        "y": curve((0, 1), (1, 0.55)), "z": curve((0, 1), (1, 1.1))}]},
        "Resources/Evolution/LineController.json": {
            "type": "AnimatorController", "layers": [{"name": "Base", "defaultState": "Squeeze", "states": [
                {"name": "Squeeze", "clip": "Evolution/LineSqueeze", "speed": 0}]}]},
    }


# --- the bar -----------------------------------------------------------------------------------------------------

def bar():
    w, h = SIZES["bar_width"], SIZES["bar_height"]
    r = rect((0.5, 1), (0.5, 1), (0, SIZES["bar_y"]), (w, h), (0.5, 0.5))
    counter = obj("Counter", [rect((1, 0), (1, 0), (-70, -30), (160, 56)),  # under the bar's end
                              {"type": "EvolutionBulletCounter", "showTime": 1.2,
                               "textMesh": "Evolution Canvas/Bar/Counter/Pop/Text",
                               "scaleUp": "Evolution Canvas/Bar/Counter/Pop",
                               "scaleDown": "Evolution Canvas/Bar/Counter"},
                              {"type": "ScaleAnimation", "scaleCurve": curve((0, 1), (0.18, 0))}],
                  [obj("Pop", [fill_parent(), {"type": "ScaleAnimation", "scaleCurve": curve((0, 0.7), (0.08, 1.25),
                                                                                            (0.18, 1))}],
                       [obj("Text", [fill_parent()] + text("+0", 40, PALETTE["counter"], width=4))])],
                  scale=[0, 0, 0])
    return obj("Bar", [r, {"type": "EvolutionBar", "PreFlyPoint": "Evolution Canvas/Bar/Pre Fly Point",
                           "EndFlyPoint": "Evolution Canvas/Bar/End Fly Point"}], [
        obj("Back", [fill_parent(-8), image(PALETTE["bar_back"])]),
        obj("Fill", [fill_parent(0), image(PALETTE["bar_fill"], "Builtin/Sprites/Square", imageType="Filled",
                                            fillMethod="Horizontal", fillOrigin=0, fillAmount=0),
                     {"type": "EvolutionFill"}]),
        obj("Icon", [rect((0, 0.5), (0, 0.5), (-6, 0), (58, 58)), image(PALETTE["bar_fill"], "Builtin/Sprites/Circle")],
            [obj("Mark", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (34, 34)), image("#FFFFFF", "Builtin/Sprites/Star")])]),
        obj("Text", [fill_parent()] + text("EVO 0", 28) + [{"type": "EvolutionText", "addition": "EVO "}]),
        counter,
        obj("Pre Fly Point", [rect((0.5, 0.5), (0.5, 0.5), (0, -170), (10, 10))]),
        obj("End Fly Point", [rect((0, 0.5), (0, 0.5), (0, 0), (10, 10))]),
    ])


def bar_canvas():
    """A canvas on a plane just in front of the main camera, so the bar's points lie in the world where the
    bar is seen and the bullets fly into it."""
    return obj("Evolution Canvas", [
        {"type": "RectTransform"},
        {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "Main Camera",
         "planeDistance": SIZES["canvas_distance"], "sortingOrder": -1},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
         "matchWidthOrHeight": 0}], [bar()])


# --- content -----------------------------------------------------------------------------------------------------

def resources():
    out = {
        "Resources/Evolution/Materials/Bullet.json": material(PALETTE["bullet"], "Unlit"),
        "Resources/Evolution/Materials/Column.json": material(PALETTE["column"]),
        "Resources/Evolution/Materials/ColumnBand.json": material(PALETTE["column_band"]),
        "Resources/Evolution/Materials/Press.json": material(PALETTE["press"]),
        "Resources/Evolution/Materials/PressStripe.json": material(PALETTE["press_stripe"]),
        "Resources/Evolution/Materials/Frame.json": material(PALETTE["frame"]),
        "Resources/Evolution/Materials/Glass.json": material(PALETTE["glass"]),
        "Resources/Evolution/Tower.json": tower_template(),
        "Resources/Effects/EvolutionBulletCollect.json": collect_effect(),
    }
    out.update(clips())
    for i, health in enumerate(TARGET_HEALTH):
        out[f"Resources/Evolution/Target {i + 1}.json"] = target_template(health)
    return out


def level_scene_objects():
    return [bar_canvas()]


def _tower(number, x, z):
    health = TOWER_HEALTH.get(number, 6 + number)
    return {"template": "Evolution/Tower", "name": _name("Tower", x, z), "position": [x, 0, z],
            "components": [{"type": "HealthScript", "_health": health}],
            "overrides": {"Label/Text": {"components": [{"type": "Text", "text": f"{health:g}"}]}}}


def _name(kind, x, z):
    side = {L: " Left", C: "", R: " Right"}[x]
    return f"Evolution {kind} {z:g}{side}"


def level_placements(number):
    if number < 2:
        return []
    out = []
    for kind, x, z in SOURCES.get(number, LATER):
        assert EVOLUTION_WINDOW[0] <= z < EVOLUTION_WINDOW[1], (number, kind, z)
        out.append(_tower(number, x, z) if kind == "Tower" else target_changer(_name(kind, x, z), x, z))
    return out
