"""What stands on the road of each level "Levels/Level N": gates, obstacles and money, and the health of the
end-game blocks, which rises from level to level.

Each level is a table with one row per thing, front to back:

    (kind, x, z)                 an obstacle with its template's values
    (kind, x, z, value)          a gate's start value, a case's or piggy bank's health, a coin row's length
    (kind, x, z, value, extra)   extra: {"planks": hits} covers a gate with planks that take that many hits,
                                 {"step": n} makes each hit raise a gate by n

kind: the gates "Damage", "FireRate", "Range", "Income", "Money", "DoubleGun", "MultiShot" (Gates/...),
"Coins" (a row of coins along the road), "Case", "Piggy", "BulletBlock", "PopupBlock", "MovingBlock",
"Spikes", "Bumper" (Obstacles/...), "Bullet" (a road bullet of that value; a negative one stands on a tower)
and "Collector" (the bullet collector across the road; extra {"manual": True}: its placement is played by hand). x is across the road: L and R are the two halves (two gates side by side),
C the middle; z is along the road from the start, in world units. The runner runs 9 units a second and its
bullets reach 18 units ahead, so a thing 12 or more units after the previous one can be shot on its own; the
last row stands about 24 units before the road's end, so the gun has a run-up of shots into the field.
From level 2 on, z in [30, 56) is left to the evolution sources (evolution.py), and the collector stands after
the last road bullet, about 24 units before the road's end.

The first levels teach (few gates, all of them good); later ones ask for choices: a bad gate beside a good
one, gates behind planks, moving blocks, piggy banks that roll away. The road of each level is LEVEL_ROADS in
levels.py; FIELD below sets the end-game blocks.
"""
from content_parts import collect, gates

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
    # 2: two good gates side by side: pick one. Cases hold coins. The first road bullets ride to the collector.
    2: [
        ("Damage", L, 16, 2), ("FireRate", R, 16, 2),
        ("Bullet", L, 23, 3), ("Bullet", C, 23, 3), ("Bullet", R, 23, 4),
        ("Coins", L, 56, 4), ("Coins", R, 56, 4),
        ("Case", L, 72, 4), ("Case", R, 72, 4),
        ("Money", L, 88, 10), ("Damage", R, 88, 1),
        ("Bullet", L, 94, 4), ("Bullet", C, 94, 5), ("Bullet", R, 94, 4),
        ("Coins", C, 100, 5),
        ("Money", C, 116, 10),
        ("Bullet", L, 124, -3),
        ("FireRate", L, 134, 3), ("Damage", R, 134, 2),
        ("Coins", C, 144, 5),
        ("Collector", C, 164),
    ],
    # 3: money: money gates, an income gate, the first piggy bank and the first bad gate, next to a good one.
    # The collected ammo is placed by hand.
    3: [
        ("Damage", L, 16, 2), ("Money", R, 16, 10),
        ("Bullet", L, 23, 3), ("Bullet", C, 23, 3), ("Bullet", R, 23, 4),
        ("Coins", C, 58, 6),
        ("Piggy", C, 72, 6),
        ("Income", L, 92, 1), ("FireRate", R, 92, 2),
        ("Bullet", L, 98, 4), ("Bullet", C, 98, 5), ("Bullet", R, 98, 4),
        ("Case", L, 106, 5), ("Case", R, 106, 5),
        ("Damage", C, 122, 2),
        ("Bullet", L, 126, -4),
        ("Coins", L, 132, 4), ("Coins", R, 132, 4),
        ("Money", L, 148, 15), ("Range", R, 148, -3),
        ("Coins", C, 160, 6),
        ("Collector", C, 182, None, {"manual": True}),
    ],
    # 4: bad beside good, spikes in the way of the coins.
    4: [
        ("Damage", L, 16, 2), ("Range", R, 16, -4),
        ("Bullet", L, 23, 3), ("Bullet", C, 23, 3), ("Bullet", R, 23, 4),
        ("Coins", R, 58, 5), ("Spikes", L, 60),
        ("FireRate", L, 74, -3), ("Damage", R, 74, 3),
        ("Bullet", L, 80, 4), ("Bullet", C, 80, 5), ("Bullet", R, 80, 4),
        ("Case", C, 88, 6),
        ("Money", L, 104, 15), ("Damage", R, 104, -2),
        ("Coins", C, 116, 6),
        ("Piggy", C, 130, 8),
        ("Bullet", L, 140, -5),
        ("FireRate", L, 152, -2), ("Income", R, 152, 1),
        ("Spikes", R, 164), ("Coins", L, 162, 5),
        ("Collector", C, 182),
    ],
    # 5: planks: the better gate is covered and must be shot free first.
    5: [
        ("Damage", L, 16, 1), ("Damage", R, 16, 4, {"planks": 6}),
        ("Bullet", L, 23, 4), ("Bullet", C, 23, 4), ("Bullet", R, 23, 5),
        ("Coins", C, 58, 6),
        ("FireRate", L, 74, 1), ("Range", R, 74, -3),
        ("Bullet", L, 80, 5), ("Bullet", C, 80, 6), ("Bullet", R, 80, 5),
        ("BulletBlock", L, 88), ("Case", R, 90, 6),
        ("Money", C, 106, 20, {"planks": 9}),
        ("Coins", L, 118, 5), ("Coins", R, 118, 5),
        ("Damage", L, 134, -3), ("Income", R, 134, 2, {"planks": 6}),
        ("Bullet", L, 141, -5),
        ("Piggy", C, 150, 10),
        ("Damage", C, 172, 3),
        ("Collector", C, 184),
    ],
    # 6: moving blocks sweep the road; pop-up blocks soak up shots.
    6: [
        ("Damage", L, 16, 3), ("FireRate", R, 16, -2),
        ("Bullet", L, 23, 4), ("Bullet", C, 23, 4), ("Bullet", R, 23, 5),
        ("MovingBlock", C, 60),
        ("Coins", L, 68, 5), ("Coins", R, 68, 5),
        ("PopupBlock", L, 80), ("Damage", R, 86, 2),
        ("Money", L, 102, 20), ("Range", R, 102, -5),
        ("Bullet", L, 108, 5), ("Bullet", C, 108, 6), ("Bullet", R, 108, 5),
        ("MovingBlock", C, 116),
        ("Case", L, 128, 8), ("Case", R, 128, 8),
        ("FireRate", L, 146, 2), ("Damage", R, 146, -4),
        ("Bullet", R, 152, -6),
        ("Coins", C, 158, 6),
        ("Income", L, 176, 2), ("Damage", R, 176, 2),
        ("Coins", C, 186, 5),
        ("Collector", C, 206),
    ],
    # 7: a second gun behind planks, and piggy banks that roll away as they are hit.
    7: [
        ("Damage", L, 16, 4), ("Money", R, 16, 15),
        ("Bullet", L, 23, 5), ("Bullet", C, 23, 5), ("Bullet", R, 23, 6),
        ("Piggy", C, 62, 8),
        ("DoubleGun", L, 84, None, {"planks": 4}), ("Damage", R, 84, 3),
        ("Bullet", L, 90, 6), ("Bullet", C, 90, 7), ("Bullet", R, 90, 6),
        ("Coins", C, 96, 6),
        ("Spikes", L, 110), ("Case", R, 110, 8),
        ("FireRate", L, 126, -3), ("Range", R, 126, 2),
        ("Bullet", L, 133, -6),
        ("Piggy", C, 142, 12),
        ("Money", L, 164, 25, {"planks": 9}), ("Range", R, 164, 2),
        ("Coins", C, 176, 6),
        ("Damage", C, 190, 6),
        ("Collector", C, 202),
    ],
    # 8: the bumper throws back a runner who does not steer round it; a deep bad gate can be shot good.
    8: [
        ("Damage", L, 16, -6), ("Range", R, 16, 2),
        ("Bullet", L, 23, 5), ("Bullet", C, 23, 5), ("Bullet", R, 23, 6),
        ("Coins", C, 58, 6),
        ("Bumper", L, 72), ("Case", R, 72, 10),
        ("Damage", L, 88, 4), ("Range", R, 88, -6),
        ("Bullet", L, 94, 6), ("Bullet", C, 94, 7), ("Bullet", R, 94, 6),
        ("MovingBlock", C, 102),
        ("Money", L, 118, 20), ("Income", R, 118, 2, {"planks": 9}),
        ("Bullet", R, 124, -7),
        ("Coins", L, 130, 5), ("Coins", R, 130, 5),
        ("Piggy", C, 146, 12),
        ("FireRate", L, 168, -3), ("Damage", R, 168, -4),
        ("Bumper", R, 182), ("Coins", L, 180, 6),
        ("Damage", C, 198, 2),
        ("Collector", C, 210),
    ],
    # 9: a gauntlet: spikes and moving blocks between the gates, a wall of planks over the best gate.
    9: [
        ("Damage", L, 16, 3), ("Damage", R, 16, 6, {"planks": 9}),
        ("Bullet", L, 23, 5), ("Bullet", C, 23, 5), ("Bullet", R, 23, 6),
        ("Spikes", C, 60),
        ("Coins", L, 70, 6), ("Coins", R, 70, 6),
        ("FireRate", L, 84, -5), ("FireRate", R, 84, -2),
        ("Bullet", L, 90, 6), ("Bullet", C, 90, 7), ("Bullet", R, 90, 6),
        ("MovingBlock", C, 98),
        ("Case", L, 112, 10), ("Spikes", R, 112),
        ("MultiShot", L, 130, None, {"planks": 15}), ("Damage", R, 130, 3),
        ("Bullet", L, 136, -7),
        ("Coins", C, 142, 6),
        ("Money", L, 158, 30), ("Range", R, 158, -6),
        ("MovingBlock", C, 172),
        ("Piggy", C, 186, 15),
        ("Income", L, 206, -2), ("Damage", R, 206, 2),
        ("Collector", C, 218),
    ],
    # 10: two guns or more damage: the special gates stand beside strong plain ones.
    10: [
        ("FireRate", L, 16, 2), ("Range", R, 16, -2),
        ("Bullet", L, 23, 6), ("Bullet", C, 23, 6), ("Bullet", R, 23, 7),
        ("Coins", C, 58, 6),
        ("DoubleGun", L, 74, None, {"planks": 9}), ("Damage", R, 74, 5),
        ("Bullet", L, 80, 7), ("Bullet", C, 80, 8), ("Bullet", R, 80, 7),
        ("Case", L, 90, 12), ("Case", R, 90, 12),
        ("PopupBlock", C, 102),
        ("Money", L, 118, 30), ("Damage", R, 118, -6),
        ("Bullet", R, 124, -8),
        ("Coins", L, 130, 6), ("Coins", R, 130, 6),
        ("MovingBlock", C, 144),
        ("FireRate", L, 160, -6), ("Damage", R, 160, 4, {"planks": 9}),
        ("Piggy", C, 176, 15),
        ("Income", L, 196, -2), ("Money", R, 196, 25),
        ("Coins", C, 208, 6),
        ("Damage", C, 220, 5),
        ("Collector", C, 232),
    ],
    # 11: armoured: most gates are behind planks, bullet blocks hide the open ones.
    11: [
        ("Damage", L, 16, 3), ("FireRate", R, 16, 1),
        ("Bullet", L, 23, 6), ("Bullet", C, 23, 6), ("Bullet", R, 23, 7),
        ("Coins", C, 58, 6),
        ("BulletBlock", L, 70), ("Damage", L, 76, 4), ("Money", R, 76, 30, {"planks": 12}),
        ("Spikes", C, 90),
        ("Damage", L, 104, 2), ("FireRate", R, 104, 3, {"planks": 9}),
        ("Bullet", L, 110, 7), ("Bullet", C, 110, 8), ("Bullet", R, 110, 7),
        ("Case", L, 118, 14), ("Case", R, 118, 14),
        ("MultiShot", C, 136, None, {"planks": 12}),
        ("Coins", L, 148, 6), ("Coins", R, 148, 6),
        ("MovingBlock", C, 162),
        ("Damage", L, 178, -6), ("Income", R, 178, 3, {"planks": 12}),
        ("Bullet", L, 185, -8),
        ("Piggy", C, 194, 18),
        ("BulletBlock", R, 210), ("Damage", R, 216, 5), ("Damage", L, 216, 2),
        ("Coins", C, 228, 6),
        ("Collector", C, 250),
    ],
    # 12: everything at once.
    12: [
        ("Damage", L, 16, -4), ("Damage", R, 16, 4),
        ("Bullet", L, 23, 7), ("Bullet", C, 23, 7), ("Bullet", R, 23, 8),
        ("MovingBlock", C, 60),
        ("Coins", L, 70, 6), ("Coins", R, 70, 6),
        ("DoubleGun", L, 86, None, {"planks": 18}), ("FireRate", R, 86, 2),
        ("Bullet", L, 92, 8), ("Bullet", C, 92, 9), ("Bullet", R, 92, 8),
        ("Spikes", L, 100), ("Case", R, 100, 15),
        ("Money", L, 116, 35, {"planks": 12}), ("Range", R, 116, -6),
        ("Piggy", C, 132, 18),
        ("FireRate", L, 152, -6), ("Damage", R, 152, 6, {"planks": 12}),
        ("Bullet", R, 159, -9),
        ("Bumper", L, 166), ("Coins", R, 166, 6),
        ("MultiShot", L, 182, None, {"planks": 18}), ("Damage", R, 182, 4),
        ("MovingBlock", C, 196),
        ("Case", L, 208, 16), ("Case", R, 208, 16),
        ("Income", L, 224, -3), ("Money", R, 224, 30),
        ("Coins", C, 234, 6),
        ("Damage", C, 242, 3),
        ("Collector", C, 256),
    ],
}

# The end-game blocks: health of the first row and how much each row adds; it rises from level to level.
# The field reads one health entry per group of three blocks (a row), front to back; FIELD_ENTRIES entries
# cover more rows than the end-game piece holds. Tuned with the autopilot (docs/balancing.md): levels 1 to 4
# are finished by every career; from level 5 on the field stops most careers that buy no upgrades and some that
# do. A level whose road arms the gun better (9 and 12: multi-shot and double-gun gates) gets a harder field.
FIELD = {
    1: (4, 1), 2: (5, 1), 3: (6, 1), 4: (7, 1), 5: (18, 5), 6: (22, 6),
    7: (23, 6), 8: (24, 6), 9: (74, 17), 10: (76, 19), 11: (80, 19), 12: (250, 62),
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
        elif kind == "Bullet":
            out.append(collect.road_bullet(_name(kind, x, z), x, z, value))
        elif kind == "Collector":
            out.append(collect.collector(z, manual=extra.get("manual", False)))
        else:
            raise ValueError(f"level table: unknown kind {kind!r}")
    return out


def level_placements(number):
    return placements(LEVELS.get(number, []))
