#!/usr/bin/env python3
"""Checks that each engine module includes only itself and the modules that CMakeLists.txt lets it use
(folder_library lines, followed through), and that no engine file includes a game header.

Usage: check_layers.py [CHECKOUT]   (exit status 1 and one line per fault when something runs upward)
"""
import pathlib
import re
import sys

LIBRARY = re.compile(r"folder_library\(engine_(\w+)\s+platform/(\w+)([^)]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def allowed_modules(cmake_text):
    direct = {}
    for name, folder, rest in LIBRARY.findall(cmake_text):
        if name != folder:
            sys.exit(f"CMakeLists.txt: engine_{name} is built from platform/{folder}; expected the same name")
        direct[folder] = set(re.findall(r"\bengine_(\w+)", rest))
    closed = {}

    def below(module, path=()):
        if module in closed:
            return closed[module]
        if module in path:
            sys.exit("CMakeLists.txt: engine modules use each other in a circle: " + " -> ".join(path + (module,)))
        seen = set()
        for used in direct.get(module, ()):
            seen |= {used} | below(used, path + (module,))
        closed[module] = seen
        return seen

    return {module: below(module) | {module} for module in direct}


def faults(root):
    allowed = allowed_modules((root / "CMakeLists.txt").read_text())
    platform = root / "src" / "platform"
    for path in sorted(platform.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        module = path.relative_to(platform).parts[0]
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            where = f"{path.relative_to(root)}:{number}"
            parts = target.split("/")
            if parts[0] != "platform" or len(parts) < 3:
                yield f'{where}: "{target}" is not an engine header (the engine never includes game code)'
            elif module not in allowed:
                yield f"{where}: platform/{module} is not an engine module of CMakeLists.txt"
            elif parts[1] not in allowed[module]:
                yield f'{where}: platform/{module} may not use platform/{parts[1]} ("{target}")'


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(faults(root))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
