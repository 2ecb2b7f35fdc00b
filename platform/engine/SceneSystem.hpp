#pragma once

namespace platform {

class Scene;

/// A subsystem that takes part in the frame (see Scene::Tick for the order). Physics worlds belong to a
/// scene (Scene::AddSystem) and end with it; input, audio and the renderer belong to the process
/// (SceneManager::AddSystem) and survive scene loads. Process systems run before scene systems in each
/// step; the scene passed is the one being ticked (for a scene system, its own).
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;

    /// Step 1: sample this frame's input.
    virtual void SampleInput(Scene& scene) { (void)scene; }
    /// Step 3, once per fixed step after FixedUpdate: advance the simulation by dt game seconds.
    virtual void FixedStep(Scene& scene, float dt) {
        (void)scene;
        (void)dt;
    }
    /// Step 3, after each FixedStep: hand the buffered contacts and triggers to their components.
    virtual void DispatchContacts(Scene& scene) { (void)scene; }
    /// Step 6: advance animations by gameDt or realDt seconds (each as its update mode says), firing events.
    virtual void Animate(Scene& scene, float gameDt, float realDt) {
        (void)scene;
        (void)gameDt;
        (void)realDt;
    }
    /// Step 7, after LateUpdate: draw the frame.
    virtual void Render(Scene& scene) { (void)scene; }
};

}  // namespace platform
