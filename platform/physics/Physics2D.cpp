/*
 * Forwards each static call to the PhysicsWorld of the scene that is active at that moment. No
 * state is held here: gravity, the trigger flag and the layer matrix live in that world, so after
 * a change of active scene the same calls read and write another world's values.
 */
#include "platform/physics/Physics2D.hpp"

#include "platform/engine/SceneManager.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

// Looked up anew on each call instead of cached, because a kept reference would go on pointing at
// the previous scene's world after a scene change.
PhysicsWorld& Physics2D::World() {
    return PhysicsWorld::Of(SceneManager::GetActiveScene());
}

Vector2 Physics2D::gravity() {
    return World().gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
    World().SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
    return World().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return World().GetLayerCollisionMask(layer);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return World().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return World().OverlapCircle(point, radius, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return World().OverlapCircleAll(point, radius, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return World().OverlapPoint(point, layerMask);
}

}  // namespace platform
