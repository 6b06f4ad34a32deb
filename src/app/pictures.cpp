// The embedded pictures of the window.
#include "app/pictures.h"

#include "assets/embedded.h"

namespace app {

// Filled by position: five pictures, then the same five as _2x. A new order must be matched in
// Pictures.
Pictures embeddedPictures() {
    return {assets::title(),        assets::hero_left(),       assets::hero_right(),
            assets::corner_left(),  assets::corner_right(),    assets::title_2x(),
            assets::hero_left_2x(), assets::hero_right_2x(),   assets::corner_left_2x(),
            assets::corner_right_2x()};
}

}  // namespace app
