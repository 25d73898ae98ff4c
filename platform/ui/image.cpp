/*
 * Sets the image's size from the art library, leaving it alone when no natural size is found.
 */
#include "platform/ui/image.h"

#include "platform/art/art_library.h"
#include "platform/engine/game_object.h"

namespace quillet {

void Image::SetNativeSize() {
    if (sprite.empty()) return;
    if (auto size = ArtLibrary::Instance().NaturalSize(sprite))
        transform().sizeDelta = {static_cast<float>(size->width), static_cast<float>(size->height)};
}

}  // namespace quillet
