"""The "Levels/Sandbox" level: every gate and obstacle on one road, for trying them out (--level-template Sandbox,
or SANDBOX in the developer panel). The road is the one of the third level, so its meshes are shared."""
from content_parts import gates, levels

ROAD_LENGTH = levels.LEVEL_ROADS[3]
LEFT, RIGHT = -1.75, 1.75


def gate(spec, x, z, value=None, addition=None, planks=0, name=None):
    fields = {"type": {"DoubleGun": "GateDoubleGun", "MultiShot": "GateMultiShot"}.get(spec, "Gate")}
    if value is not None:
        fields["value"] = value
    if addition is not None:
        fields["addition"] = addition
    if planks:
        fields.update(obstacle=True, obstacleHealth=planks)
    return {"template": gates.template_name(spec), "name": name or f"{spec} Gate {z:g}", "position": [x, 0, z],
            "components": [fields]}


def thing(template, x, z, name=None, **fields):
    o = {"template": f"Obstacles/{template}", "name": name or f"{template} {z:g}", "position": [x, 0, z]}
    if fields:
        o["components"] = [dict(type=k, **v) for k, v in fields.items()]
    return o


def placements():
    return [
        gate("Damage", LEFT, 14, value=2), gate("FireRate", RIGHT, 14, value=-3),
        thing("Case", 0, 26),
        gate("Range", LEFT, 36, value=-5), gate("Income", RIGHT, 36, value=1, planks=6),
        thing("Popup Block", -2.4, 47), thing("Bullet Block", 2.4, 47),
        thing("Coin", 0, 45, name="Coin 45"), thing("Coin", 0, 47, name="Coin 47"), thing("Coin", 0, 49, name="Coin 49"),
        gate("DoubleGun", LEFT, 58), gate("MultiShot", RIGHT, 58),
        thing("Piggy Bank", 0, 70),
        thing("Moving Block", 0, 84),
        gate("Money", LEFT, 94, value=10, planks=3), gate("Damage", RIGHT, 94, value=-2),
        thing("Spikes", 0, 104),
        thing("Case", -1.6, 110, name="Case 110 Left"), thing("Case", 1.6, 110, name="Case 110 Right"),
        thing("Bumper", 0, 120),
        gate("Range", LEFT, 134, value=3, addition=2), gate("FireRate", RIGHT, 134, value=1),
    ]


def resources():
    level = levels.level_template(0, ROAD_LENGTH, placements())
    level["root"]["name"] = "Sandbox"
    return {"Resources/Levels/Sandbox.json": level}
