#pragma once

#include <memory>

namespace platform {

class RenderTexture;
class Texture2D;

/// A soft blur on the CPU for still pictures (the frozen-screen snapshot): the picture is reduced by
/// 2^downsample, then each iteration runs a separable near-gaussian (three box passes per direction) whose
/// spread grows by one reduced pixel per iteration, and the result is scaled bilinearly to the destination.
/// Colours are blurred premultiplied, so transparent pixels leave no dark fringes. Total brightness is kept.
class Blur {
  public:
    struct Settings {
        int downsample = 1;     ///< the work size is the source size shifted right by this many bits
        float blurSize = 3.0f;  ///< spread in source pixels of the first iteration
        int iterations = 2;     ///< 0 gives the reduced picture only
    };

    /// Blurs source into destination, which keeps its own size (the result is scaled to it).
    /// source and destination may be the same texture.
    static void Apply(const Texture2D& source, Texture2D& destination, const Settings& settings);
    /// Reads source back from the device, blurs it and writes it into destination.
    static void Apply(RenderTexture& source, RenderTexture& destination, const Settings& settings);
    /// The blurred picture at the reduced work size.
    static std::shared_ptr<Texture2D> Reduced(const Texture2D& source, const Settings& settings);
};

}  // namespace platform
