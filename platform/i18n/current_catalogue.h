#pragma once
// The catalogue of the current language, shared by the language choice (which sets it) and the
// translate calls (which read it).
#include "platform/i18n/message_catalogue.h"

namespace quillet {

MessageCatalogue& CurrentCatalogue();

}  // namespace quillet
