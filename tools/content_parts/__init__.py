"""The game's content, one module per subsystem (runner.py, weapons.py, ...).

A module may define `level_scene_objects()` (objects added to the level scene, in module name order) and
`resources()` (a dict from a path under content/, e.g. "Resources/Weapons/Pistol.json", to its JSON data).
"""
import importlib
import pkgutil


def _modules():
    for info in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
        yield importlib.import_module(f"{__name__}.{info.name}")


def level_scene_objects():
    objects = []
    for module in _modules():
        if hasattr(module, "level_scene_objects"):
            objects += module.level_scene_objects()
    return objects


def resources():
    out = {}
    for module in _modules():
        if hasattr(module, "resources"):
            out.update(module.resources())
    return out
