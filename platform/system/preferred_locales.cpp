/*
 * Copies SDL's locale list into strings of its own, so SDL's array can be freed before returning.
 */
#include "platform/system/preferred_locales.h"

#include <SDL.h>

namespace quillet {

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (!list) return locales;
    // An entry with a null language ends the array; country may be null.
    for (const SDL_Locale* locale = list; locale->language; ++locale) {
        std::string name = locale->language;
        if (locale->country) name += std::string("_") + locale->country;
        locales.push_back(std::move(name));
    }
    SDL_free(list);
    return locales;
}

}  // namespace quillet
