"""Which layers' colliders never need to meet. Loose pieces (Junk) tumble on the road and on one another, but no
obstacle trigger, gate or flying bullet does anything with them; gates and obstacle triggers care only about the
runner, the bullets and the road bullets, never about the road itself."""
from content_kit import obj

IGNORED_LAYER_PAIRS = ["Obstacle/Junk", "Bullet/Junk", "Gate/Junk", "Gate/Ground", "Obstacle/Ground"]


def level_scene_objects():
    return [obj("Layer Collisions", [{"type": "LayerCollisionMatrix", "ignore": IGNORED_LAYER_PAIRS}])]
