"""Building blocks of the game's content JSON: objects, interface rectangles, images, texts, buttons."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content")
DARK = [0.08, 0.1, 0.16, 0.88]
INK = "#1B1F2A"


def rect(amin, amax, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def fill_parent(inset=0):
    return rect((0, 0), (1, 1), (0, 0), (-inset, -inset))


def image(color, sprite="Builtin/Sprites/RoundedRect", raycast=False, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast, "sprite": sprite}
    if sprite.endswith("RoundedRect"):
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value, size, color="#FFFFFF", align="MiddleCenter", outline=INK, width=3):
    comps = [{"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
              "fontStyle": "Bold", "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
              "raycastTarget": False}]
    if outline:
        comps.append({"type": "Outline", "effectColor": outline, "effectDistance": [width, -width]})
    return comps


def obj(name, components, children=(), **extra):
    o = {"name": name, "components": components}
    if children:
        o["children"] = list(children)
    o.update(extra)
    return o


def label(name, value, size, r, color="#FFFFFF", align="MiddleCenter", extra=()):
    return obj(name, [r] + text(value, size, color, align) + list(extra))


def call(target, component, method, arg=None):
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(name, r, caption, color, calls, size=44, children=()):
    return obj(name, [r, image(color, raycast=True), {"type": "ButtonClick", "onClick": calls},
                      {"type": "Shadow", "effectColor": "#00000055", "effectDistance": [0, -6]}],
               [label("Text", caption, size, fill_parent())] + list(children))


def panel(name, kind, children, active=True):
    return obj(name, [fill_parent(), {"type": "PanelTypeHolder", "panelType": kind}], children,
               **({} if active else {"active": False}))


def canvas(name, order, children):
    return obj(name, [{"type": "RectTransform"},
                      {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": order},
                      {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [720, 1280], "matchWidthOrHeight": 0}], children)


def fade_object():
    return obj("Fade", [fill_parent(), image([0, 0, 0, 1], "Builtin/Sprites/Square", raycast=True),
                        {"type": "FadeScript"}])


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")
