"""The camera rig: one virtual camera per phase of the run, blended by the main camera's brain.

Every view follows the runner from behind and above and looks at a point ahead of it on the road. Each one
widens its vertical field of view on phones narrower than 9:16 (FOVScaler), so the road's width stays in
view from 9:16 to 9:21. The game view carries the shake.
"""
from content_kit import obj

BLEND = {"style": "EaseInOut", "time": 0.9}

VIEWS = [
    # name, type, follow offset, look-at offset, damping, horizontal field of view
    ("Start Camera", "Start", [0, 3.4, -6.6], [0, 1.2, 0.5], [0.25, 0.25, 0.25], 40),
    ("Game Camera", "Game", [0, 7.2, -7.6], [0, 0, 8.5], [0.35, 0.2, 0.05], 42),
    ("Mid Game Camera", "MidGame", [0, 8.5, -5.5], [0, 0, 5], [0.3, 0.3, 0.1], 44),
    ("End Game Camera", "EndGame", [0, 8.5, -10.5], [0, 0, 12], [0.4, 0.3, 0.1], 46),
]

NOISE = {"positionAmplitude": [0.12, 0.12, 0], "rotationAmplitude": [0.8, 0.8, 0.4], "frequency": 9,
         "amplitudeGain": 0, "frequencyGain": 1}


def view(name, kind, offset, look, damping, fov):
    components = [
        {"type": "VirtualCameraHolder", "cameraType": kind},
        {"type": "VirtualCamera", "priority": 10, "follow": "Runner", "followOffset": offset, "damping": damping,
         "lookAt": "Runner", "lookAtOffset": look, "lookAtDamping": 0.15,
         "lens": {"fieldOfView": 60, "nearClipPlane": 0.3, "farClipPlane": 250}, "noise": NOISE},
        {"type": "FOVScaler", "isVirtualCamera": True, "defaultFOV": fov},
    ]
    if kind == "Game":
        components.append({"type": "CameraShake", "firstShakeDelay": 0.5})
    return obj(name, components, **({} if kind == "Start" else {"active": False}))


def main_camera_components():
    """What level_scene() adds to the main camera so the rig drives it."""
    return [{"type": "CameraBrain", "defaultBlend": BLEND}, {"type": "MainCamera"}]


def level_scene_objects():
    return [obj("Virtual Cameras", [{"type": "VirtualCameraManager", "startType": "Start"}],
                [view(*v) for v in VIEWS])]
