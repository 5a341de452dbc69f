"""What stands on the road of each level "Levels/Level N": gates, obstacles and money, and the health of the
end-game blocks, which rises from level to level.

Each level is a table with one row per thing, front to back:

    (kind, x, z)                 an obstacle with its template's values
    (kind, x, z, value)          a gate's start value, a case's or piggy bank's health, a coin row's length
    (kind, x, z, value, extra)   extra: {"planks": hits} covers a gate with planks that take that many hits,
                                 {"step": n} makes each hit raise a gate by n

kind: the gates "Damage", "FireRate", "Range", "Income", "Money", "DoubleGun", "MultiShot" (Gates/...), and
"Coins" (a row of coins along the road), "Case", "Piggy", "BulletBlock", "PopupBlock", "MovingBlock",
"Spikes", "Bumper" (Obstacles/...). x is across the road: L and R are the two halves (two gates side by side),
C the middle; z is along the road from the start, in world units. The runner runs 9 units a second and its
bullets reach 18 units ahead, so a thing 12 or more units after the previous one can be shot on its own; the
last row stands about 24 units before the road's end, so the gun has a run-up of shots into the field.

The first levels teach (few gates, all of them good); later ones ask for choices: a bad gate beside a good
one, gates behind planks, moving blocks, piggy banks that roll away. The road of each level is LEVEL_ROADS in
levels.py; FIELD below sets the end-game blocks.
"""
from content_parts import gates

L, C, R = -1.75, 0.0, 1.75

LEVELS = {
    # 1: shoot a gate and it grows; walk through it and the gun gets it.
    1: [
        ("Damage", C, 16, 1),
        ("Coins", C, 26, 5),
        ("FireRate", C, 42, 2),
        ("Case", C, 56, 3),
        ("Damage", C, 72, 2),
        ("Coins", C, 82, 6),
        ("Money", C, 96, 10),
    ],
    # 2: two good gates side by side: pick one. Cases hold coins.
    2: [
        ("Damage", L, 16, 2), ("FireRate", R, 16, 2),
        ("Coins", L, 26, 4), ("Coins", R, 26, 4),
        ("Case", L, 42, 4), ("Case", R, 42, 4),
        ("Money", L, 58, 10), ("Damage", R, 58, 1),
        ("Coins", C, 70, 5),
        ("Money", C, 86, 10),
        ("FireRate", L, 104, 3), ("Damage", R, 104, 2),
        ("Coins", C, 114, 5),
    ],
    # 3: money: money gates, an income gate, the first piggy bank and the first bad gate, next to a good one.
    3: [
        ("Damage", L, 16, 2), ("Money", R, 16, 10),
        ("Coins", C, 28, 6),
        ("Piggy", C, 42, 6),
        ("Income", L, 62, 1), ("FireRate", R, 62, 2),
        ("Case", L, 76, 5), ("Case", R, 76, 5),
        ("Damage", C, 92, 2),
        ("Coins", L, 102, 4), ("Coins", R, 102, 4),
        ("Money", L, 118, 15), ("Range", R, 118, -3),
        ("Coins", C, 130, 6),
    ],
    # 4: bad beside good, spikes in the way of the coins.
    4: [
        ("Damage", L, 16, 2), ("Range", R, 16, -4),
        ("Coins", R, 28, 5), ("Spikes", L, 30),
        ("FireRate", L, 44, -3), ("Damage", R, 44, 3),
        ("Case", C, 58, 6),
        ("Money", L, 74, 15), ("Damage", R, 74, -2),
        ("Coins", C, 86, 6),
        ("Piggy", C, 100, 8),
        ("FireRate", L, 122, -2), ("Income", R, 122, 1),
        ("Spikes", R, 134), ("Coins", L, 132, 5),
    ],
    # 5: planks: the better gate is covered and must be shot free first.
    5: [
        ("Damage", L, 16, 1), ("Damage", R, 16, 4, {"planks": 6}),
        ("Coins", C, 28, 6),
        ("FireRate", L, 44, 1), ("Range", R, 44, -3),
        ("BulletBlock", L, 58), ("Case", R, 60, 6),
        ("Money", C, 76, 20, {"planks": 9}),
        ("Coins", L, 88, 5), ("Coins", R, 88, 5),
        ("Damage", L, 104, -3), ("Income", R, 104, 2, {"planks": 6}),
        ("Piggy", C, 120, 10),
        ("Damage", C, 142, 3),
    ],
    # 6: moving blocks sweep the road; pop-up blocks soak up shots.
    6: [
        ("Damage", L, 16, 3), ("FireRate", R, 16, -2),
        ("MovingBlock", C, 30),
        ("Coins", L, 38, 5), ("Coins", R, 38, 5),
        ("PopupBlock", L, 50), ("Damage", R, 56, 2),
        ("Money", L, 72, 20), ("Range", R, 72, -5),
        ("MovingBlock", C, 86),
        ("Case", L, 98, 8), ("Case", R, 98, 8),
        ("FireRate", L, 116, 2), ("Damage", R, 116, -4),
        ("Coins", C, 128, 6),
        ("Income", L, 146, 2), ("Damage", R, 146, 2),
        ("Coins", C, 156, 5),
    ],
    # 7: a second gun behind planks, and piggy banks that roll away as they are hit.
    7: [
        ("Damage", L, 16, 3), ("Money", R, 16, 15),
        ("Piggy", C, 32, 8),
        ("DoubleGun", L, 54, None, {"planks": 6}), ("Damage", R, 54, 2),
        ("Coins", C, 66, 6),
        ("Spikes", L, 80), ("Case", R, 80, 8),
        ("FireRate", L, 96, -3), ("Range", R, 96, 2),
        ("Piggy", C, 112, 12),
        ("Money", L, 134, 25, {"planks": 9}), ("Range", R, 134, 2),
        ("Coins", C, 146, 6),
        ("Damage", C, 160, 3),
    ],
    # 8: the bumper throws back a runner who does not steer round it; a deep bad gate can be shot good.
    8: [
        ("Damage", L, 16, -6), ("Range", R, 16, 2),
        ("Coins", C, 28, 6),
        ("Bumper", L, 42), ("Case", R, 42, 10),
        ("Damage", L, 58, 4), ("Range", R, 58, -6),
        ("MovingBlock", C, 72),
        ("Money", L, 88, 20), ("Income", R, 88, 2, {"planks": 9}),
        ("Coins", L, 100, 5), ("Coins", R, 100, 5),
        ("Piggy", C, 116, 12),
        ("FireRate", L, 138, -3), ("Damage", R, 138, -4),
        ("Bumper", R, 152), ("Coins", L, 150, 6),
        ("Damage", C, 168, 2),
    ],
    # 9: a gauntlet: spikes and moving blocks between the gates, a wall of planks over the best gate.
    9: [
        ("Damage", L, 16, 3), ("Damage", R, 16, 6, {"planks": 9}),
        ("Spikes", C, 30),
        ("Coins", L, 40, 6), ("Coins", R, 40, 6),
        ("FireRate", L, 54, -5), ("FireRate", R, 54, -2),
        ("MovingBlock", C, 68),
        ("Case", L, 82, 10), ("Spikes", R, 82),
        ("MultiShot", L, 100, None, {"planks": 15}), ("Damage", R, 100, 3),
        ("Coins", C, 112, 6),
        ("Money", L, 128, 30), ("Range", R, 128, -6),
        ("MovingBlock", C, 142),
        ("Piggy", C, 156, 15),
        ("Income", L, 176, -2), ("Damage", R, 176, 2),
    ],
    # 10: two guns or more damage: the special gates stand beside strong plain ones.
    10: [
        ("FireRate", L, 16, 2), ("Range", R, 16, -2),
        ("Coins", C, 28, 6),
        ("DoubleGun", L, 44, None, {"planks": 9}), ("Damage", R, 44, 5),
        ("Case", L, 60, 12), ("Case", R, 60, 12),
        ("PopupBlock", C, 72),
        ("Money", L, 88, 30), ("Damage", R, 88, -6),
        ("Coins", L, 100, 6), ("Coins", R, 100, 6),
        ("MovingBlock", C, 114),
        ("FireRate", L, 130, -6), ("Damage", R, 130, 4, {"planks": 9}),
        ("Piggy", C, 146, 15),
        ("Income", L, 166, -2), ("Money", R, 166, 25),
        ("Coins", C, 178, 6),
        ("Damage", C, 190, 5),
    ],
    # 11: armoured: most gates are behind planks, bullet blocks hide the open ones.
    11: [
        ("Damage", L, 16, 3), ("FireRate", R, 16, 1),
        ("Coins", C, 28, 6),
        ("BulletBlock", L, 40), ("Damage", L, 46, 4), ("Money", R, 46, 30, {"planks": 12}),
        ("Spikes", C, 60),
        ("Damage", L, 74, 2), ("FireRate", R, 74, 3, {"planks": 9}),
        ("Case", L, 88, 14), ("Case", R, 88, 14),
        ("MultiShot", C, 106, None, {"planks": 12}),
        ("Coins", L, 118, 6), ("Coins", R, 118, 6),
        ("MovingBlock", C, 132),
        ("Damage", L, 148, -6), ("Income", R, 148, 3, {"planks": 12}),
        ("Piggy", C, 164, 18),
        ("BulletBlock", R, 180), ("Damage", R, 186, 5), ("Damage", L, 186, 2),
        ("Coins", C, 198, 6),
    ],
    # 12: everything at once.
    12: [
        ("Damage", L, 16, -4), ("Damage", R, 16, 4),
        ("MovingBlock", C, 30),
        ("Coins", L, 40, 6), ("Coins", R, 40, 6),
        ("DoubleGun", L, 56, None, {"planks": 18}), ("FireRate", R, 56, 2),
        ("Spikes", L, 70), ("Case", R, 70, 15),
        ("Money", L, 86, 35, {"planks": 12}), ("Range", R, 86, -6),
        ("Piggy", C, 102, 18),
        ("FireRate", L, 122, -6), ("Damage", R, 122, 6, {"planks": 12}),
        ("Bumper", L, 136), ("Coins", R, 136, 6),
        ("MultiShot", L, 152, None, {"planks": 18}), ("Damage", R, 152, 4),
        ("MovingBlock", C, 166),
        ("Case", L, 178, 16), ("Case", R, 178, 16),
        ("Income", L, 194, -3), ("Money", R, 194, 30),
        ("Coins", C, 204, 6),
        ("Damage", C, 212, 3),
    ],
}

# The end-game blocks: health of the first row and how much each row adds; it rises from level to level.
# The field reads one health entry per group of three blocks (a row), front to back; FIELD_ENTRIES entries
# cover more rows than the end-game piece holds. Tuned with the autopilot: with the upgrades it buys, every
# level is finished within its first three plays; without upgrades the field stops it from level 5 on.
FIELD = {
    1: (4, 1), 2: (5, 1), 3: (6, 2), 4: (12, 2), 5: (11, 3), 6: (12, 3),
    7: (13, 3), 8: (14, 3), 9: (15, 3), 10: (16, 4), 11: (17, 4), 12: (20, 5),
}
FIELD_ENTRIES = 24


def health_list(number):
    """The end-game block health of level `number`, one entry per group of three blocks."""
    first, rise = FIELD[number]
    return [first + rise * i for i in range(FIELD_ENTRIES)]


HEALTH_BY_LEVEL = {n: health_list(n) for n in FIELD}

GATES = {"Damage", "FireRate", "Range", "Income", "Money", "DoubleGun", "MultiShot"}
OBSTACLES = {"Case": "Case", "Piggy": "Piggy Bank", "BulletBlock": "Bullet Block", "PopupBlock": "Popup Block",
             "MovingBlock": "Moving Block", "Spikes": "Spikes", "Bumper": "Bumper", "Coins": "Coin"}
COIN_GAP = 2.0     # between the coins of a row
COIN_HEIGHT = 0.7  # a coin floats at the runner's waist


def _side(x):
    return {L: "Left", C: "", R: "Right"}.get(x, f"{x:g}")


def _name(kind, x, z):
    side = _side(x)
    return f"{kind} {z:g}" + (f" {side}" if side else "")


def _gate(kind, x, z, value, extra):
    fields = {"type": {"DoubleGun": "GateDoubleGun", "MultiShot": "GateMultiShot"}.get(kind, "Gate")}
    if value is not None:
        fields["value"] = value
    if "step" in extra:
        fields["addition"] = extra["step"]
    if extra.get("planks"):
        fields.update(obstacle=True, obstacleHealth=extra["planks"])
    return {"template": gates.template_name(kind), "name": _name(kind, x, z), "position": [x, 0, z],
            "components": [fields]}


def _health_label(value):
    return {"Label/Text": {"components": [{"type": "Text", "text": f"{value:g}"}]}}


def _obstacle(kind, x, z, value):
    template = f"Obstacles/{OBSTACLES[kind]}"
    if kind == "Coins":
        return [{"template": template, "name": f"Coin {z + i * COIN_GAP:g}" + (f" {_side(x)}" if _side(x) else ""),
                 "position": [x, COIN_HEIGHT, z + i * COIN_GAP]} for i in range(value)]
    o = {"template": template, "name": _name(kind, x, z), "position": [x, 0, z]}
    if kind == "Case" and value is not None:
        o["components"] = [{"type": "HealthScript", "_health": value}]
        o["overrides"] = _health_label(value)
    elif kind == "Piggy" and value is not None:
        o["components"] = [{"type": "Piggy", "health": value}]
        o["overrides"] = {"Body/Label/Text": {"components": [{"type": "Text", "text": f"{value:g}"}]}}
    return [o]


def placements(rows):
    """The placement objects of a level table."""
    out = []
    for row in rows:
        kind, x, z = row[:3]
        value = row[3] if len(row) > 3 else None
        extra = row[4] if len(row) > 4 else {}
        if kind in GATES:
            out.append(_gate(kind, x, z, value, extra))
        elif kind in OBSTACLES:
            out += _obstacle(kind, x, z, value)
        else:
            raise ValueError(f"level table: unknown kind {kind!r}")
    return out


def level_placements(number):
    return placements(LEVELS.get(number, []))
