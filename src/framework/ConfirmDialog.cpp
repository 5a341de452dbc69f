/*
 * Shows and hides the dialog by switching its own object, and runs the listeners only on Confirm.
 */
#include "framework/ConfirmDialog.h"

#include "platform/content/Registry.h"

namespace BaseAssets {

ENGINE_COMPONENT(ConfirmDialog, "ConfirmDialog") {
    t.Field("onConfirm", &ConfirmDialog::onConfirm)
        .Method("Open", &ConfirmDialog::Open)
        .Method("Confirm", &ConfirmDialog::Confirm)
        .Method("Cancel", &ConfirmDialog::Cancel);
}

void ConfirmDialog::Open() { gameObject().SetActive(true); }

void ConfirmDialog::Confirm() {
    // Hidden first, so a listener finds the dialog closed and may open it again.
    gameObject().SetActive(false);
    onConfirm.Invoke();
}

void ConfirmDialog::Cancel() { gameObject().SetActive(false); }

}  // namespace BaseAssets
