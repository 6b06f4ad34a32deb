// The embedded pictures of the window.
#include "window/pictures.h"

#include "assets/embedded.h"

namespace window {

namespace {

std::span<const Pictures::Decoded> decodedPictures() {
#ifdef __EMSCRIPTEN__
    return {};  // the page decodes its pictures itself
#else
    static const Pictures::Decoded decoded[] = {{assets::title(), assets::title_pixels()},
                                                {assets::hero_left(), assets::hero_left_pixels()},
                                                {assets::hero_right(), assets::hero_right_pixels()},
                                                {assets::corner_left(), assets::corner_left_pixels()},
                                                {assets::corner_right(), assets::corner_right_pixels()}};
    return decoded;
#endif
}

}  // namespace

Pictures embeddedPictures() {
    return {assets::title(),
            assets::hero_left(),
            assets::hero_right(),
            assets::corner_left(),
            assets::corner_right(),
            {assets::icon(), assets::kIconSize},
#ifdef __EMSCRIPTEN__
            // (the browser fetches the pictures at twice their size as files of the site)
            {}, {}, {}, {}, {},
#else
            assets::title_2x(),
            assets::hero_left_2x(),
            assets::hero_right_2x(),
            assets::corner_left_2x(),
            assets::corner_right_2x(),
#endif
            decodedPictures()};
}

}  // namespace window
