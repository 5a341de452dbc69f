#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One single-channel texture of signed-distance images (glyphs and interface shapes), shared by every
// canvas so that most of the interface draws in one call. Value 128 is the outline; higher is inside.
class UIAtlas {
public:
    static UIAtlas& Get();

    // Finds room for a w x h image; the atlas grows when it is full. False when it cannot grow further.
    bool Allocate(int w, int h, int& x, int& y);
    void Write(int x, int y, int w, int h, const uint8_t* values);
    glm::vec2 ToUV(float px, float py) const {
        return {px / static_cast<float>(width_), py / static_cast<float>(height_)};
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    uint64_t version() const { return version_; }        // any change
    uint64_t generation() const { return generation_; }  // a change of size: texture coordinates move
    // The centre of a fully inside area, for solid quads.
    glm::vec2 SolidUV();

    static constexpr int kMaxSize = 4096;

private:
    UIAtlas();
    void Grow();
    int width_ = 1024, height_ = 512;  // the menu and every level fit; it grows when a text needs more
    std::vector<uint8_t> pixels_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    uint64_t version_ = 1, generation_ = 1;
    bool hasSolid_ = false;
    glm::ivec2 solid_{0};
};

}  // namespace engine
