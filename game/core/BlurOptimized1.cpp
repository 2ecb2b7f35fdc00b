#include "game/core/BlurOptimized1.hpp"

#include "platform/render/Blur.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/RenderTexture.hpp"
#include "platform/render/Shader.hpp"
#include "platform/render/Vector4.hpp"

#include <stdexcept>

namespace {

// Spread handed to the blur of iteration i, in reduced pixels: it grows by one pixel per iteration.
platform::Vector4 BlurParameter(float blurSize, float widthMod, int iteration) {
    const float spread = blurSize * widthMod + static_cast<float>(iteration);
    return {spread, -spread, 0.0f, 0.0f};
}

}  // namespace

const platform::Shader& BlurOptimized1::FastBlurShader() {
    // The blur itself runs on the CPU; drawing with the material just shows the picture.
    static const platform::Shader& shader = platform::Shader::Register(
        "Hidden/FastBlur",
        [](platform::ShaderDraw& draw) { platform::Shader::Find("Sprites/Default")->Apply(draw); });
    return shader;
}

platform::Camera& BlurOptimized1::OwnCamera() const {
    platform::Camera* camera = GetComponent<platform::Camera>();
    if (camera == nullptr) {
        throw std::logic_error("BlurOptimized1 needs a Camera on its object");
    }
    return *camera;
}

void BlurOptimized1::EnsureMaterial() {
    if (!blurMaterial) {
        blurMaterial =
            std::make_shared<platform::Material>(blurShader != nullptr ? blurShader : &FastBlurShader());
    }
}

void BlurOptimized1::PrepareRenderCamera(std::uint32_t layer, bool ui) {
    platform::Camera& camera = OwnCamera();
    camera.cullingMask = layer;
    if (!ui) {
        camera.SetEnabled(true);
    }
    EnsureMaterial();
}

const std::array<std::shared_ptr<platform::RenderTexture>, 2>& BlurOptimized1::RenderBlurredImage(bool ui) {
    platform::Camera& camera = OwnCamera();
    textures[0] = camera.targetTexture;
    if (!textures[0] || !textures[1]) {
        throw std::logic_error(
            "BlurOptimized1: the camera must render into textures[0] and textures[1] must exist");
    }
    EnsureMaterial();

    const float widthMod = 1.0f / static_cast<float>(1 << downsample);
    // The material keeps the spread of the last pass: the downsample's when there is no iteration.
    const int lastIteration = blurIterations > 0 ? blurIterations - 1 : 0;
    blurMaterial->SetVector("_Parameter", BlurParameter(blurSize, widthMod, lastIteration));
    textures[0]->SetFilterMode(platform::FilterMode::Bilinear);
    platform::Blur::Apply(*textures[0], *textures[1], {downsample, blurSize, blurIterations});

    if (!ui) {
        camera.SetEnabled(false);
    }
    camera.targetTexture = nullptr;
    return textures;
}
