"""The placement phase at the bullet collector: its clips, the drag surface, the phase's hand, the hands on the
guns, the apply button and the first-time tutorial overlay.

During a manual placement the runner stops at the collector's stand, the guns and magazines move onto the
stand and the player drags the collected ammo (each carries an AmmoDrager) over the drag surface onto the
first magazine's slots. The drag surface is a flat trigger on its own layer that only the drag's sphere cast
looks for; the "MidGame" clip switches it on and "Game" off again. The phase's hand, a low-poly glove, hangs
from the runner and reaches for the ammo being dragged (animator bool "Grab" curls its fingers).
"""
from content_kit import button, call, canvas, fill_parent, image, label, obj, rect

DRAG_LAYER = 16  # the drag surface, alone on its layer
SIZES = {
    "surface_height": 1.3,          # about the height of the magazines on the stand
    # The drag surface covers every road, the stand may stand anywhere along it. It is laid in tiles: the
    # sphere cast slips through a single box thousands of units long now and then.
    "surface_tile": [30, 1.0, 100],
    "surface_reach": [-50, 750],    # world z from the first tile's start to the last one's end
    "z_limit": [-3.0, 7.0],         # how far back and forth from its place in the row an ammo may be dragged
    "hand_rest": [1.5, 2.0, 0.2],   # the phase hand waits at the runner's right, below the row
    "hand_scale": 1.2,
    "gun_hand_scale": 0.42,         # a glove under a gun model (the model is scaled up by 1.5)
    "button": [460, 132],           # the apply button: a wide target for a thumb, over the steering hint
}
PALETTE = {"glove": "#FFFFFF", "cuff": "#FF6B6B", "apply": "#52E07A", "hint_back": [0.08, 0.1, 0.16, 0.72],
           "tutorial_hand": "#FFFFFF", "tutorial_ink": "#1B1F2A"}
CLIP_LENGTH = 1  # the phase plays its clips over MiniGameLocatingDuration


def material(color):
    return {"type": "Material", "shader": "Lit", "color": color}


def ammo_drager(back_position):
    """The component that lets one of the collector's ammo be dragged; `back_position` is its local place in
    the row (the holder it sits in)."""
    return {"type": "AmmoDrager", "layerMask": 1 << DRAG_LAYER, "backPosition": list(back_position),
            "zLimit": SIZES["z_limit"]}


# ---- gloves -------------------------------------------------------------------------------------------------

def _part(name, mesh, position, scale, rotation=(0, 0, 0), mat="MidGame/Glove"):
    return obj(name, [{"type": "MeshFilter", "mesh": f"Builtin/{mesh}"}, {"type": "MeshRenderer", "materials": [mat]}],
               position=list(position), rotation=list(rotation), scale=list(scale))


def _fingers():
    """Four fingers pointing forward (+z) from the knuckles, their pivot at the knuckle line."""
    fingers = [_part(f"Finger {i + 1}", "CapsuleLowPoly", [x, 0, 0.16], [0.085, 0.17, 0.085], [90, 0, 0])
               for i, x in enumerate([-0.14, -0.047, 0.047, 0.14])]
    return obj("Fingers", [], fingers, position=[0, 0, 0.2])


def glove(name, components, scale, thumb_side=1, active=True):
    """A friendly cartoon glove: a rounded palm, four fingers, a thumb and a red cuff; fingers forward."""
    parts = [
        _part("Palm", "SphereLowPoly", [0, 0, 0], [0.42, 0.2, 0.46]),
        _fingers(),
        _part("Thumb", "CapsuleLowPoly", [thumb_side * 0.22, 0.02, 0.08], [0.09, 0.14, 0.09], [70, 0, thumb_side * 40]),
        _part("Cuff", "CylinderLowPoly", [0, 0, -0.26], [0.34, 0.06, 0.34], [90, 0, 0], "MidGame/Cuff"),
    ]
    return obj(name, components, parts, scale=[scale] * 3, **({} if active else {"active": False}))


def grab_clip(name, curl):
    return {"type": "AnimationClip", "name": name, "wrapMode": "Loop", "length": 1, "tracks": [
        {"path": "Fingers", "property": "LocalRotation", "x": {"keys": [[0, curl], [1, curl]]},
         "y": {"keys": [[0, 0], [1, 0]]}, "z": {"keys": [[0, 0], [1, 0]]}}]}


def hand_controller():
    def to(state, mode):
        return {"to": state, "duration": 0.12, "conditions": [{"parameter": "Grab", "mode": mode}]}
    return {"type": "AnimatorController", "parameters": [{"name": "Grab", "type": "Bool"}],
            "layers": [{"name": "Base", "defaultState": "Open", "states": [
                {"name": "Open", "clip": "MidGame/HandOpen", "transitions": [to("Grab", "If")]},
                {"name": "Grab", "clip": "MidGame/HandGrab", "transitions": [to("Open", "IfNot")]}]}]}


def gun_hands():
    """The hands under a gun model: the right one on the grip, the left one under the barrel (it steps aside
    when the guns are doubled). Called by the gun models' template."""
    s = SIZES["gun_hand_scale"]
    return [
        obj("Right Hand", [{"type": "RightHand"}], [glove("Glove", [], 1, thumb_side=-1)],
            position=[0.02, -0.12, -0.28], rotation=[-20, 0, 0], scale=[s] * 3),
        obj("Left Hand", [{"type": "LeftHand"}], [glove("Glove", [], 1, thumb_side=1)],
            position=[-0.02, -0.1, 0.12], rotation=[-10, 0, 0], scale=[s] * 3),
    ]


def phase_hand():
    hand = glove("Phase Hand", [
        {"type": "Animator", "controller": "MidGame/HandController"},
        {"type": "RightHand", "animator": "Phase Hand Mount/Phase Hand", "midGameHand": True},
    ], SIZES["hand_scale"], thumb_side=-1, active=False)
    hand["position"] = SIZES["hand_rest"]
    hand["rotation"] = [-30, -20, 0]  # fingers up towards the row, the back of the hand to the camera
    return obj("Phase Hand Mount", [{"type": "GunMount", "holder": "Runner"}], [hand])


# ---- the phase object and its clips ---------------------------------------------------------------------------

def surface_clip(name, on):
    v = 1 if on else 0
    return {"type": "AnimationClip", "name": name, "wrapMode": "Once", "length": CLIP_LENGTH, "tracks": [
        {"path": "Drag Surface", "property": "Active", "x": {"keys": [[0, v], [CLIP_LENGTH, v]]}}]}


def mid_game_object():
    w, h, length = SIZES["surface_tile"]
    start, end = SIZES["surface_reach"]
    tiles = [obj(f"Tile {i}", [{"type": "BoxCollider", "size": [w, h, length], "isTrigger": True}], layer=DRAG_LAYER,
                 position=[0, SIZES["surface_height"] - h / 2, z + length / 2])
             for i, z in enumerate(range(start, end, length))]
    surface = obj("Drag Surface", [], tiles, layer=DRAG_LAYER, active=False)
    hands = "Runner/Visual/Upper/Hands"
    return obj("Mid Game", [
        {"type": "MidGame", "anim": "Mid Game", "gun1": f"{hands}/Gun Holder", "gun2": f"{hands}/Left Gun Holder",
         "mag1": "Magazines/Magazine 1", "mag2": "Magazines/Magazine 2", "rightHand": "Phase Hand Mount/Phase Hand"},
        {"type": "Animation", "clips": ["MidGame/MidGame", "MidGame/Game"], "playAutomatically": False},
    ], [surface])


# ---- interface --------------------------------------------------------------------------------------------------

def tutorial_hand_images():
    """A pointing hand drawn from rounded shapes, its fingertip at the object's origin."""
    white, ink = PALETTE["tutorial_hand"], PALETTE["tutorial_ink"]

    def shape(name, pos, size, color=white, sprite="Builtin/Sprites/RoundedRect", rot=0):
        o = obj(name, [rect((0.5, 0.5), (0.5, 0.5), pos, size), image(color, sprite),
                       {"type": "Outline", "effectColor": ink, "effectDistance": [3, -3]}])
        if rot:
            o["rotation"] = [0, 0, rot]
        return o
    return [
        shape("Finger", (0, -40), (34, 90)),
        shape("Fist", (18, -110), (104, 92)),
        shape("Knuckle 1", (44, -78), (30, 44)),
        shape("Knuckle 2", (70, -86), (28, 40)),
        shape("Thumb", (-30, -112), (32, 64), rot=-30),
        shape("Cuff", (22, -168), (92, 30), PALETTE["cuff"]),
        obj("Tap", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (44, 44)),
                    image([1, 1, 1, 0.55], "Builtin/Sprites/Ring")]),
    ]


def placement_canvas():
    w, h = SIZES["button"]
    apply_button = button("Apply Button", rect((0.5, 0), (0.5, 0), (0, 130), (w, h)), "APPLY", PALETTE["apply"],
                          [call("Placement Canvas", "MidGameApply", "Apply")], size=60)
    hint = obj("Hint", [rect((0.5, 1), (0.5, 1), (0, -250), (640, 96)), image(PALETTE["hint_back"])],
               [label("Text", "DRAG YOUR BULLETS\nONTO THE MAGAZINE", 38, fill_parent())])
    controls = obj("Placement Controls", [fill_parent()], [hint, apply_button], active=False)
    hand = obj("Hand", [rect((0, 0), (0, 0), (0, 0), (10, 10)), {"type": "TutorialHand", "offset": [0, 0, 0]}],
               tutorial_hand_images())
    tutorial = obj("Tutorial", [fill_parent()], [hand], active=False)
    ui = canvas("Placement Canvas", 1, [controls, tutorial])
    ui["components"] += [
        {"type": "MidGameApply", "button": "Placement Canvas/Placement Controls"},
        {"type": "TutorialManager", "canvas": "Placement Canvas/Tutorial", "hand": "Placement Canvas/Tutorial/Hand"},
    ]
    return ui


def resources():
    return {
        "Resources/MidGame/MidGame.json": surface_clip("MidGame", True),
        "Resources/MidGame/Game.json": surface_clip("Game", False),
        "Resources/MidGame/HandOpen.json": grab_clip("Open", 0),
        "Resources/MidGame/HandGrab.json": grab_clip("Grab", 75),
        "Resources/MidGame/HandController.json": hand_controller(),
        "Resources/MidGame/Glove.json": material(PALETTE["glove"]),
        "Resources/MidGame/Cuff.json": material(PALETTE["cuff"]),
    }


def level_scene_objects():
    return [mid_game_object(), phase_hand(), placement_canvas()]
