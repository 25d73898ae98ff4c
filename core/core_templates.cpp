/*
 * Forwards to the registrars of the brick and theme picker templates, in that order.
 */
#include "core/core_templates.h"

#include "core/bricks/numbered_brick_template.h"
#include "core/themes/theme_picker_templates.h"

namespace quillet {

void RegisterCoreTemplates() {
    RegisterNumberedBrickTemplate();
    RegisterThemePickerTemplates();
}

}  // namespace quillet
