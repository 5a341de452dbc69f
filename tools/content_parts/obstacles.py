"""Obstacles of the road: plank walls, cases, piggy banks on a path, bullet blocks, pop-up blocks, the moving
block, spikes that hurt, the bumper that throws the runner back, money pickups and the floating numbers.
Colours and measures are tuned in PALETTE and the template functions below."""
from content_kit import obj, text

PALETTE = {
    "wood": "#C98B4E", "wood_dark": "#9A6332", "crate": "#D9A35B", "crate_band": "#8C5A2B",
    "piggy": "#FF9EC4", "piggy_dark": "#E0679A", "coin": "#FFC83D", "steel": "#7D8797", "steel_dark": "#59616E",
    "popup": "#45C4FF", "mover": "#8A6CFF", "spike": "#E8ECF2", "spike_base": "#FF4D4F", "bumper": "#FF8A00",
    "health_text": "#FFFFFF", "plank_text": "#FFE3B0",
}

LAYER_OBSTACLE, LAYER_COLLECTABLE, LAYER_JUNK = "Obstacle", "Collectable", "Junk"


def material_path(name):
    return f"Obstacles/Materials/{name}"


def mesh(name, shape, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), extra=(), **kw):
    return obj(name, [{"type": "MeshFilter", "mesh": f"Builtin/{shape}"},
                      {"type": "MeshRenderer", "materials": [material]}] + list(extra),
               position=list(position), scale=list(scale), rotation=list(rotation), **kw)


def world_label(name, value, size, position, width=320, height=160, color="#FFFFFF", extra=()):
    """A text on a world-space canvas 1/100 of a unit per canvas pixel, facing the runner."""
    return obj(name, [{"type": "RectTransform", "sizeDelta": [width, height]},
                      {"type": "Canvas", "renderMode": "WorldSpace"}],
               [obj("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}] +
                    text(value, size, color, width=6) + list(extra))],
               position=list(position), scale=[0.01, 0.01, 0.01])


def curve(*keys):
    return {"keys": [list(k) for k in keys]}


POP_CURVE = curve((0, 1), (0.06, 1.12), (0.14, 1))
SHRINK_CURVE = curve((0, 1), (0.2, 0))


def debris(name, material, position, scale, delay=1.2, mass=0.3):
    """A loose piece: falls under physics, then shrinks away."""
    return mesh(name, "Cube", material, position, scale, extra=[
        {"type": "Rigidbody", "mass": mass, "continuousCollision": False}, {"type": "BoxCollider"},
        {"type": "DisappearAfter", "runOnEnable": True, "delay": delay, "shrinkTime": 0.3}], layer=LAYER_JUNK)


def burst(force=60):
    """Throws the pieces below it up and apart when they are shown."""
    return {"type": "ForceScript", "forceType": "Explosion", "force": force, "center": [0, 0, -0.4], "radius": 4,
            "runOnEnable": True, "forceChildren": True}


# --- money pickup and floating numbers ------------------------------------------------------------------------

def coin(name="Coin", position=(0, 0.7, 0), active=False, path="."):
    """A money pickup. It pays the weapon's income when the runner touches it, then shrinks away. `path` is its
    own path from the root of the template it is in."""
    return obj(name, [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.8},
        {"type": "CollectableMoney"},
        {"type": "ScaleAnimation", "scaleCurve": SHRINK_CURVE},
        {"type": "ScaleDownOnCollect", "scaleAnimation": path},
        {"type": "Animation", "clip": "Obstacles/CoinSpin"},
    ], [obj("Spin", [], [mesh("Face", "Cylinder", material_path("Coin"), (0, 0, 0), (0.7, 0.07, 0.7), (90, 0, 0)),
                        mesh("Mark", "Cube", material_path("CoinDark"), (0, 0, -0.045), (0.16, 0.4, 0.02))])],
        position=list(position), layer=LAYER_COLLECTABLE, **({} if active else {"active": False}))


def damage_number():
    return {"type": "Template", "root": obj("Damage Number", [
        {"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Canvas", "renderMode": "WorldSpace"},
        {"type": "DamageTextScript"}], [
        obj("Text", [{"type": "RectTransform", "sizeDelta": [300, 120]}] + text("0", 90, "#FFFFFF", width=6))],
        scale=[0.012, 0.012, 0.012])}


def damage_indicator():
    return obj("Damage Indicator", [{"type": "DamageIndicator", "count": 12, "prefText": "Obstacles/Damage Number",
                                     "speed": 1.4, "spread": 0.4,
                                     "moveCurve": curve((0, 2.5, 0, 3), (1, 3.8, 0.6, 0)),
                                     "scaleCurve": curve((0, 0.4), (0.12, 1.25), (0.3, 1), (0.8, 1), (1, 0)),
                                     "colors": [
                                         {"n": "White", "colorType": "White", "color": "#FFFFFF"},
                                         {"n": "Red", "colorType": "Red", "color": "#FF4D4F"},
                                         {"n": "Orange", "colorType": "Orange", "color": "#FF8A00"},
                                         {"n": "Yellow", "colorType": "Yellow", "color": "#FFD93D"},
                                         {"n": "Green", "colorType": "Green", "color": "#52E07A"},
                                         {"n": "Blue", "colorType": "Blue", "color": "#45C4FF"},
                                         {"n": "Purple", "colorType": "Purple", "color": "#A98BFF"}]}])


# --- plank wall ---------------------------------------------------------------------------------------------------

def plank_wall(planks=3, health=6, width=3.3):
    """A row of planks; `health` hits break it, one plank every health / planks hits."""
    rows = []
    # Heavy enough that the breaking push tumbles the halves off the gate rather than out of sight.
    for i in range(planks):
        y = 0.45 + i * 0.8
        halves = [debris(f"{side} Half", material_path("Wood" if i % 2 == 0 else "WoodDark"),
                         (x, 0, 0), (width / 2 - 0.04, 0.62, 0.16), mass=1.5) for side, x in (("Left", -width / 4), ("Right", width / 4))]
        for half in halves:
            half["components"][2]["isKinematic"] = True
            half["components"][4]["runOnEnable"] = False
        rows.append(obj(f"Plank {i}", [{"type": "Plank"}], halves, position=[0, y, 0]))
    return {"type": "Template", "root": obj("Plank Wall", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.4 * planks + 0.05, 0], "size": [width, 0.8 * planks, 0.4]},
        {"type": "PlankManager", "health": health, "planks": [f"Plank {i}" for i in range(planks)], "textMesh": "Label/Text"},
    ], rows + [world_label("Label", f"-{health}", 90, (0, 0.4 * planks + 0.05, -0.2), color=PALETTE["plank_text"])],
        layer=LAYER_OBSTACLE)}


# --- case and piggy bank -----------------------------------------------------------------------------------------

def case(health=4, reward=5):
    pieces = [debris(f"Piece {i}", material_path("Crate" if i % 2 else "CrateBand"),
                     ((i % 2 - 0.5) * 0.6, 0.35 + (i // 2) * 0.6, 0), (0.55, 0.55, 1.1)) for i in range(4)]
    return {"type": "Template", "root": obj("Case", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.3, 2.0, 1.3]},
        {"type": "HealthScript", "_health": health, "_popupOnDamage": True, "_popupCurve": POP_CURVE},
        {"type": "Animator", "controller": "Obstacles/CaseController"},
        {"type": "Case", "reward": reward, "textMesh": "Label/Text", "money": "Coin", "breaked": "Broken"},
    ], [
        obj("Body", [], [mesh("Box", "Cube", material_path("Crate"), (0, 0.6, 0), (1.2, 1.2, 1.2)),
                         mesh("Band Top", "Cube", material_path("CrateBand"), (0, 1.08, 0), (1.24, 0.14, 1.24)),
                         mesh("Band Bottom", "Cube", material_path("CrateBand"), (0, 0.12, 0), (1.24, 0.14, 1.24)),
                         mesh("Band Cross", "Cube", material_path("CrateBand"), (0, 0.6, -0.61), (0.14, 1.1, 0.02),
                              rotation=(0, 0, 40))]),
        world_label("Label", f"{health}", 100, (0, 1.75, 0), color=PALETTE["health_text"]),
        coin(position=(0, 0.7, 0), path="Coin"),
        obj("Broken", [burst()], pieces, active=False),
    ], layer=LAYER_OBSTACLE)}


def piggy_bank(health=6, reward=10, path=((0, 0, 0), (2.5, 0, 3), (0, 0, 6), (-2.5, 0, 9))):
    """A piggy bank that rolls along `path` (local points) from its first hit."""
    shards = [debris(f"Shard {i}", material_path("Piggy" if i % 2 else "PiggyDark"),
                     ((i % 3 - 1) * 0.35, 0.4 + (i // 3) * 0.35, 0), (0.32, 0.32, 0.32)) for i in range(6)]
    body = obj("Body", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.4, 2.0, 1.4]},
        {"type": "Rigidbody", "isKinematic": True},
        {"type": "SplineFollower", "spline": "Path", "applyRotation": True},
        {"type": "HealthScript", "_health": health, "_useText": True, "textMesh": "Body/Label/Text",
         "textDigitLimit": 1, "_popupOnDamage": True, "_popupCurve": POP_CURVE},
        {"type": "Animation", "clip": "Obstacles/PiggyRoll", "playAutomatically": False},
    ], [
        obj("Roll", [], [mesh("Belly", "Sphere", material_path("Piggy"), (0, 0, 0), (1.2, 1.05, 1.35)),
                         mesh("Snout", "Cylinder", material_path("PiggyDark"), (0, 0.05, -0.7), (0.42, 0.08, 0.42),
                              rotation=(90, 0, 0)),
                         mesh("Ear L", "Cube", material_path("PiggyDark"), (-0.3, 0.5, -0.3), (0.2, 0.22, 0.06), (0, 0, 30)),
                         mesh("Ear R", "Cube", material_path("PiggyDark"), (0.3, 0.5, -0.3), (0.2, 0.22, 0.06), (0, 0, -30)),
                         mesh("Slot", "Cube", material_path("SteelDark"), (0, 0.53, 0.1), (0.08, 0.02, 0.4))],
            position=[0, 0.65, 0]),
        world_label("Label", f"{health}", 100, (0, 1.8, 0), color=PALETTE["health_text"]),
        coin(position=(0, 0.7, 0), path="Body/Coin"),
        obj("Pieces", [burst()], shards, active=False),
    ])
    return {"type": "Template", "root": obj("Piggy Bank", [
        {"type": "Piggy", "health": health, "rollSpeed": 2.2, "reward": reward,
         "collectableMoney": "Body/Coin", "pieced": "Body/Pieces"},
    ], [obj("Path", [{"type": "SplinePath", "points": [list(p) for p in path]}]), body], layer=LAYER_OBSTACLE)}


# Hit volumes reach 2 units up: the bullets fly at chest height, above the smaller bodies.

# --- blocks and hazards -----------------------------------------------------------------------------------------

def bullet_block(width=2.0):
    return {"type": "Template", "root": obj("Bullet Block", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [width, 2.0, 0.6]},
        {"type": "BulletBlock"},
    ], [mesh("Wall", "Cube", material_path("Steel"), (0, 0.8, 0), (width, 1.6, 0.5)),
        mesh("Rim", "Cube", material_path("SteelDark"), (0, 1.62, 0), (width + 0.1, 0.12, 0.6))],
        layer=LAYER_OBSTACLE)}


def popup_block():
    """Stops bullets and pops at every hit."""
    return {"type": "Template", "root": obj("Popup Block", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.2, 2.0, 1.2]},
        {"type": "BulletBlock"}, {"type": "ScaleAnimation", "scaleCurve": POP_CURVE},
        {"type": "PopupOnHit", "scaleAnimation": "."},
    ], [mesh("Cube", "Cube", material_path("Popup"), (0, 0.6, 0), (1.1, 1.1, 1.1))], layer=LAYER_OBSTACLE)}


def moving_block(distance=5.0, speed=0.35, damage=10):
    """Slides across the road, hops away when shot (its first three hits) and hurts the runner it touches."""
    return {"type": "Template", "root": obj("Moving Block", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [1.3, 2.0, 1.0]},
        {"type": "Rigidbody", "isKinematic": True},
        {"type": "CurveMover"},
        {"type": "HitReaction", "reactionType": "MoveAway", "step": 0.8, "reactionSpeed": 4, "maxReactionCount": 3},
        {"type": "ObjectMovement", "move": True, "distance": distance, "moveSpeed": speed},
        {"type": "DamageOnTouch", "damage": damage, "workOnce": True},
    ], [mesh("Body", "Cube", material_path("Mover"), (0, 0.7, 0), (1.2, 1.3, 0.9)),
        mesh("Spike L", "Cone", material_path("Spike"), (-0.75, 0.7, 0), (0.4, 0.5, 0.4), (0, 0, 90)),
        mesh("Spike R", "Cone", material_path("Spike"), (0.75, 0.7, 0), (0.4, 0.5, 0.4), (0, 0, -90)),
        world_label("Label", f"-{damage}", 80, (0, 1.75, 0), color="#FFB3B3")], layer=LAYER_OBSTACLE)}


def spikes(damage=6, width=2.4):
    cones = [mesh(f"Spike {i}", "Cone", material_path("Spike"), (-width / 2 + 0.3 + i * 0.6, 0.3, z), (0.35, 0.6, 0.35))
             for i in range(int(width / 0.6)) for z in (-0.25, 0.25)]
    return {"type": "Template", "root": obj("Spikes", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.4, 0], "size": [width, 0.8, 1.0]},
        {"type": "DamageOnTouch", "damage": damage, "workOnce": True},
    ], [mesh("Base", "Cube", material_path("SpikeBase"), (0, 0.05, 0), (width, 0.1, 1.1))] + cones +
        [world_label("Label", f"-{damage}", 80, (0, 1.3, 0), color="#FFB3B3")], layer=LAYER_OBSTACLE)}


def bumper(distance=4.0):
    """Throws the runner back in one hop; also stops bullets."""
    return {"type": "Template", "root": obj("Bumper", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [2.2, 2.0, 0.6]},
        {"type": "ForceBackOnTouch", "jumpDistance": distance, "jumpPower": 1.6, "jumpTime": 0.6, "workOnce": True},
        {"type": "BulletBlock"},
    ], [mesh("Pad", "Cube", material_path("Bumper"), (0, 0.5, 0), (2.2, 1.0, 0.5)),
        mesh("Stripe", "Cube", material_path("SteelDark"), (0, 0.5, -0.26), (2.0, 0.2, 0.02))], layer=LAYER_OBSTACLE)}


def materials():
    flat = lambda c: {"type": "Material", "shader": "Lit", "color": c}
    names = {"Wood": "wood", "WoodDark": "wood_dark", "Crate": "crate", "CrateBand": "crate_band", "Piggy": "piggy",
             "PiggyDark": "piggy_dark", "Coin": "coin", "Steel": "steel", "SteelDark": "steel_dark", "Popup": "popup",
             "Mover": "mover", "Spike": "spike", "SpikeBase": "spike_base", "Bumper": "bumper"}
    out = {f"Resources/{material_path(n)}.json": flat(PALETTE[k]) for n, k in names.items()}
    out[f"Resources/{material_path('CoinDark')}.json"] = flat("#E09A12")
    return out


def clips():
    return {
        "Resources/Obstacles/CoinSpin.json": {
            "type": "AnimationClip", "name": "CoinSpin", "wrapMode": "Loop",
            "tracks": [{"path": "Spin", "property": "LocalRotation", "y": curve((0, 0, 240, 240), (1.5, 360, 240, 240))},
                       {"path": "Spin", "property": "LocalPosition", "y": curve((0, 0), (0.75, 0.2), (1.5, 0))}]},
        "Resources/Obstacles/PiggyRoll.json": {
            "type": "AnimationClip", "name": "PiggyRoll", "wrapMode": "Loop",
            "tracks": [{"path": "Roll", "property": "LocalRotation", "x": curve((0, 0, 360, 360), (1, 360, 360, 360))}]},
        # Shown at the damage taken: the case is squashed further the more it is hurt.
        "Resources/Obstacles/CaseDamage.json": {
            "type": "AnimationClip", "name": "Damage", "wrapMode": "Once", "length": 1,
            "tracks": [{"path": "Body", "property": "LocalScale", "x": curve((0, 1), (1, 1.12)),
                        "y": curve((0, 1), (1, 0.72)), "z": curve((0, 1), (1, 1.12))}]},
        "Resources/Obstacles/CaseController.json": {
            "type": "AnimatorController", "layers": [{"name": "Base", "defaultState": "Intact", "states": [
                {"name": "Intact"}, {"name": "Damage", "clip": "Obstacles/CaseDamage", "speed": 0}]}]},
    }


def resources():
    out = materials()
    out.update(clips())
    out["Resources/Obstacles/Damage Number.json"] = damage_number()
    out["Resources/Obstacles/Plank Wall.json"] = plank_wall()
    out["Resources/Obstacles/Case.json"] = case()
    out["Resources/Obstacles/Piggy Bank.json"] = piggy_bank()
    out["Resources/Obstacles/Bullet Block.json"] = bullet_block()
    out["Resources/Obstacles/Popup Block.json"] = popup_block()
    out["Resources/Obstacles/Moving Block.json"] = moving_block()
    out["Resources/Obstacles/Spikes.json"] = spikes()
    out["Resources/Obstacles/Bumper.json"] = bumper()
    out["Resources/Obstacles/Coin.json"] = {"type": "Template", "root": coin(active=True)}
    return out


def level_scene_objects():
    return [damage_indicator()]
