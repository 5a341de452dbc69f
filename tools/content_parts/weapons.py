"""The weapon: six gun models in evolution order, each a silhouette of its own whose last three pieces pop in
as evolution grows, the pooled bullet with a look per value band, and the weapon managers of the level.

The models hang from the runner's hands ("Runner/Visual/Upper/Hands/Gun Holder" and "Left Gun Holder") through
GunMount. PALETTE and SIZES hold every colour and measure of the weapons; MODELS the evolution line.
"""
import math

from content_kit import obj
from content_parts import midgame

PALETTE = {
    "metal": "#2E3440", "metal_light": "#566178", "grip": "#3B2F2A", "grey": "#9AA0AA",
    "flash": "#FFF6C8", "flash_hot": "#FFB13B",
    # the bullet's looks, from the weakest value band to the strongest; saturated to stand out on the pale road
    "bullet": ["#FF8A00", "#FF3B30", "#22C55E", "#1E90FF", "#9B59FF", "#FF2D95"],
}

SIZES = {
    "bullet_bands": [0, 5, 10, 20, 40, 80, 100000],  # value bands of the bullet's looks
    "bullet_length": 0.8, "bullet_width": 0.3, "bullet_hit_radius": 0.3,
    "bullet_speed": 45.0, "fan_angle": 8.0, "bullet_pool": 40,
    "pop_squash": 1.0, "pop_stretch": 0.6,  # blend shape 0 of a piece: narrower and longer at full weight
    "double_offset": 0.16,                  # how far each hand moves out when the guns are doubled
    "double_yaw": 4.0,
    # The models read at phone size well larger than life, held forward and out of the runner's shadow so
    # the run camera sees them past the head and shoulder.
    "model_scale": 2.1,
    "model_offset": [0.12, 0.2, 0.42],
    "play_scale": 1.5,  # the scale the shots' start is measured at
}

HANDS = "Runner/Visual/Upper/Hands"
HAND = (0.3, 1.32, 0.66)  # the runner's right hand; the left one mirrors it

# name, base evolution, fire interval, gun damage, range, firing sound, body colour, piece colour
MODELS = [
    ("Pistol", 0, 0.42, 0, 18, "Uzi", "#FF8A1F", "#2FD8FF"),
    ("Uzi", 60, 0.36, 1, 20, "Smg", "#22C55E", "#FFE04A"),
    ("Smg", 160, 0.32, 2, 22, "P90", "#FF4FA3", "#FFE04A"),
    ("Rifle", 320, 0.3, 4, 26, "Rifle1", "#8B5CF6", "#5EF0C8"),
    ("Drum Rifle", 480, 0.26, 6, 28, "Ak47", "#FF5A4E", "#FFE04A"),
    ("Minigun", 680, 0.2, 9, 30, "Minigun", "#FFC21A", "#2FD8FF"),
]


def material(color, shader="Lit"):
    return {"type": "Material", "shader": shader, "color": color}


def slug(name):
    return name.replace(" ", "")


# --- meshes with the pop-in blend shape -----------------------------------------------------------------------

def _pop_delta(v):
    x, y, z = v
    return [round(-x * SIZES["pop_squash"], 4), round(y * SIZES["pop_stretch"], 4), round(-z * SIZES["pop_squash"], 4)]


def _facing(verts, tri, normal):
    a, b, c = (verts[i] for i in tri)
    u = [b[k] - a[k] for k in range(3)]
    w = [c[k] - a[k] for k in range(3)]
    cross = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]]
    return tri if sum(cross[k] * normal[k] for k in range(3)) > 0 else [tri[0], tri[2], tri[1]]


def _mesh(faces):
    """faces: (corner list, normal) with corners in order around the face; one flat-shaded fan per face."""
    verts, normals, tris = [], [], []
    for corners, normal in faces:
        base = len(verts)
        verts += [[round(c, 4) for c in p] for p in corners]
        normals += [list(normal)] * len(corners)
        for i in range(1, len(corners) - 1):
            tris += _facing(verts, [base, base + i, base + i + 1], normal)
    return {"type": "Mesh", "vertices": verts, "normals": normals, "triangles": tris,
            "blendShapes": [{"name": "Pop", "deltaVertices": [_pop_delta(v) for v in verts]}]}


def box_mesh():
    h = 0.5
    faces = []
    for axis in range(3):
        for sign in (-1, 1):
            n = [0, 0, 0]
            n[axis] = sign
            u, v = [a for a in range(3) if a != axis]
            corners = []
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis], p[u], p[v] = sign * h, du * h, dv * h
                corners.append(p)
            faces.append((corners, n))
    return _mesh(faces)


def cylinder_mesh(segments=10):
    """Unit diameter, unit height along y, faceted sides."""
    ring = [(0.5 * math.cos(2 * math.pi * i / segments), 0.5 * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]
    faces = []
    for i in range(segments):
        (x0, z0), (x1, z1) = ring[i], ring[(i + 1) % segments]
        mid = 2 * math.pi * (i + 0.5) / segments
        faces.append(([[x0, -0.5, z0], [x1, -0.5, z1], [x1, 0.5, z1], [x0, 0.5, z0]],
                      [round(math.cos(mid), 4), 0, round(math.sin(mid), 4)]))
    faces.append(([[x, 0.5, z] for x, z in ring], [0, 1, 0]))
    faces.append(([[x, -0.5, z] for x, z in ring], [0, -1, 0]))
    return _mesh(faces)


# --- parts of a model -------------------------------------------------------------------------------------------

ALONG_Z = [90, 0, 0]  # turns a cylinder's height onto the barrel axis
ALONG_X = [0, 0, 90]


def part(name, shape, mat, position, scale, rotation=(0, 0, 0), children=()):
    mesh = {"box": "Builtin/Cube", "cyl": "Builtin/CylinderLowPoly"}[shape]
    if shape == "cyl":  # the built-in cylinder is two units high
        scale = [scale[0], scale[1] / 2, scale[2]]
    return obj(name, [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "materials": [mat]}], children,
               position=list(position), rotation=list(rotation), scale=list(scale))


def piece(name, shape, mat, position, scale, rotation=(0, 0, 0), children=()):
    """A part that pops in; hidden until evolution shows it."""
    mesh = {"box": "Weapons/Meshes/PopBox", "cyl": "Weapons/Meshes/PopCylinder"}[shape]
    return obj(name, [{"type": "SkinnedMeshRenderer", "mesh": mesh, "materials": [mat], "blendShapeWeights": [0]}],
               children, position=list(position), rotation=list(rotation), scale=list(scale), active=False)


M = "Weapons/Materials/"


def silhouettes(body, accent):
    """Per model: the core that is always shown, the three pieces in showing order, and the muzzle's z. The
    core wears the model's colour and every piece its contrasting one, so a new piece reads at a glance."""
    metal, light, grip = body, accent, M + "Grip"
    return {
        "Pistol": ([part("Slide", "box", metal, (0, 0.16, 0.14), (0.16, 0.14, 0.46)),
                    part("Grip", "box", grip, (0, -0.02, -0.02), (0.13, 0.3, 0.15), (-12, 0, 0))],
                   [piece("Barrel", "cyl", accent, (0, 0.16, 0.47), (0.1, 0.22, 0.1), ALONG_Z),
                    piece("Sights", "box", light, (0, 0.26, 0.14), (0.06, 0.06, 0.4)),
                    piece("Long Mag", "box", accent, (0, -0.2, -0.05), (0.1, 0.18, 0.11), (-12, 0, 0))], 0.6),
        "Uzi": ([part("Body", "box", metal, (0, 0.15, 0.1), (0.2, 0.2, 0.5)),
                 part("Grip", "box", grip, (0, -0.04, 0.02), (0.14, 0.26, 0.15))],
                [piece("Barrel", "cyl", light, (0, 0.14, 0.43), (0.09, 0.18, 0.09), ALONG_Z),
                 piece("Long Mag", "box", accent, (0, -0.32, 0.02), (0.1, 0.34, 0.12)),
                 piece("Wire Stock", "box", accent, (0, 0.12, -0.3), (0.05, 0.12, 0.34))], 0.53),
        "Smg": ([part("Body", "box", metal, (0, 0.15, 0.16), (0.2, 0.22, 0.66)),
                 part("Grip", "box", grip, (0, -0.05, -0.02), (0.13, 0.26, 0.15), (-10, 0, 0))],
                [piece("Shroud", "cyl", accent, (0, 0.15, 0.62), (0.15, 0.32, 0.15), ALONG_Z),
                 piece("Red Dot", "box", light, (0, 0.32, 0.12), (0.12, 0.12, 0.2), children=[
                     part("Lens", "cyl", M + "Lens", (0, 0, 0.55), (0.7, 0.1, 0.7), ALONG_Z)]),
                 piece("Stock", "box", accent, (0, 0.1, -0.32), (0.12, 0.2, 0.34))], 0.8),
        "Rifle": ([part("Body", "box", metal, (0, 0.14, 0.18), (0.18, 0.22, 0.9)),
                   part("Grip", "box", grip, (0, -0.06, -0.04), (0.12, 0.26, 0.14), (-14, 0, 0))],
                  [piece("Long Barrel", "cyl", light, (0, 0.15, 0.95), (0.08, 0.64, 0.08), ALONG_Z),
                   piece("Scope", "cyl", accent, (0, 0.31, 0.2), (0.13, 0.46, 0.13), ALONG_Z),
                   piece("Stock", "box", accent, (0, 0.08, -0.4), (0.14, 0.24, 0.42))], 1.28),
        "Drum Rifle": ([part("Body", "box", metal, (0, 0.16, 0.16), (0.24, 0.26, 0.8)),
                        part("Grip", "box", grip, (0, -0.06, -0.06), (0.14, 0.26, 0.15), (-12, 0, 0))],
                       [piece("Drum", "cyl", accent, (0, -0.14, 0.26), (0.4, 0.16, 0.4), ALONG_X),
                        piece("Muzzle Brake", "cyl", light, (0, 0.17, 0.68), (0.16, 0.26, 0.16), ALONG_Z),
                        piece("Top Handle", "box", accent, (0, 0.36, 0.14), (0.07, 0.12, 0.36))], 0.83),
        "Minigun": ([part("Housing", "cyl", metal, (0, 0.16, 0.12), (0.4, 0.5, 0.4), ALONG_Z),
                     part("Grip", "box", grip, (0, -0.1, -0.08), (0.14, 0.24, 0.15))],
                    [piece("Barrels", "cyl", light, (0, 0.16, 0.62), (0.12, 0.6, 0.12), ALONG_Z, children=[
                        part(f"Barrel {i}", "cyl", M + "Metal",
                             (round(1.1 * math.cos(i * math.pi / 3), 3), 0, round(1.1 * math.sin(i * math.pi / 3), 3)),
                             (0.8, 1, 0.8)) for i in range(6)]),
                     piece("Ammo Box", "box", accent, (0.3, 0.06, 0.06), (0.2, 0.26, 0.3)),
                     piece("Front Handle", "box", accent, (0, 0.42, 0.3), (0.08, 0.12, 0.3))], 0.93),
    }


def flash(z):
    return obj("Flash", [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.08, "simulationSpace": "Local",
        "startLifetime": [0.05, 0.09], "startSpeed": [0.6, 1.4], "startSize": [0.22, 0.38],
        "startColor": PALETTE["flash"], "startColor2": PALETTE["flash_hot"], "randomColor": True,
        "rateOverTime": 0, "bursts": [{"time": 0, "count": 6}], "shape": "Sphere", "radius": 0.05,
        "maxParticles": 12, "sizeOverLifetime": {"keys": [[0, 1], [1, 0.4]]}}], position=[0, 0.16, z])


def muzzle_position(muzzle_z):
    """Where the shots leave, in the body's space: on the barrel's line as drawn, but only as far ahead of the
    hand as at the play scale, so the bullets' reach, and with it the run's timing, keeps to the tuning
    however large the gun is drawn."""
    s, o = SIZES["model_scale"], SIZES["model_offset"]
    return [0, 0.16, round((SIZES["play_scale"] * muzzle_z - o[2]) / s, 4)]


def model_template(index):
    name, evolution, fire_rate, gun_damage, range_, sound = MODELS[index][:6]
    core, pieces, muzzle_z = silhouettes(M + "Accent" + slug(name), M + "Piece" + slug(name))[name]
    body = obj("Body", [], core + pieces + [
        obj("Muzzle", [], [flash(0)], position=muzzle_position(muzzle_z)),
        obj("Mag Holder", [], position=[0, -0.05, -0.45]),
    ] + midgame.gun_hands())
    gun = {"type": "Gun", "_baseValues": {"Evolution": evolution, "FireRate": fire_rate, "GunDamage": gun_damage,
                                           "Range": range_},
           "soundEffect": sound, "_muzzle": "Body/Muzzle", "_magHolder": "Body/Mag Holder",
           "_bulletSpeed": SIZES["bullet_speed"], "_multiShotAngle": SIZES["fan_angle"],
           "pieces": [f"Body/{p['name']}" for p in pieces]}
    animation = {"type": "Animation", "clip": "Weapons/GunShoot", "playAutomatically": False}
    scale = [SIZES["model_scale"]] * 3
    return {"type": "Template", "root": obj(name, [gun, animation], [body], position=SIZES["model_offset"],
                                            scale=scale)}


def shoot_clip():
    """The recoil: the body kicks back and up, then settles."""
    return {"type": "AnimationClip", "name": "Shoot", "wrapMode": "Once", "length": 0.14, "tracks": [
        {"path": "Body", "property": "LocalPosition", "z": {"keys": [[0, 0], [0.03, -0.1], [0.14, 0]]}},
        {"path": "Body", "property": "LocalRotation", "x": {"keys": [[0, 0], [0.03, -9], [0.14, 0]]}}]}


# --- the bullet -------------------------------------------------------------------------------------------------

def bullet_look(i):
    lo, hi = SIZES["bullet_bands"][i], SIZES["bullet_bands"][i + 1]
    color = PALETTE["bullet"][i]
    w, length = SIZES["bullet_width"], SIZES["bullet_length"]
    trail = obj("Trail", [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": True, "duration": 1, "simulationSpace": "World",
        "startLifetime": 0.14, "startSpeed": 0, "startSize": [w * 0.8, w], "startColor": color,
        "rateOverTime": 150, "shape": "Point", "maxParticles": 32,
        "colorOverLifetime": {"alphas": [[0, 0.8], [1, 0]]}, "sizeOverLifetime": {"keys": [[0, 1], [1, 0.2]]}}])
    name = f"Look {i + 1}"  # references are paths from the template's root
    return obj(name, [
        {"type": "MeshFilter", "mesh": "Builtin/CapsuleLowPoly"},
        {"type": "MeshRenderer", "materials": [f"Weapons/Materials/Bullet{i + 1}"]},
        {"type": "BulletShell", "_range": [lo, hi], "_rndr": name, "_imitateMaterial": M + "Grey",
         "_particles": [f"{name}/Trail"]},
    ], [trail], rotation=ALONG_Z, scale=[w, length / 2, w])


def bullet_template():
    return {"type": "Template", "root": obj("Bullet", [
        {"type": "Bullet"},
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "SphereCollider", "isTrigger": True, "radius": SIZES["bullet_hit_radius"]},
    ], [bullet_look(i) for i in range(len(PALETTE["bullet"]))], layer=9)}


# --- content ----------------------------------------------------------------------------------------------------

def resources():
    out = {
        "Resources/Weapons/Meshes/PopBox.json": box_mesh(),
        "Resources/Weapons/Meshes/PopCylinder.json": cylinder_mesh(),
        "Resources/Weapons/Materials/Metal.json": material(PALETTE["metal"]),
        "Resources/Weapons/Materials/MetalLight.json": material(PALETTE["metal_light"]),
        "Resources/Weapons/Materials/Grip.json": material(PALETTE["grip"]),
        "Resources/Weapons/Materials/Grey.json": material(PALETTE["grey"]),
        "Resources/Weapons/Materials/Lens.json": material("#FF3B3B", "Unlit"),
        "Resources/Weapons/GunShoot.json": shoot_clip(),
        "Resources/Weapons/Bullet.json": bullet_template(),
    }
    for i, color in enumerate(PALETTE["bullet"]):
        out[f"Resources/Weapons/Materials/Bullet{i + 1}.json"] = material(color, "Unlit")
    for i, model in enumerate(MODELS):
        out[f"Resources/Weapons/Materials/Accent{slug(model[0])}.json"] = material(model[6])
        out[f"Resources/Weapons/Materials/Piece{slug(model[0])}.json"] = material(model[7])
        out[f"Resources/Weapons/Models/{slug(model[0])}.json"] = model_template(i)
    return out


def model_objects(second):
    extra = [{"type": "Gun", "subGun": True}] if second else []
    return [{"template": f"Weapons/Models/{slug(m[0])}", "name": m[0], "active": False,
             **({"components": extra} if extra else {})} for m in MODELS]


def level_scene_objects():
    right = [HAND[0] + SIZES["double_offset"], HAND[1], HAND[2]]
    left = [-right[0], HAND[1], HAND[2]]
    managers = [
        {"type": "ItemManager", "items": [f"Weapons/{m[0]}" for m in MODELS],
         "_valueMultipliers": {"Evolution": 1, "BulletDamage": 1, "GunDamage": 1, "FireRate": -0.02, "Range": 1,
                               "Income": 1}},
        {"type": "GunManager", "fireOrder": 0,
         "doubleGunParent1": f"{HANDS}/Gun Holder", "doubleGunParent2": f"{HANDS}/Left Gun Holder",
         "doubleGunPosition1": right, "doubleGunRotation1": [0, SIZES["double_yaw"], 0],
         "doubleGunPosition2": left, "doubleGunRotation2": [0, -SIZES["double_yaw"], 0],
         "items": [f"Second Guns/{m[0]}" for m in MODELS],
         # Two guns reach further out: the runner's box widens so gates beside it still count.
         "playerCollider": "Runner", "doubleGunColliderSize": [1.6, 2.1, 0.9]},
        {"type": "GunMount", "holder": f"{HANDS}/Gun Holder"},
    ]
    return [
        obj("Weapons", managers, model_objects(False)),
        obj("Second Guns", [{"type": "GunMount", "holder": f"{HANDS}/Left Gun Holder"}], model_objects(True)),
        obj("Bullet Pool", [{"type": "BulletPool", "bulletTemplate": "Weapons/Bullet",
                             "poolCount": SIZES["bullet_pool"]}]),
    ]
