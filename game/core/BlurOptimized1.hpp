#pragma once

#include "platform/engine/Component.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Camera;
class Material;
class RenderTexture;
class Shader;
}  // namespace platform

/// The blur of a snapshot camera: the camera renders the frozen picture into textures[0] once, and this
/// turns it into a blurred copy in textures[1]. Runs once per freeze, never per frame.
class BlurOptimized1 : public platform::Component {
  public:
    enum class BlurType { StandardGauss = 0, SgxGauss = 1 };

    /// The work size is the source size shifted right by this many bits (1: half size).
    int downsample = 1;
    /// Kept for the scene data; it changes nothing.
    float iterationsMult = 1.0f;
    /// Spread of the first iteration, in source pixels.
    float blurSize = 3.0f;
    int blurIterations = 2;
    /// Both pass sets blur alike here: the work is done on the CPU.
    BlurType blurType = BlurType::StandardGauss;
    /// Null uses the built-in "Hidden/FastBlur".
    const platform::Shader* blurShader = nullptr;
    /// Made from blurShader on the first preparation; holds "_Parameter" as the last pass had it.
    std::shared_ptr<platform::Material> blurMaterial;
    /// [0] the picture to blur (the camera's target while it renders), [1] the blurred picture. Filled by
    /// the run controller at start-up and kept for the scene's life.
    std::array<std::shared_ptr<platform::RenderTexture>, 2> textures;
    /// Kept for the scene data; it changes nothing.
    std::uint32_t previouslayerMask = 0;

    /// The shader a blur material gets when the scene names none.
    static const platform::Shader& FastBlurShader();

    /// Gives this object's camera the culling mask and, for the game snapshot (not ui), switches it on.
    void PrepareRenderCamera(std::uint32_t layer, bool ui);
    /// Blurs the camera's target into textures[1] and returns both textures. The camera's target is
    /// cleared; for the game snapshot the camera is switched off again. Throws std::logic_error when the
    /// camera has no target or textures[1] is missing.
    const std::array<std::shared_ptr<platform::RenderTexture>, 2>& RenderBlurredImage(bool ui);

  private:
    platform::Camera& OwnCamera() const;
    void EnsureMaterial();
};
