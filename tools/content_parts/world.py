"""The world: road pieces with their ground mesh, the conveyor band, the ground around the road and the props
beside it. The look is tuned here: PALETTE and SIZES hold every colour and measure of the world."""
import os
import random
import struct
import zlib

from content_kit import ROOT, obj

PALETTE = {
    "road": "#E4DBCB", "road_edge": "#CFC4B1", "lane_mark": "#FFFFFF", "edge_line": "#FFB13B",
    "end_road": "#DCD5F0", "end_lane_mark": "#FFFFFF", "end_edge_line": "#8A6CFF",
    "road_side": "#C9BEAA",
    "ground": "#7CCB5E", "ground_levels": ["#7CCB5E", "#5CC2A4", "#EDC27A"],  # level 1, 2, 3, then again
    "band": "#3A4252", "band_stripe": "#56607A", "band_rail": "#FFB13B",
    "trunk": "#8D6346", "leaves": "#3FAE5A", "leaves_light": "#6DCB52", "leaves_autumn": "#F2A93B",
    "rock": "#A7B0BE", "bush": "#4DB865", "flower": "#FF6FA8",
    "finish_light": "#FFFFFF", "finish_dark": "#1B1F2A", "finish_post": "#FF5A5F", "finish_banner": "#FFD23F",
}

SIZES = {
    "road_width": 7.0, "road_thickness": 0.6, "start_buffer": 20.0, "end_buffer": 0.0,
    "lane_dash": 4.0,          # world units from one lane dash to the next
    "ground_width": 90.0, "ground_drop": 0.12, "ground_beyond": 90.0,  # ground past the road's end
    "band_width": 0.9, "band_height": 0.28, "band_thickness": 0.45, "band_x": 4.3, "band_speed": 1.5, "band_stripe": 2.0,
    "prop_gap": 7.0,           # mean distance between props along each side
    "prop_x": (6.0, 14.0),     # how far beside the road axis props stand
    "end_game_length": 36.0,
    "finish_height": 4.2,
}

ROAD_KINDS = {"Game": ("road", "lane_mark", "edge_line"), "EndGame": ("end_road", "end_lane_mark", "end_edge_line")}


# --- textures drawn here so that the palette stays in one place ---------------------------------------------

def _rgb(hex_color):
    h = hex_color.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _write_png(rel, width, height, pixel):
    """pixel(u, v) -> (r, g, b); rows are written top first, v = 0 is the bottom row."""
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel((x + 0.5) / width, 1 - (y + 0.5) / height))
                    for y in range(height))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    path = os.path.join(ROOT, rel)
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == png:
                return  # unchanged: a game reading it meanwhile never sees half a file
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "wb") as f:
        f.write(png)
    os.replace(path + ".tmp", path)


def _road_pixel(kind):
    surface, mark, edge = (_rgb(PALETTE[k]) for k in ROAD_KINDS[kind])
    shade = _rgb(PALETTE["road_edge"])
    lanes = (1 / 3, 2 / 3)

    def pixel(u, v):
        if u < 0.035 or u > 0.965:
            return shade
        if 0.05 < u < 0.075 or 0.925 < u < 0.95:
            return edge
        if any(abs(u - lane) < 0.016 for lane in lanes) and v < 0.5:
            return mark
        return surface
    return pixel


def write_textures():
    for kind in ROAD_KINDS:
        _write_png(f"Textures/World/{kind}Road.png", 256, 32, _road_pixel(kind))


# --- meshes -------------------------------------------------------------------------------------------------

def terrain_mesh(width, length, start_buffer, end_buffer, thickness):
    """The ground box of a road piece, laid out exactly as TerrainGenerator::CreateTerrainMesh builds it."""
    hw, z0, z1, h = width / 2, -start_buffer, length + end_buffer, thickness
    faces = [
        ([(-hw, 0, z0), (-hw, 0, z1), (hw, 0, z1), (hw, 0, z0)], (0, 1, 0), [(0, z0), (0, z1), (1, z1), (1, z0)], False),
        ([(-hw, -h, z0), (-hw, -h, z1), (hw, -h, z1), (hw, -h, z0)], (0, -1, 0), [(0, z0), (0, z1), (1, z1), (1, z0)], True),
        ([(hw, 0, z0), (hw, 0, z1), (hw, -h, z1), (hw, -h, z0)], (1, 0, 0), [(1, z0), (1, z1), (1 - h, z1), (1 - h, z0)], False),
        ([(-hw, -h, z0), (-hw, -h, z1), (-hw, 0, z1), (-hw, 0, z0)], (-1, 0, 0), [(-h, z0), (-h, z1), (0, z1), (0, z0)], False),
        ([(-hw, -h, z0), (-hw, 0, z0), (hw, 0, z0), (hw, -h, z0)], (0, 0, -1), [(0, 0), (0, h), (1, h), (1, 0)], False),
        ([(hw, -h, z1), (hw, 0, z1), (-hw, 0, z1), (-hw, -h, z1)], (0, 0, 1), [(0, 0), (0, h), (1, h), (1, 0)], False),
    ]
    vertices, normals, uv, triangles = [], [], [], []
    for corners, normal, uvs, flipped in faces:
        base = len(vertices)
        vertices += [list(c) for c in corners]
        normals += [list(normal)] * 4
        uv += [list(t) for t in uvs]
        triangles += [base + i for i in ((0, 2, 1, 0, 3, 2) if flipped else (0, 1, 2, 0, 2, 3))]
    return {"type": "Mesh", "vertices": vertices, "normals": normals, "uv": uv, "triangles": triangles}


# --- materials ------------------------------------------------------------------------------------------------

def _material(color, shader="Lit", **extra):
    m = {"type": "Material", "shader": shader, "color": color}
    m.update(extra)
    return m


def materials():
    out = {f"Ground {i + 1}": _material(color) for i, color in enumerate(PALETTE["ground_levels"])}
    out.update({name: _material(PALETTE[key]) for name, key in (
        ("Ground", "ground"), ("Trunk", "trunk"), ("Leaves", "leaves"), ("Rock", "rock"), ("Bush", "bush"),
        ("Flower", "flower"), ("BandRail", "band_rail"), ("RoadSide", "road_side"))})
    for kind in ROAD_KINDS:
        out[f"{kind}RoadTexture"] = {"type": "Texture", "file": f"Textures/World/{kind}Road.png"}
        out[f"{kind}Road"] = _material("#FFFFFF", mainTexture=f"World/Materials/{kind}RoadTexture",
                                       mainTextureScale=[1, 1 / SIZES["lane_dash"]])
    out["BandTexture"] = {"type": "Texture", "pattern": "Stripes", "width": 8, "height": 32, "cells": 2,
                          "colorA": PALETTE["band"], "colorB": PALETTE["band_stripe"], "filterMode": "Point"}
    out["Band"] = _material("#FFFFFF", mainTexture="World/Materials/BandTexture",
                            mainTextureScale=[1, 1 / SIZES["band_stripe"]])
    out["FinishTexture"] = {"type": "Texture", "pattern": "Checker", "width": 64, "height": 64, "cells": 8,
                            "colorA": PALETTE["finish_light"], "colorB": PALETTE["finish_dark"], "filterMode": "Point"}
    out["Finish"] = _material("#FFFFFF", "Unlit", mainTexture="World/Materials/FinishTexture")
    out["FinishBanner"] = _material(PALETTE["finish_banner"])
    out["FinishPost"] = _material(PALETTE["finish_post"])
    out["BlobShadowTexture"] = {"type": "Texture", "pattern": "RadialGradient", "width": 64, "height": 64,
                                "colorA": [0, 0, 0, 0.42], "colorB": [0, 0, 0, 0], "wrapMode": "Clamp"}
    out["BlobShadow"] = _material([1, 1, 1, 1], "Unlit", transparent=True, mainTexture="World/Materials/BlobShadowTexture")
    return {f"Resources/World/Materials/{name}.json": data for name, data in out.items()}


def road_data_settings():
    """The build data of both road types, read by name as "World/RoadDataSettings"."""
    return {"type": "RoadDataSettings", "roadDatas": [
        {"type": kind, "width": SIZES["road_width"], "thickness": SIZES["road_thickness"],
         "material": f"World/Materials/{kind}Road", "additions": []} for kind in ROAD_KINDS]}


# --- objects --------------------------------------------------------------------------------------------------

def mesh_object(name, mesh, material, position=(0, 0, 0), scale=(1, 1, 1), rotation=(0, 0, 0), extra=(), **kw):
    return obj(name, [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [material]}] +
               list(extra), position=list(position), scale=list(scale), rotation=list(rotation), **kw)


def blob_shadow(size, y=0.02):
    return mesh_object("Shadow", "Builtin/Plane", "World/Materials/BlobShadow", (0, y, 0), (size / 10, 1, size / 10))


def tree():
    return obj("Tree", [], [
        blob_shadow(2.6),
        mesh_object("Trunk", "Builtin/CylinderLowPoly", "World/Materials/Trunk", (0, 0.7, 0), (0.32, 0.7, 0.32)),
        mesh_object("Crown", "Builtin/ConeLowPoly", "World/Materials/Leaves", (0, 2.3, 0), (1.9, 2.6, 1.9),
                    extra=[{"type": "RandomColor", "colors": [PALETTE["leaves"], PALETTE["leaves_light"],
                                                               PALETTE["leaves_autumn"]]}]),
    ])


def round_tree():
    return obj("Round Tree", [], [
        blob_shadow(2.8),
        mesh_object("Trunk", "Builtin/CylinderLowPoly", "World/Materials/Trunk", (0, 0.6, 0), (0.3, 0.6, 0.3)),
        mesh_object("Crown", "Builtin/SphereLowPoly", "World/Materials/Leaves", (0, 2.1, 0), (2.2, 2.0, 2.2),
                    extra=[{"type": "RandomColor", "colors": [PALETTE["leaves"], PALETTE["leaves_light"]]}]),
    ])


def rock():
    return obj("Rock", [], [
        blob_shadow(2.0),
        mesh_object("Stone", "Builtin/SphereLowPoly", "World/Materials/Rock", (0, 0.3, 0), (1.5, 0.9, 1.2)),
    ])


def bush():
    return obj("Bush", [], [
        blob_shadow(1.8),
        mesh_object("Leaves", "Builtin/SphereLowPoly", "World/Materials/Bush", (0, 0.35, 0), (1.4, 0.9, 1.4)),
        mesh_object("Flower", "Builtin/SphereLowPoly", "World/Materials/Flower", (0.3, 0.75, -0.2), (0.3, 0.3, 0.3)),
    ])


def prop(name, position):
    """One prop beside the road: a random pick of its looks, a random turn and a random size."""
    return obj(name, [{"type": "RandomPicker", "pickFromChilds": True},
                      {"type": "RandomRotation", "minRotation": [0, 0, 0], "maxRotation": [0, 360, 0]},
                      {"type": "RandomScale", "minScale": [0.8, 0.8, 0.8], "maxScale": [1.25, 1.25, 1.25]}],
               [tree(), round_tree(), rock(), bush()], position=list(position))


def props(length, seed, beyond=0.0):
    """Props on both sides of a piece, spaced a little unevenly, and with `beyond` a grove past its end; the
    same seed gives the same layout."""
    rng = random.Random(seed)
    near, far = SIZES["prop_x"]
    out = []
    for side in (-1, 1):
        z = rng.uniform(-SIZES["start_buffer"] * 0.5, SIZES["prop_gap"])
        while z < length + beyond * 0.5:
            out.append(prop(f"Prop {len(out)}", (side * rng.uniform(near, far), 0, round(z, 2))))
            z += SIZES["prop_gap"] * rng.uniform(0.6, 1.4)
    z = length + 8
    while z < length + beyond * 0.5:
        out.append(prop(f"Prop {len(out)}", (rng.uniform(-near, near), 0, round(z, 2))))
        z += SIZES["prop_gap"] * rng.uniform(0.5, 1.0)
    return obj("Props", [], out)


def piece_name(kind, length):
    return f"{kind} {length:g}"


def ground_material(level):
    """Each level has a ground colour of its own; level 0 (test levels) has the plain one."""
    count = len(PALETTE["ground_levels"])
    return f"World/Materials/Ground {(level - 1) % count + 1}" if level > 0 else "World/Materials/Ground"


def road_piece(kind, length, seed=0, ground_material="World/Materials/Ground"):
    """A road piece of one type: the ground mesh, its collider, the ground around it and its props."""
    w, t = SIZES["road_width"], SIZES["road_thickness"]
    z0, z1 = -SIZES["start_buffer"] if kind == "Game" else 0, length + SIZES["end_buffer"]
    ground_z1 = z1 + (SIZES["ground_beyond"] if kind == "EndGame" else 0)
    ground = mesh_object("Ground", "Builtin/Plane", ground_material,
                         (0, -SIZES["ground_drop"], (z0 + ground_z1) / 2),
                         (SIZES["ground_width"] / 10, 1, (ground_z1 - z0) / 10))
    return obj(piece_name(kind, length), [
        {"type": "RoadObject"},
        {"type": "BoxCollider", "center": [0, -t / 2, (z0 + z1) / 2], "size": [w, t, z1 - z0]},
    ], [mesh_object("Terrain", f"World/Meshes/{piece_name(kind, length)}", f"World/Materials/{kind}Road"), ground,
        props(length, seed, SIZES["ground_beyond"] if kind == "EndGame" else 0)], tag="Ground", layer="Ground")


def finish_line():
    """A checkered line with an arch over it; its trigger ends the run."""
    w, h = SIZES["road_width"], SIZES["finish_height"]
    posts = [mesh_object(f"Post {i}", "Builtin/CylinderLowPoly", "World/Materials/FinishPost",
                         (side * (w / 2 + 0.2), h / 2, 0.5), (0.3, h / 2, 0.3)) for i, side in enumerate((-1, 1))]
    return obj("Finish", [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0.5], "size": [w, 3, 1]}], [
        mesh_object("Stripe", "Builtin/Plane", "World/Materials/Finish", (0, 0.01, 0.5), (w / 10, 1, 0.16)),
        mesh_object("Banner", "Builtin/Cube", "World/Materials/FinishBanner", (0, h - 0.35, 0.5), (w + 0.7, 0.7, 0.15)),
    ] + posts, tag="Finish")


def band(length):
    """The conveyor beside the road that carries collected bullets to the road's end."""
    bw, bt, top = SIZES["band_width"], SIZES["band_thickness"], SIZES["band_height"]
    x = SIZES["band_x"]
    rails = [mesh_object(f"Rail {i}", "Builtin/Cube", "World/Materials/BandRail",
                         (side * (bw / 2 + 0.06), 0.05, (length - SIZES["start_buffer"]) / 2),
                         (0.12, 0.22, length + SIZES["start_buffer"]))
             for i, side in enumerate((-1, 1))]
    belt = mesh_object("Belt", f"World/Meshes/Band {length:g}", "World/Materials/Band")
    return obj("Band", [{"type": "BandGenerator", "width": bw, "thickness": bt, "material": "World/Materials/Band",
                         "offset": [x, top, 0], "bandSpeed": SIZES["band_speed"]},
                        {"type": "Band"}],
               [obj("Belt Pivot", [], [belt] + rails, position=[0, top, 0])], position=[x, 0, 0])


def meshes(lengths):
    out = {}
    for kind, length in lengths:
        start = SIZES["start_buffer"] if kind == "Game" else 0
        out[f"Resources/World/Meshes/{piece_name(kind, length)}.json"] = terrain_mesh(
            SIZES["road_width"], length, start, SIZES["end_buffer"], SIZES["road_thickness"])
    return out


def band_mesh(length):
    return terrain_mesh(SIZES["band_width"], length, SIZES["start_buffer"], 0, SIZES["band_thickness"])


def resources():
    write_textures()
    out = materials()
    out["Resources/World/RoadDataSettings.json"] = road_data_settings()
    return out
