#pragma once

namespace platform {

class Camera;
struct FrameStats;

/// Draws cameras: collects the renderers each camera sees, sorts them and calls their Draw
/// (see Renderer.hpp for the rules). Used by Graphics; no state besides reused lists and the frame count.
class FrameRenderer {
  public:
    /// Every enabled camera by depth (then creation), then the screen overlay. Counts a frame.
    static void RenderAll(FrameStats& stats);
    /// One camera into its target or the screen.
    static void RenderCamera(Camera& camera, FrameStats& stats);
    /// The renderers that draw in screen pixels, over the screen.
    static void RenderOverlay(FrameStats& stats);
    /// Frames drawn by RenderAll so far.
    static long long frameNumber();
};

}  // namespace platform
