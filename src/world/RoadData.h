#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/content/Template.h"
#include "platform/render/Material.h"

// An object laid along a road piece: at `position` (fraction of the piece) plus `offset`, or stretched over it.
struct RoadAddition {
    engine::Template* templateObject = nullptr;
    float position = 0;
    glm::vec3 offset{0};
    bool stretch = false;
};

// How one kind of road piece is built: its cross-section, ground material and what is laid along it.
struct RoadData {
    enum class Type { Game = 0, EndGame = 1 };

    Type type = Type::Game;
    float width = 0;
    float thickness = 0;
    engine::Material* material = nullptr;
    std::vector<RoadAddition> additions;
};

// One piece of a level's road, in the order it is laid.
struct RoadType {
    RoadData::Type type = RoadData::Type::Game;
    float length = 0;
};
