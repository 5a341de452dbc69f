"""Gates: one template per gate kind ("Gates/Damage Gate" ...), the double-gun and multi-shot gates. Each gate
reads as good or bad three ways: the panel's colour, the sign of its number and an icon (an up arrow for a
gain, a cross for a loss). Every gate carries a plank wall that the level switches on with `obstacle`."""
from content_kit import obj, text
from content_parts.obstacles import SHRINK_CURVE, mesh, world_label

PALETTE = {
    "good": [0.2, 0.85, 0.45, 0.6], "bad": [1.0, 0.27, 0.3, 0.6], "neutral": [0.85, 0.88, 0.95, 0.5],
    "special": [0.25, 0.6, 1.0, 0.6], "post": "#F8F8F8", "post_band": "#2B3140",
    "icon_good": "#D8FFE4", "icon_bad": "#FFE0E0",
}
WIDTH, HEIGHT = 3.2, 2.6
KINDS = [("Damage", "DAMAGE"), ("FireRate", "FIRE RATE"), ("Income", "INCOME"), ("Money", "MONEY"), ("Range", "RANGE")]


def material_path(name):
    return f"Gates/Materials/{name}"


def template_name(spec):
    return {"Damage": "Gates/Damage Gate", "FireRate": "Gates/Fire Rate Gate", "Income": "Gates/Income Gate",
            "Money": "Gates/Money Gate", "Range": "Gates/Range Gate", "DoubleGun": "Gates/Double Gun Gate",
            "MultiShot": "Gates/Multi Shot Gate"}[spec]


def ui(name, pos, size, components, children=()):
    return obj(name, [{"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}] + components,
               children)


def icon(name, sprite, color, rotation=0, active=True):
    return obj(name, [{"type": "RectTransform", "sizeDelta": [74, 74]},
                      {"type": "Image", "sprite": f"Builtin/Sprites/{sprite}", "color": color, "raycastTarget": False},
                      {"type": "Outline", "effectColor": "#1B1F2A", "effectDistance": [4, -4]}],
               rotation=[0, 0, rotation], **({} if active else {"active": False}))


def frame(panel_material, colorizer=None):
    """Panel first: the colorizer swaps the material of the first renderer under the gate only."""
    panel = mesh("Panel", "Cube", panel_material, (0, HEIGHT / 2 + 0.1, 0), (WIDTH - 0.1, HEIGHT - 0.1, 0.06),
                 extra=[colorizer] if colorizer else [])
    return [panel,
            mesh("Post Left", "Cylinder", material_path("Post"), (-WIDTH / 2, HEIGHT / 2 + 0.1, 0), (0.2, HEIGHT / 2 + 0.1, 0.2)),
            mesh("Post Right", "Cylinder", material_path("Post"), (WIDTH / 2, HEIGHT / 2 + 0.1, 0), (0.2, HEIGHT / 2 + 0.1, 0.2)),
            mesh("Top", "Cube", material_path("PostBand"), (0, HEIGHT + 0.2, 0), (WIDTH + 0.1, 0.16, 0.22))]


def label(header_children, value_children, icon_children, icon_component=None):
    return obj("Label", [{"type": "RectTransform", "sizeDelta": [300, 250]}, {"type": "Canvas", "renderMode": "WorldSpace"}], [
        ui("Header", (0, 82), (300, 60), text("", 46, width=5) + header_children),
        ui("Value", (0, -8), (300, 130), text("", 112, width=7) + value_children),
        ui("Icon", (0, -95), (80, 80), [icon_component] if icon_component else [], icon_children),
    ], position=[0, HEIGHT / 2 + 0.15, -0.1], scale=[0.01, 0.01, 0.01])


def planks():
    return {"template": "Obstacles/Plank Wall", "name": "Planks", "position": [0, 0, -0.8]}


def trigger():
    return {"type": "BoxCollider", "isTrigger": True, "center": [0, HEIGHT / 2, 0], "size": [WIDTH, HEIGHT, 0.3]}


def value_gate(spec, value=0, addition=1):
    colorizer = {"type": "GateColorizer", "valueType": "Value", "useMaterial": True,
                 "neutralMaterial": material_path("Neutral"), "positiveMaterial": material_path("Good"),
                 "negativeMaterial": material_path("Bad")}
    signs = {"type": "GateSignIcon", "positiveIcon": "Label/Icon/Up", "negativeIcon": "Label/Icon/Down"}
    name = template_name(spec).split("/")[1]
    return {"type": "Template", "root": obj(name, [
        trigger(),
        {"type": "ScaleAnimation", "scaleCurve": SHRINK_CURVE},
        {"type": "Gate", "spec": spec, "value": value, "addition": addition, "scaleDown": "."},
    ], frame(material_path("Neutral"), colorizer) + [
        label([{"type": "GateText", "infoType": "Header"}], [{"type": "GateText", "infoType": "Value"}],
              [icon("Up", "Arrow", PALETTE["icon_good"], 90), icon("Down", "Cross", PALETTE["icon_bad"])], signs),
        planks(),
    ], layer="Gate")}


def special_gate(kind, header, value_text, component):
    return {"type": "Template", "root": obj(template_name(kind).split("/")[1], [
        trigger(), {"type": "ScaleAnimation", "scaleCurve": SHRINK_CURVE}, dict(component, scaleDown="."),
    ], frame(material_path("Special")) + [
        obj("Label", [{"type": "RectTransform", "sizeDelta": [300, 250]}, {"type": "Canvas", "renderMode": "WorldSpace"}], [
            ui("Header", (0, 82), (300, 60), text(header, 46, width=5)),
            ui("Value", (0, -8), (300, 130), text(value_text, 112, width=7)),
            ui("Icon", (0, -95), (80, 80), [], [icon("Up", "Plus", PALETTE["icon_good"])]),
        ], position=[0, HEIGHT / 2 + 0.15, -0.1], scale=[0.01, 0.01, 0.01]),
        planks(),
    ], layer="Gate")}


def materials():
    glass = lambda c: {"type": "Material", "shader": "Lit", "color": c, "transparent": True, "doubleSided": True}
    return {
        f"Resources/{material_path('Good')}.json": glass(PALETTE["good"]),
        f"Resources/{material_path('Bad')}.json": glass(PALETTE["bad"]),
        f"Resources/{material_path('Neutral')}.json": glass(PALETTE["neutral"]),
        f"Resources/{material_path('Special')}.json": glass(PALETTE["special"]),
        f"Resources/{material_path('Post')}.json": {"type": "Material", "shader": "Lit", "color": PALETTE["post"]},
        f"Resources/{material_path('PostBand')}.json": {"type": "Material", "shader": "Lit", "color": PALETTE["post_band"]},
    }


def resources():
    out = materials()
    for spec, _ in KINDS:
        out[f"Resources/{template_name(spec)}.json"] = value_gate(spec)
    out[f"Resources/{template_name('DoubleGun')}.json"] = special_gate(
        "DoubleGun", "GUNS", "x2", {"type": "GateDoubleGun"})
    out[f"Resources/{template_name('MultiShot')}.json"] = special_gate(
        "MultiShot", "MULTI SHOT", "x2", {"type": "GateMultiShot", "multiplier": 2})
    return out
