#pragma once
#include "platform/content/EventList.h"
#include "platform/core/Component.h"

namespace BaseAssets {

// A question in front of a panel for what cannot be undone: Open shows it, Confirm hides it and does what it
// asked about (`onConfirm`), Cancel only hides it.
class ConfirmDialog : public engine::Component {
public:
    engine::EventList onConfirm;

    void Open();
    void Confirm();
    void Cancel();
};

}  // namespace BaseAssets
