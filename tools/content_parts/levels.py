"""The level templates "Levels/Level 1".."Level 12": a normal road, then the end-game piece, the conveyor band and
a finish line at the road's end.

Other content modules add their objects to a level by defining `level_placements(number)`, which returns a list
of placements: object dicts (positions are world positions, the road runs from z = 0 along +z) that go under the
level's "Placements" object.
"""
import content_parts
from content_kit import obj
from content_parts import world

# Length of the normal road of each level; the end-game piece follows it.
LEVEL_ROADS = {1: 120, 2: 188, 3: 206, 4: 206, 5: 208, 6: 230, 7: 226, 8: 234, 9: 242, 10: 256, 11: 274, 12: 280}


def _placements_from_modules(number):
    placements = []
    for module in content_parts._modules():
        if hasattr(module, "level_placements"):
            placements += module.level_placements(number)
    return placements


def level_template(number, road_length, placements=()):
    """A level on a road of `road_length` followed by the end-game piece, with `placements` added."""
    end_length = world.SIZES["end_game_length"]
    pieces = [("Game", road_length, 0.0), ("EndGame", end_length, float(road_length))]
    road_end = road_length + end_length
    road = obj("Road", [{"type": "RoadGenerator", "roadStart": 0, "roadEnd": road_end,
                         "roads": [{"type": kind, "length": length} for kind, length, _ in pieces],
                         "roadObjects": [f"Road/{world.piece_name(kind, length)}" for kind, length, _ in pieces],
                         "roadDataSettings": "World/RoadDataSettings"}],
               [dict(world.road_piece(kind, length, number * 10 + i, world.ground_material(number)), position=[0, 0, z])
                for i, (kind, length, z) in enumerate(pieces)] +
               [world.band(road_end),
                obj("Finish Placer", [{"type": "RoadPlacer", "placeType": "End", "roadGenerator": "Road",
                                       "target": "Road/Finish"}]),
                dict(world.finish_line(), position=[0, 0, road_end])])
    return {"type": "Template", "root": obj(f"Level {number}", [], [road, obj("Placements", [], list(placements))])}


def resources():
    out = world.meshes({(kind, length) for n, road in LEVEL_ROADS.items()
                        for kind, length in (("Game", road), ("EndGame", world.SIZES["end_game_length"]))})
    for n, road in LEVEL_ROADS.items():
        out[f"Resources/World/Meshes/Band {road + world.SIZES['end_game_length']:g}.json"] = \
            world.band_mesh(road + world.SIZES["end_game_length"])
        out[f"Resources/Levels/Level {n}.json"] = level_template(n, road, _placements_from_modules(n))
    return out
