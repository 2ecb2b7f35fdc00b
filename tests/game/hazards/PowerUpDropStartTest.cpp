#include <gtest/gtest.h>

#include "game/hazards/PowerUpsGen.hpp"
#include "tests/game/climbing/GearFieldScene.hpp"

namespace {

using PowerUpDropStartTest = GearFieldScene;

// The drops start with the gears: the first spawn of the scene starts them, later spawns leave the
// pending first drop alone.
TEST_F(PowerUpDropStartTest, TheFirstGearSpawnStartsTheDropsOnce) {
    auto* drops = scene->CreateGameObject("PowerUps")->AddComponent<PowerUpsGen>();
    field->powerUpsGen = drops;
    Frame();
    EXPECT_FALSE(drops->Started);
    EXPECT_FALSE(drops->IsInvoking("SpawnPowerUp"));

    field->spawnCog();
    EXPECT_TRUE(drops->Started);
    EXPECT_TRUE(drops->IsInvoking("SpawnPowerUp"));
    drops->CancelInvoke("SpawnPowerUp");
    field->spawnCog();
    EXPECT_FALSE(drops->IsInvoking("SpawnPowerUp")) << "started once per scene";
    field->CancelInvoke("spawnCog");
}

}  // namespace
