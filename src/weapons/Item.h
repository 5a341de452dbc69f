#pragma once
#include "platform/core/Component.h"
#include "weapons/ItemValues.h"

namespace engine {
class Sprite;
}

// One weapon model of the evolution list.
class Item : public engine::Component {
public:
    engine::Sprite* _icon = nullptr;
    ItemValues _baseValues;

    engine::Sprite* Icon() const { return _icon; }
    // The model's own values; the piece step advances its PieceIndex.
    ItemValues& BaseValues() { return _baseValues; }
    const ItemValues& BaseValues() const { return _baseValues; }
    // The one shared record of calculated values, kept by the item manager.
    static const ItemValues& CalculatedValues();

    virtual void Init() {}
    virtual void Deactivate();
    virtual void Activate(float shootTimer);
    virtual void ActivatePiece() {}
};
