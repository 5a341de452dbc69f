"""The runner: a low-poly character built from primitives, its run and idle cycles, its speeds and steering.

Weapons and magazines attach to the runner's hands: "Runner/Visual/Upper/Hands/Gun Holder" (right hand, the
gun) and "Runner/Visual/Upper/Hands/Left Gun Holder" (left hand, the doubled gun). Both face +z, lean with
the body and bob with the run.
"""
import math

from content_kit import obj
from content_parts.world import SIZES

ROAD_HALF_WIDTH = SIZES["road_width"] / 2
RUNNER_RADIUS = 0.45
SIDE_LIMIT = ROAD_HALF_WIDTH - RUNNER_RADIUS - 0.3  # the arms stay inside the edge line

PALETTE = {
    "Shirt": "#3D8BFF",
    "Pants": "#26335C",
    "Skin": "#FFC9A3",
    "Cap": "#FF5A4E",
    "Shoes": "#F4F6FA",
}

SHOULDER_Y = 1.52
HAND = (0.3, 1.32, 0.66)  # right hand; the left one mirrors it


def material(color):
    return {"type": "Material", "shader": "Lit", "color": color}


def part(name, mesh, mat, position, scale, rotation=(0, 0, 0)):
    return obj(name, [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [f"Runner/{mat}"]}],
               position=list(position), rotation=list(rotation), scale=list(scale))


def euler_for_up(direction):
    """Euler degrees (z, then x, then y) that turn a mesh's +y onto `direction`."""
    x, y, z = direction
    length = math.sqrt(x * x + y * y + z * z)
    x, y, z = x / length, y / length, z / length
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, y))))
    yaw = math.degrees(math.atan2(x, z))
    return [round(pitch, 2), round(yaw, 2), 0]


def limb(name, start, end, thickness, mat):
    """A capsule from `start` to `end`."""
    mid = [(a + b) / 2 for a, b in zip(start, end)]
    d = [b - a for a, b in zip(start, end)]
    length = math.sqrt(sum(c * c for c in d)) + thickness
    return part(name, "Builtin/CapsuleLowPoly", mat, [round(c, 3) for c in mid], [thickness, length / 2, thickness],
                euler_for_up(d))


def arm(side):
    sx = 1 if side == "Right" else -1
    shoulder = (0.42 * sx, SHOULDER_Y, 0.02)
    hand = (HAND[0] * sx, HAND[1], HAND[2])
    return limb(f"{side} Arm", shoulder, hand, 0.21, "Shirt")


def leg(side):
    sx = 1 if side == "Right" else -1
    return obj(f"{side} Leg", [], [
        part("Thigh", "Builtin/CapsuleLowPoly", "Pants", (0, -0.36, 0), (0.28, 0.4, 0.28)),
        part("Shoe", "Builtin/Cube", "Shoes", (0, -0.74, 0.07), (0.26, 0.14, 0.42)),
    ], position=[0.18 * sx, 0.8, 0])


def hands():
    right = list(HAND)
    left = [-HAND[0], HAND[1], HAND[2]]
    return obj("Hands", [], [
        part("Right Hand", "Builtin/SphereLowPoly", "Skin", right, (0.2, 0.2, 0.2)),
        part("Left Hand", "Builtin/SphereLowPoly", "Skin", left, (0.2, 0.2, 0.2)),
        obj("Gun Holder", [], position=right),
        obj("Left Gun Holder", [], position=left),
    ])


def upper_body():
    return obj("Upper", [], [
        part("Torso", "Builtin/CapsuleLowPoly", "Shirt", (0, 1.18, 0), (0.74, 0.5, 0.52)),
        part("Head", "Builtin/SphereLowPoly", "Skin", (0, 1.98, 0), (0.56, 0.56, 0.56)),
        part("Cap", "Builtin/SphereLowPoly", "Cap", (0, 2.1, -0.02), (0.6, 0.38, 0.6)),
        part("Brim", "Builtin/Cube", "Cap", (0, 2.08, 0.3), (0.44, 0.05, 0.3)),
        arm("Right"), arm("Left"), hands(),
    ])


def visual():
    return obj("Visual", [
        {"type": "Animator", "controller": "Runner/RunnerController"},
        {"type": "LeanMovementDirection", "slideMovement": ".", "leanSpeed": 10, "leanAngle": [8, -22]},
        {"type": "AnimationEventHandler"},
    ], [obj("Legs", [], [leg("Right"), leg("Left")]), upper_body()])


def blob_shadow():
    return obj("Blob Shadow", [{"type": "MeshFilter", "mesh": "Builtin/Quad"},
                               {"type": "MeshRenderer", "materials": ["Runner/BlobShadow"]}],
               position=[0, 0.02, 0], rotation=[90, 0, 0], scale=[1.5, 1.5, 1])


def runner_template():
    game_speed = 9
    root = obj("Runner", [
        {"type": "PlayerManager", "GameSpeed": game_speed, "EndGameSpeed": 6, "GateCollectThreshold": 0.25},
        {"type": "SlideMovement", "forwardSpeed": game_speed, "sensitivity": 1.2, "acceleration": 1.5,
         "sideLimits": [-SIDE_LIMIT, SIDE_LIMIT], "hasAnimation": True, "animator": "Visual",
         "movingAnimationName": "Run", "stoppingAnimationName": "Idle"},
        {"type": "AnimatorHandler", "animator": "Visual"},
        {"type": "CapsuleCollider", "center": [0, 1.05, 0], "radius": RUNNER_RADIUS, "height": 2.1},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "PlayerTriggers"},
    ], [blob_shadow(), visual()], tag="Player", layer=8)
    return {"type": "Template", "root": root}


def run_clip():
    swing = 38
    return {"type": "AnimationClip", "name": "Run", "wrapMode": "Loop", "length": 0.5, "tracks": [
        {"path": "Legs/Right Leg", "property": "LocalRotation",
         "x": {"keys": [[0, swing], [0.25, -swing], [0.5, swing]]}},
        {"path": "Legs/Left Leg", "property": "LocalRotation",
         "x": {"keys": [[0, -swing], [0.25, swing], [0.5, -swing]]}},
        {"path": "Upper", "property": "LocalPosition",
         "y": {"keys": [[0, 0], [0.125, 0.07], [0.25, 0], [0.375, 0.07], [0.5, 0]]}},
    ]}


def idle_clip():
    return {"type": "AnimationClip", "name": "Idle", "wrapMode": "Loop", "length": 1.6, "tracks": [
        {"path": "Legs/Right Leg", "property": "LocalRotation", "x": {"keys": [[0, 0], [1.6, 0]]}},
        {"path": "Legs/Left Leg", "property": "LocalRotation", "x": {"keys": [[0, 0], [1.6, 0]]}},
        {"path": "Upper", "property": "LocalPosition", "y": {"keys": [[0, 0], [0.8, 0.03], [1.6, 0]]}},
    ]}


def controller():
    return {"type": "AnimatorController",
            "parameters": [{"name": "Run", "type": "Bool"}, {"name": "RunSpeed", "type": "Float", "defaultFloat": 1}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle", "clip": "Runner/Idle", "transitions": [
                    {"to": "Run", "duration": 0.15, "conditions": [{"parameter": "Run", "mode": "If"}]}]},
                {"name": "Run", "clip": "Runner/Run", "speedParameter": "RunSpeed", "transitions": [
                    {"to": "Idle", "duration": 0.2, "conditions": [{"parameter": "Run", "mode": "IfNot"}]}]},
            ]}]}


def resources():
    out = {f"Resources/Runner/{name}.json": material(color) for name, color in PALETTE.items()}
    out["Resources/Runner/BlobTexture.json"] = {
        "type": "Texture", "pattern": "RadialGradient", "width": 64, "height": 64,
        "colorA": [0, 0, 0, 0.4], "colorB": [0, 0, 0, 0], "wrapMode": "Clamp"}
    out["Resources/Runner/BlobShadow.json"] = {"type": "Material", "shader": "Unlit", "color": [1, 1, 1, 1],
                                              "transparent": True, "mainTexture": "Runner/BlobTexture"}
    out["Resources/Runner/Runner.json"] = runner_template()
    out["Resources/Runner/Run.json"] = run_clip()
    out["Resources/Runner/Idle.json"] = idle_clip()
    out["Resources/Runner/RunnerController.json"] = controller()
    return out


def level_scene_objects():
    return [
        {"template": "Runner/Runner", "name": "Runner", "position": [0, 0, 0]},
        obj("Drag Input", [{"type": "DeltaScript"}]),
    ]
