"""The runner's road handling: the forward speed and the camera view follow the kind of road piece the runner is
on (the runner's own contact handler sits on the runner template)."""
from content_kit import obj


def level_scene_objects():
    return [obj("Road Handler", [{"type": "RoadChecker", "target": "Runner"},
                                 {"type": "RoadHandler", "roadChecker": "Road Handler"}])]
