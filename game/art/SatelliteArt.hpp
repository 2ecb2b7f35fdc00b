#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Texture2D.hpp"

namespace platform {
class SkeletonData;
}

namespace Art {

/// The satellite debris of space: a wrecked satellite, its two drones and the electric arc between them.
///
/// Sprites: "satellite_body" (a gold-foiled bus with a bent solar wing and a cracked dish), "drone_body"
/// (a round steel pod with a red lens, facing +x), "drone_emitter" (its prong with the arc's spark tip),
/// "satellite_ray_0" to "satellite_ray_2" (flickering frames of a horizontal arc kRayLength units long, for
/// an additive material) and "space_spark" (a four-pointed spark for particles).
///
/// The drone's skeleton: bones "root", "body", "emitter"; animations kIdle (hovering, looping), kIniAttack
/// (the prong slides out), kAttack (it crackles, looping), kStopAttack (it slides back). Each raises
/// "sound" at its start; the two slides raise "animEnd" at their end.
class SatelliteArt {
  public:
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kIniAttack = "ini_attack";
    static constexpr std::string_view kAttack = "attack";
    static constexpr std::string_view kStopAttack = "stop_attack";
    static constexpr int kRayFrames = 3;
    /// The arc's length in world units.
    static constexpr float kRayLength = 1.36f;

    /// Registers every sprite; later calls do nothing.
    static void Register();
    /// Built once per process and shared by every drone.
    static std::shared_ptr<const platform::SkeletonData> DroneSkeleton();

    static std::shared_ptr<platform::Texture2D> PaintBody();
    static std::shared_ptr<platform::Texture2D> PaintDrone();
    static std::shared_ptr<platform::Texture2D> PaintEmitter();
    static std::shared_ptr<platform::Texture2D> PaintRay(int frame);
    static std::shared_ptr<platform::Texture2D> PaintSpark();
};

}  // namespace Art
