/*
 * Declares a static front to the active scene's physics, so callers need no world object. Settings
 * and queries go through World(), and the queries share one layer mask default.
 */
#pragma once

#include <vector>

#include "platform/engine/Mathf.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/RaycastHit2D.hpp"

namespace platform {

class Collider2D;
class PhysicsWorld;

/// The physics of the active scene, reached statically (see PhysicsWorld). A logic error without an active
/// scene.
class Physics2D {
  public:
    // -1 has all 32 bits set, one for each layer 0..31.
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // ~4 is -5: each bit set but bit 2, so layer 2 is skipped unless a caller passes its own mask.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    /// m/s².
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static int GetLayerCollisionMask(int layer);

    // The infinite default is cut to a finite length by PhysicsWorld::Raycast.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);

  private:
    static PhysicsWorld& World();
};

}  // namespace platform
