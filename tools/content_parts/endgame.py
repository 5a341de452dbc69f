"""The end of every level: the field of blocks on the end-game road piece, the line where it starts and the
best-score marker. The look and the field's layout are tuned in PALETTE, FIELD and the functions below; the
blocks' health per level comes from the level tables (level_design.HEALTH_BY_LEVEL), else `health_list(number)`."""
from content_kit import call, fill_parent, image, label, obj, rect, text
from content_parts import level_design, levels, obstacles, offers, world

PALETTE = {
    # block colours by the least health that takes them: the field reads harder the further it goes
    "bands": [(1, "#7ED957"), (4, "#3CC7A8"), (8, "#3D9BFF"), (14, "#7A6CFF"), (22, "#C65BFF"), (34, "#FF5FA2"),
              (50, "#FF7A3D"), (75, "#FF4D4F")],
    "block_base": "#3A3550", "start_line": "#8A6CFF", "best_line": "#FFD23F", "best_flag": "#FF5A5F",
    "best_pole": "#FFFFFF", "health_text": "#FFFFFF",
}

FIELD = {
    "width": 6,                 # across the road: three columns at two blocks per four units
    "density": [0.5, 0.5],      # blocks per unit across, rows per unit along
    "offset": [0, 0, 3],        # the first row's centre on the end-game piece; the rows run from here to its end
    "block_size": 1.8,          # a runner (0.45 radius) never fits between two blocks
    "health_increase": 2,
    "loop_health_growth": 1.5,  # a replayed template's blocks gain one and a half times their health per pass
}

FIELD_ROWS = int(FIELD["density"][1] * int(world.SIZES["end_game_length"] - FIELD["offset"][2]))

BLOCK = "EndGame/Block"
LEVEL_FIELD = "Placements/End Game"


def material_path(name):
    return f"EndGame/Materials/{name}"


def health_list(number):
    """Health by group of three blocks (one row of the field): gentle at first, then steeper; each level a
    quarter harder than the one before."""
    scale = 1 + 0.25 * (number - 1)
    rows = [1 + r + r * r // 4 for r in range(FIELD_ROWS)]
    return [max(1, round(h * scale)) for h in rows]


def level_health(number):
    return level_design.HEALTH_BY_LEVEL.get(number) or health_list(number)


def health_asset(number):
    return f"EndGame/Health Level {number}"


# --- the block ----------------------------------------------------------------------------------------------

def pop_clip(name, peak):
    """A hit: the block swells by `peak` (x, y, z) and settles."""
    keys = lambda axis: obstacles.curve((0, 1), (0.05, peak[axis]), (0.16, 1))
    return {"type": "AnimationClip", "name": name, "wrapMode": "Once",
            "tracks": [{"path": "Pivot", "property": "LocalScale", "x": keys(0), "y": keys(1), "z": keys(2)}]}


def block():
    s = FIELD["block_size"]
    pieces = [obstacles.debris(f"Piece {i}", material_path("Band 0"), ((i % 2 - 0.5) * s / 2, 0.45 + (i // 2 % 2) * s / 2,
                                                                         (i // 4 - 0.5) * s / 2), (s / 2 - 0.06,) * 3)
              for i in range(8)]
    # On the top face, the face the end-game camera sees most of, reading from the runner's side.
    label = obstacles.world_label("Label", "1", 100, (0, s + 0.02, 0), width=s * 100, height=s * 100,
                                  color=PALETTE["health_text"])
    label["rotation"] = [90, 0, 0]
    coin = obstacles.coin(position=(0, 0.9, 0), path="Coin")
    coin["components"] += [{"type": "SphereCollider", "radius": 0.35}, {"type": "Rigidbody", "isKinematic": True,
                                                                         "mass": 0.5, "continuousCollision": False}]
    return {"type": "Template", "root": obj("Block", [
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.0, 0], "size": [s, 2.0, s]},
        {"type": "Block", "textMesh": "Pivot/Label/Text", "popUp": ".", "pieced": "Broken",
         "collectableMoney": "Coin", "collectableMoneyRb": "Coin"},
        {"type": "Animation", "clips": ["EndGame/Pop1", "EndGame/Pop2"], "playAutomatically": False},
        {"type": "BlockColor", "bands": [{"health": h, "material": material_path(f"Band {i}")}
                                         for i, (h, _) in enumerate(PALETTE["bands"])],
         "renderers": ["Pivot/Body"] + [f"Broken/Piece {i}" for i in range(8)]},
    ], [
        obj("Pivot", [], [
            obstacles.mesh("Body", "Cube", material_path("Band 0"), (0, s / 2, 0), (s, s, s)),
            obstacles.mesh("Base", "Cube", material_path("Base"), (0, 0.06, 0), (s + 0.08, 0.12, s + 0.08)),
            label,
        ]),
        coin,
        obj("Broken", [obstacles.burst(80)], pieces, active=False),
    ], layer=obstacles.LAYER_OBSTACLE)}


# --- the field and the marker -----------------------------------------------------------------------------------

def start_line():
    """Where the field starts: a band across the road, moved there by the field."""
    w = world.SIZES["road_width"]
    return obstacles.mesh("Start Line", "Plane", material_path("StartLine"), (0, 0.012, 0), (w / 10, 1, 0.05))


def end_game(number):
    return obj("End Game", [{
        "type": "EndGame", "endGameObject": BLOCK, "_width": FIELD["width"], "_density": FIELD["density"],
        "_offset": FIELD["offset"], "_blockHealthIncrease": FIELD["health_increase"],
        "_loopHealthGrowth": FIELD["loop_health_growth"],
        "_healthList": health_asset(number), "_finishLine": f"{LEVEL_FIELD}/Start Line"}], [start_line()])


def best_score_marker():
    """A line across the road at the best distance and a flag beside it with the distance."""
    w = world.SIZES["road_width"]
    flag = obj("Flag", [], [
        obstacles.mesh("Pole", "CylinderLowPoly", material_path("BestPole"), (0, 1.4, 0), (0.12, 1.4, 0.12)),
        obstacles.mesh("Cloth", "Cube", material_path("BestFlag"), (0.75, 2.35, 0), (1.4, 0.85, 0.06)),
        obj("Caption", [{"type": "RectTransform", "sizeDelta": [140, 40]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
            [obj("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}] +
                 text("BEST", 30, "#FFFFFF", width=3))], position=[0.75, 2.6, -0.05], scale=[0.01, 0.01, 0.01]),
        obj("Score", [{"type": "RectTransform", "sizeDelta": [140, 50]}, {"type": "Canvas", "renderMode": "WorldSpace"}],
            [obj("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}] +
                 text("0", 42, "#FFFFFF", width=4))], position=[0.75, 2.22, -0.05], scale=[0.01, 0.01, 0.01]),
    ], position=[-w / 2 - 0.4, 0, 0])
    return obj("Best Score", [
        {"type": "Highscore", "anim": "Placements/Best Score", "scoreText": "Placements/Best Score/Flag/Score/Text",
         "previousHighScorePosition": [0, 0, 0], "previousHighScoreRotation": [0, 0, 0]},
        {"type": "Animation", "clip": "EndGame/BestPlaced", "playAutomatically": False},
    ], [obstacles.mesh("Line", "Plane", material_path("BestLine"), (0, 0.015, 0), (w / 10, 1, 0.035)), flag])


def level_placements(number):
    return [end_game(number), best_score_marker()]


def clips():
    bounce = obstacles.curve((0, 0.2), (0.18, 1.15), (0.3, 1))
    return {
        "Resources/EndGame/Pop1.json": pop_clip("Pop1", (1.1, 1.14, 1.1)),
        "Resources/EndGame/Pop2.json": pop_clip("Pop2", (1.14, 1.08, 1.14)),
        "Resources/EndGame/BestPlaced.json": {
            "type": "AnimationClip", "name": "BestPlaced", "wrapMode": "Once",
            "tracks": [{"path": "Flag", "property": "LocalScale", "x": bounce, "y": bounce, "z": bounce}]},
    }


# --- the win panel's multiplier ------------------------------------------------------------------------------

MULTIPLIERS = [(2, "#52C41A"), (3, "#3D8BFF"), (5, "#FF8A00"), (3, "#3D8BFF"), (2, "#52C41A")]
SEGMENT = (116, 84)


def multiplier_segment(i, value, color):
    """One segment of the multiplier bar; its first child is the highlight shown while the pointer is on it."""
    w, h = SEGMENT
    x = (i - (len(MULTIPLIERS) - 1) / 2) * (w + 6)
    return obj(f"Segment {i}", [rect((0.5, 0.5), (0.5, 0.5), (x, 0), (w, h)), image(color),
                                {"type": "BoxCollider2D", "size": [w, h]},
                                {"type": "RewardMultiplierItem", "multiplierValue": value}], [
        obj("Highlight", [fill_parent(-10), image("#FFFFFF", "Builtin/Sprites/RoundedRect")], active=False),
        obj("Face", [fill_parent(), image(color)]),
        label("Text", f"x{value}", 44, fill_parent()),
    ])


def multiplier_panel(panel_path, panels):
    """The swinging pointer over the multiplier bar and the amount it would pay; skipped on the first levels."""
    bar = obj("Segments", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 90))],
              [multiplier_segment(i, v, c) for i, (v, c) in enumerate(MULTIPLIERS)])
    pointer = obj("Pointer", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (36, 150)),
                              {"type": "BoxCollider2D", "size": [8, 150]},
                              {"type": "RewardMultiplierItemPicker"},
                              {"type": "Animation", "clip": "UI/MultiplierSwing"}], [
        obj("Needle", [rect((0.5, 0.5), (0.5, 0.5), (0, -6), (8, 118)), image("#FFFFFF", "Builtin/Sprites/Square"),
                       {"type": "Shadow", "effectColor": "#00000088", "effectDistance": [2, -2]}]),
        obj("Head", [rect((0.5, 1), (0.5, 1), (0, 0), (40, 34), (0.5, 1)), image("#FFFFFF", "Builtin/Sprites/Triangle"),
                     {"type": "Shadow", "effectColor": "#00000088", "effectDistance": [2, -2]}], rotation=[0, 0, 180]),
    ], position=[-300, 0, 0])
    amount = obj("Amount", [rect((0.5, 0.5), (0.5, 0.5), (0, -112), (600, 80))] + text("+0$", 64, "#FFD23F", width=4))
    no_thanks = obj("No Thanks", [rect((0.5, 0.5), (0.5, 0.5), (0, -350), (360, 70)), image([0, 0, 0, 0], raycast=True),
                                  {"type": "ButtonClick", "onClick": [call(panels, "PanelManager", "SaveAndReloadScene")]}],
                    [label("Text", "NO, THANKS", 34, fill_parent(), color="#FFFFFFCC")])
    return obj("Multiplier", [rect((0.5, 0.5), (0.5, 0.5), (0, -170), (640, 260)),
                              {"type": "RewardMultiplierPanel", "rewardAmountText": f"{panel_path}/Multiplier/Amount",
                               "rewardMultiplierItemPicker": f"{panel_path}/Multiplier/Pointer",
                               "_valueText": f"{panel_path}/Card/Earned",
                               "_noThanksButtonGO": f"{panel_path}/Multiplier/No Thanks",
                               "_nextButtonGO": f"{panel_path}/Continue"}],
               [bar, pointer, amount, offers.multiplier_button(f"{panel_path}/Multiplier"), no_thanks])


def multiplier_swing():
    """The pointer's sweep across the bar and back."""
    return {"type": "AnimationClip", "name": "MultiplierSwing", "wrapMode": "PingPong",
            "tracks": [{"path": "", "property": "LocalPosition", "x": {"keys": [[0, -300, 0, 0], [1.1, 300, 0, 0]]}}]}


def materials():
    flat = lambda c, shader="Lit": {"type": "Material", "shader": shader, "color": c}
    out = {f"Band {i}": flat(c) for i, (_, c) in enumerate(PALETTE["bands"])}
    out.update({"Base": flat(PALETTE["block_base"]), "StartLine": flat(PALETTE["start_line"], "Unlit"),
                "BestLine": flat(PALETTE["best_line"], "Unlit"), "BestFlag": flat(PALETTE["best_flag"]),
                "BestPole": flat(PALETTE["best_pole"])})
    return {f"Resources/{material_path(name)}.json": data for name, data in out.items()}


def resources():
    out = materials()
    out.update(clips())
    out[f"Resources/{BLOCK}.json"] = block()
    out["Resources/UI/MultiplierSwing.json"] = multiplier_swing()
    for number in levels.LEVEL_ROADS:
        out[f"Resources/{health_asset(number)}.json"] = {"type": "IntList", "_ints": level_health(number)}
    return out
