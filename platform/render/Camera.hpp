#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

namespace platform {

class RenderTexture;

/// What a camera does to its target before drawing.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// An orthographic camera looking down its object's +z axis (from z = -10 toward the scene, usually).
/// Each frame every enabled camera draws, by depth (lowest first), the renderers whose object's layer is in
/// its culling mask, into targetTexture or the screen. Screen points are pixels from the bottom-left, y up;
/// viewport points are 0..1; z is the distance in front of the camera (world units).
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    /// Half the height of the view, world units.
    float orthographicSize = 5.0f;
    /// World units in front of the camera; renderers outside near..far are not drawn.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Bit n set draws layer n.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Cameras draw lowest depth first.
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Null draws to the screen. Shared with whoever made it.
    std::shared_ptr<RenderTexture> targetTexture;

    bool orthographic() const { return true; }
    /// Width over height of the target (or the screen).
    float aspect() const;
    /// Pixels of the target (or the screen).
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// Draws this camera once, now, into its target (snapshots), whether or not it is enabled.
    void Render();

    /// The first enabled camera (active object) tagged "MainCamera", or null.
    static Camera* main();
    /// Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    /// Every camera that exists, enabled or not, in creation order.
    static const std::vector<Camera*>& Registered();
};

}  // namespace platform
