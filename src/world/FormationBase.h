#pragma once
#include <cstddef>
#include <functional>
#include <iterator>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Points of a formation, each computed when it is read.
class FormationPoints {
public:
    FormationPoints(int count, std::function<glm::vec3(int)> pointAt) : count_(count), pointAt_(std::move(pointAt)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = glm::vec3;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = glm::vec3;

        iterator() = default;
        iterator(const FormationPoints* points, int index) : points_(points), index_(index) {}
        glm::vec3 operator*() const { return points_->pointAt_(index_); }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

    private:
        const FormationPoints* points_ = nullptr;
        int index_ = 0;
    };

    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, count_}; }
    int size() const { return count_; }

private:
    int count_;
    std::function<glm::vec3(int)> pointAt_;
};

// A layout of points in the world, as the end-game field reads them.
class FormationBase : public engine::Component {
public:
    float _noise = 0;

    virtual FormationPoints EvaluatePoints(bool horizontal) const = 0;
    // (n, 0, n) with n the 2D Perlin noise at the point's x and z scaled by _noise.
    glm::vec3 GetNoise(const glm::vec3& pos) const;
};
