/*
 * Gathers the registration of the game's painters in one call, so that sprites can be asked for by
 * name afterwards. It runs through the art classes in a fixed order and keeps one flag to make the
 * run happen once. The order of the calls carries meaning, since painting ahead follows it.
 */
#include "game/art/ArtCatalog.hpp"

#include "game/art/AcornArt.hpp"
#include "game/art/AirGaugeArt.hpp"
#include "game/art/BestLineArt.hpp"
#include "game/art/BirdArt.hpp"
#include "game/art/BubbleArt.hpp"
#include "game/art/ClothArt.hpp"
#include "game/art/DialogArt.hpp"
#include "game/art/DoorArt.hpp"
#include "game/art/FireArt.hpp"
#include "game/art/FreeOfferArt.hpp"
#include "game/art/GameOverArt.hpp"
#include "game/art/GearArt.hpp"
#include "game/art/GiftArt.hpp"
#include "game/art/HeightMeterArt.hpp"
#include "game/art/HelpSignArt.hpp"
#include "game/art/KillFloorArt.hpp"
#include "game/art/LavaGeyserArt.hpp"
#include "game/art/LevelBarArt.hpp"
#include "game/art/LoaderArt.hpp"
#include "game/art/LogArt.hpp"
#include "game/art/MenuPropsArt.hpp"
#include "game/art/MeteoriteArt.hpp"
#include "game/art/MissionArt.hpp"
#include "game/art/OfferButtonArt.hpp"
#include "game/art/PackArt.hpp"
#include "game/art/PauseButtonArt.hpp"
#include "game/art/PhotoBoothArt.hpp"
#include "game/art/PlantArt.hpp"
#include "game/art/PowerUpArt.hpp"
#include "game/art/RaccoonArt.hpp"
#include "game/art/RayBackdropArt.hpp"
#include "game/art/ReviveArt.hpp"
#include "game/art/RockArt.hpp"
#include "game/art/RopeArt.hpp"
#include "game/art/SatelliteArt.hpp"
#include "game/art/ServiceScreenArt.hpp"
#include "game/art/SettingsArt.hpp"
#include "game/art/SharkArt.hpp"
#include "game/art/SpeedLineArt.hpp"
#include "game/art/StageBackdropArt.hpp"
#include "game/art/StartLineArt.hpp"
#include "game/art/StoreArt.hpp"
#include "game/art/TabArt.hpp"
#include "game/art/TailSegmentArt.hpp"
#include "game/art/TitleArt.hpp"
#include "game/art/TutorialHandArt.hpp"
#include "game/art/UfoArt.hpp"
#include "game/art/WallArt.hpp"
#include "game/art/WardrobeArt.hpp"
#include "game/art/WindArt.hpp"

namespace Art {

// Call this before sprites are looked up by name. An art class that is not in the list has its
// names registered only if something else calls its own Register.
void ArtCatalog::RegisterAll() {
    // Once per process: registering again would throw away sprites already painted.
    static bool done = false;
    // The flag has no lock, so calls from different threads must not overlap.
    if (done) {
        return;
    }
    // Set before the list runs, so a call made from within one of the registrations returns at
    // once instead of starting the list again.
    done = true;
    // The loader's art first: painting ahead goes in this order, and the loader shows first.
    LoaderArt::Register();
    // Moving a line changes when its sprites are painted ahead, not whether they can be found.
    MenuPropsArt::Register();
    MissionArt::Register();
    LevelBarArt::Register();
    WardrobeArt::Register();
    DoorArt::Register();
    TitleArt::Register();
    WallArt::Register();
    StartLineArt::Register();
    PauseButtonArt::Register();
    PhotoBoothArt::Register();
    ReviveArt::Register();
    GiftArt::Register();
    OfferButtonArt::Register();
    GameOverArt::Register();
    GearArt::Register();
    RaccoonArt::Register();
    TailSegmentArt::Register();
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
    StageBackdropArt::Register();
    HelpSignArt::Register();
    SatelliteArt::Register();
    MeteoriteArt::Register();
    ServiceScreenArt::Register();
    AcornArt::Register();
    DialogArt::Register();
    RayBackdropArt::Register();
    TabArt::Register();
    LogArt::Register();
    PlantArt::Register();
    // The bird's skeleton also registers the bird's sprites when it is built. The class has its
    // own flag, so whichever call comes second does nothing, and the sprites keep the place in the
    // order that the first call gave them.
    BirdArt::Register();
    TutorialHandArt::Register();
    WindArt::Register();
    UfoArt::Register();
    PowerUpArt::Register();
    ClothArt::Register();
    StoreArt::Register();
    PackArt::Register();
    FreeOfferArt::Register();
    SettingsArt::Register();
    SpeedLineArt::Register();
}

}  // namespace Art
