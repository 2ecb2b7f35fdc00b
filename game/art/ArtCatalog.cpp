#include "game/art/ArtCatalog.hpp"

#include "game/art/DoorArt.hpp"
#include "game/art/LoaderArt.hpp"
#include "game/art/PauseButtonArt.hpp"
#include "game/art/ReviveArt.hpp"
#include "game/art/StartLineArt.hpp"
#include "game/art/TitleArt.hpp"
#include "game/art/WallArt.hpp"

namespace Art {

void ArtCatalog::RegisterAll() {
    // Once per process: registering again would throw away sprites already painted.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    DoorArt::Register();
    LoaderArt::Register();
    TitleArt::Register();
    WallArt::Register();
    StartLineArt::Register();
    PauseButtonArt::Register();
    ReviveArt::Register();
}

}  // namespace Art
