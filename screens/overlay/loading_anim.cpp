/*
 * Hands its two references to a LoadingSpinner on waking, then turns each SetLoading into Show or
 * Hide.
 */
#include "screens/overlay/loading_anim.h"

#include "platform/ui/canvas_group.h"

namespace quillet {

void LoadingAnim::Awake() {
    spinner.Attach(canvasGroupLoading.Get(), loading.Get());
    spinner.ResetTransparent();
}

void LoadingAnim::SetLoading(bool value) {
    if (value)
        spinner.Show();
    else
        spinner.Hide();
}

}  // namespace quillet
