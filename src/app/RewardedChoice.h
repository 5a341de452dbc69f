#pragma once

namespace engine {
class SceneObject;
}

// What the autopilot does about the rewarded offers on screen. While `hold` is set the offers have the
// screen and nothing else is tapped: `control` is the one to tap, or none to wait (a video playing, a bar
// filling, the multiplier's pointer on its way to the best segment).
struct RewardedTap {
    bool hold = false;
    const engine::SceneObject* control = nullptr;
};

// Watches every rewarded offer that a video is ready for, once: the level's offer panel, the glove once its
// bar is full and the win panel's multiplier on its best segment; declines an offer without a video.
RewardedTap ChooseRewarded();
