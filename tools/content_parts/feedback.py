"""Sound, particles and the motion helpers every level scene carries."""
from content_kit import obj

SOUNDS = [("Coin", 0.8), ("Evolve", 1), ("FinishTower", 1), ("GateEnter", 0.9), ("GunPiece", 0.9), ("Hit", 0.6),
          ("Select", 0.8),
          ("Refuse", 0.8)]
PARTICLES = [("BulletHit", 6), ("DirectionalMoney", 4), ("EvolutionBulletCollect", 4), ("GunEvolve", 1),
             ("BulletEvolve", 2)]


def level_scene_objects():
    sounds = obj("Sound Manager", [{"type": "SoundManager", "soundList": [
        {"name": name, "sound": name, "volume": volume, "clips": [f"Audio/{name}"]} for name, volume in SOUNDS]}])
    particles = obj("Particle Manager", [{"type": "ParticleManager", "particleClasses": [
        {"name": name, "particleType": name, "particleTemplate": f"Effects/{name}", "poolCount": count}
        for name, count in PARTICLES]}])
    motion = obj("Motion", [{"type": "LerpHandler"}, {"type": "DeltaScript"}])
    return [sounds, particles, motion]
