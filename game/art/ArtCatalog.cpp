#include "game/art/ArtCatalog.hpp"

#include "game/art/AirGaugeArt.hpp"
#include "game/art/BestLineArt.hpp"
#include "game/art/BubbleArt.hpp"
#include "game/art/DoorArt.hpp"
#include "game/art/FireArt.hpp"
#include "game/art/GearArt.hpp"
#include "game/art/HeightMeterArt.hpp"
#include "game/art/KillFloorArt.hpp"
#include "game/art/LavaGeyserArt.hpp"
#include "game/art/LoaderArt.hpp"
#include "game/art/MenuPropsArt.hpp"
#include "game/art/MeteoriteArt.hpp"
#include "game/art/MissionArt.hpp"
#include "game/art/PauseButtonArt.hpp"
#include "game/art/RaccoonArt.hpp"
#include "game/art/ReviveArt.hpp"
#include "game/art/RockArt.hpp"
#include "game/art/RopeArt.hpp"
#include "game/art/SatelliteArt.hpp"
#include "game/art/ServiceScreenArt.hpp"
#include "game/art/SharkArt.hpp"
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
    // The loader's art first: painting ahead goes in this order, and the loader shows first.
    LoaderArt::Register();
    MenuPropsArt::Register();
    MissionArt::Register();
    DoorArt::Register();
    TitleArt::Register();
    WallArt::Register();
    StartLineArt::Register();
    PauseButtonArt::Register();
    ReviveArt::Register();
    GearArt::Register();
    RaccoonArt::Register();
    RopeArt::Register();
    AirGaugeArt::Register();
    BestLineArt::Register();
    HeightMeterArt::Register();
    KillFloorArt::Register();
    RockArt::Register();
    LavaGeyserArt::Register();
    FireArt::Register();
    BubbleArt::Register();
    SharkArt::Register();
    SatelliteArt::Register();
    MeteoriteArt::Register();
    ServiceScreenArt::Register();
}

}  // namespace Art
