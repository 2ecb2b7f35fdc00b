/*
 * Carries out the built-in shader effects by editing a draw's vertices, picture or triangles and
 * then submitting them to its RenderContext. RegisterAll ties names to the effect functions, which
 * read their parameters from the material. Tint is also the last step of Flipbook and the fallback
 * of Cloth. Vertices are changed in place, so the material's colour must be multiplied in just
 * once per draw. Cloth alone stores a result for later draws, in the material's effectCache.
 */
#include "platform/render/BuiltinEffects.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/render/Material.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Texture2D.hpp"

namespace platform {
namespace {

int Id(const char* name) {
    return Material::PropertyToID(name);
}

void Tinted(ShaderDraw& draw, Color tint) {
    for (RenderVertex& v : draw.vertices) {
        v.color = v.color * tint;
    }
}

// A copy of the cloth picture with the mask's marked part recoloured, rebuilt when an input changes.
struct ClothBake {
    // Both source pointers serve only to recognise the inputs and do not keep the textures alive;
    // baked is the one picture owned here. The version beside each pointer lets a change within
    // the same texture count as a new input.
    const Texture2D* main = nullptr;
    std::uint64_t mainVersion = 0;
    const Texture2D* mask = nullptr;
    std::uint64_t maskVersion = 0;
    Color color;
    std::shared_ptr<Texture2D> baked;
};

std::shared_ptr<Texture2D> Bake(const Texture2D& main, const Texture2D& mask, Color color) {
    auto baked = Texture2D::Create(main.width(), main.height());
    // The copy takes over filter and wrap modes so that it is sampled just as the original would
    // be.
    baked->SetFilterMode(main.filterMode());
    baked->wrapMode = main.wrapMode;
    const auto src = main.pixels();
    auto out = baked->MutablePixels();
    const bool sameSize = mask.width() == main.width() && mask.height() == main.height();
    for (int row = 0; row < main.height(); ++row) {
        for (int x = 0; x < main.width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(row) * main.width() + x;
            Color m;
            if (sameSize) {
                m = mask.pixels()[i].ToColor();
            } else {
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(main.width());
                // Rows count from the top but v from the bottom, hence the flip: row 0 of 4
                // samples the mask at v = 0.875.
                const float v = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(main.height());
                m = mask.GetPixelBilinear(u, v);
            }
            // The mask's mean brightness times its alpha says how far a pixel takes the colour: 0
            // leaves it alone, 1 multiplies it fully. At amount 0.5 a colour channel of 0.5 gives
            // a factor of 0.75. The cloth's own alpha is kept.
            const float amount = std::clamp((m.r + m.g + m.b) / 3.0f * m.a, 0.0f, 1.0f);
            Color c = src[i].ToColor();
            c.r *= 1.0f + (color.r - 1.0f) * amount;
            c.g *= 1.0f + (color.g - 1.0f) * amount;
            c.b *= 1.0f + (color.b - 1.0f) * amount;
            out[i] = Color32::FromColor(c);
        }
    }
    return baked;
}

}  // namespace

void BuiltinEffects::RegisterAll(const Add& add) {
    add("Sprites/Default", &Tint);
    add("UI/Default", &Tint);
    add("Sprites/Additive", &Additive);
    add("Sprites/Cloth", &Cloth);
    add("Sprites/Fill", &Fill);
    add("Sprites/Flipbook", &Flipbook);
    add("Screen/Freeze", &Freeze);
}

void BuiltinEffects::Tint(ShaderDraw& draw) {
    Tinted(draw, draw.material.color());
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, BlendMode::Alpha);
}

void BuiltinEffects::Additive(ShaderDraw& draw) {
    Tinted(draw, draw.material.color());
    draw.context.Submit(draw.texture, draw.vertices, draw.indices, BlendMode::Additive);
}

void BuiltinEffects::Cloth(ShaderDraw& draw) {
    static const int maskId = Id("_TexMask");
    const Color color = draw.material.color();
    auto* main = dynamic_cast<Texture2D*>(draw.texture);
    const auto mask = std::dynamic_pointer_cast<Texture2D>(draw.material.GetTexture(maskId));
    if (main == nullptr || !mask) {
        Tint(draw);  // nothing to mask with: the whole picture takes the colour
        return;
    }
    // The cast is unchecked, so effectCache must be empty or hold a ClothBake when this effect
    // runs on a material.
    auto cache = std::static_pointer_cast<ClothBake>(draw.material.effectCache);
    if (!cache) {
        cache = std::make_shared<ClothBake>();
        draw.material.effectCache = cache;
    }
    if (cache->main != main || cache->mainVersion != main->version() || cache->mask != mask.get() ||
        cache->maskVersion != mask->version() || !(cache->color == color) || !cache->baked) {
        cache->baked = Bake(*main, *mask, color);
        cache->main = main;
        cache->mainVersion = main->version();
        cache->mask = mask.get();
        cache->maskVersion = mask->version();
        cache->color = color;
    }
    // The baked pixels already carry the colour's red, green and blue. Only its alpha is left to
    // apply; the full tint here would colour the cloth twice.
    Tinted(draw, {1.0f, 1.0f, 1.0f, color.a});
    draw.context.Submit(cache->baked.get(), draw.vertices, draw.indices, BlendMode::Alpha);
}

void BuiltinEffects::Fill(ShaderDraw& draw) {
    static const int valueId = Id("_Value");
    static const int verticalId = Id("_FillVertical");
    // A material without the value draws the whole picture, since the fallback is 1.
    const float value = std::clamp(draw.material.GetFloatOr(valueId, 1.0f), 0.0f, 1.0f);
    if (value <= 0.0f) {
        return;
    }
    Tinted(draw, draw.material.color());
    if (value >= 1.0f) {
        draw.context.Submit(draw.texture, draw.vertices, draw.indices, BlendMode::Alpha);
        return;
    }
    const bool vertical = draw.material.GetFloat(verticalId) > 0.5f;
    // The picture may cover only part of its texture, so the fill is measured over the range of
    // coordinates actually used. From 0.25 to 0.75, a value of 0.5 cuts at 0.5, and a value of 0.2
    // cuts at 0.35.
    float lo = 1e30f;
    float hi = -1e30f;
    for (const RenderVertex& v : draw.vertices) {
        const float t = vertical ? v.uv.y : v.uv.x;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const float limit = lo + (hi - lo) * value;
    auto& vertices = draw.context.EffectVertices();
    auto& indices = draw.context.EffectIndices();
    // These lists belong to the context and are reused, so they are emptied before the clipped
    // triangles go in.
    vertices.clear();
    indices.clear();
    // The function is positive below the limit and zero on the cut, so the filled part starts at
    // the low end of u or v.
    RenderContext::ClipTriangles(
        draw.vertices, draw.indices,
        [vertical, limit](const RenderVertex& v) { return limit - (vertical ? v.uv.y : v.uv.x); }, vertices,
        indices);
    draw.context.Submit(draw.texture, vertices, indices, BlendMode::Alpha);
}

void BuiltinEffects::Flipbook(ShaderDraw& draw) {
    static const int columnsId = Id("_Columns");
    static const int rowsId = Id("_Rows");
    static const int frameId = Id("_Frame");
    // At least one column and one row keep the modulo and the divisions below away from zero.
    const int columns = std::max(1, static_cast<int>(draw.material.GetFloatOr(columnsId, 1.0f)));
    const int rows = std::max(1, static_cast<int>(draw.material.GetFloatOr(rowsId, 1.0f)));
    const int cells = columns * rows;
    // Frames wrap in both directions. On a 4 by 2 sheet frame 9 shows cell 1, and frame -1 leaves
    // a remainder of -1, which becomes cell 7.
    int frame = static_cast<int>(std::floor(draw.material.GetFloat(frameId))) % cells;
    if (frame < 0) {
        frame += cells;
    }
    const float column = static_cast<float>(frame % columns);
    const float rowFromBottom = static_cast<float>(rows - 1 - frame / columns);
    for (RenderVertex& v : draw.vertices) {
        // Each corner is squeezed into the chosen cell, and cells count from the top left. Frame 5
        // on a 4 by 2 sheet is column 1 of the bottom row, so the point (0.5, 0.5) moves to
        // (0.375, 0.25). The clamp keeps coordinates from reaching into neighbouring cells.
        v.uv = {(column + std::clamp(v.uv.x, 0.0f, 1.0f)) / static_cast<float>(columns),
                (rowFromBottom + std::clamp(v.uv.y, 0.0f, 1.0f)) / static_cast<float>(rows)};
    }
    Tint(draw);
}

void BuiltinEffects::Freeze(ShaderDraw& draw) {
    static const int mainId = Id("_MainTexture");
    static const int secondId = Id("_SecTexture");
    static const int blendId = Id("_Blend");
    const auto sharp = draw.material.GetTexture(mainId);
    const auto blurred = draw.material.GetTexture(secondId);
    const float blend = std::clamp(draw.material.GetFloat(blendId), 0.0f, 1.0f);
    Tinted(draw, draw.material.color());
    if (sharp) {
        draw.context.Submit(sharp.get(), draw.vertices, draw.indices, BlendMode::Alpha);
    }
    // The blurred picture lies over the sharp one with blend as its alpha: for opaque pictures and
    // tint, 0.25 shows a quarter blurred and three quarters sharp. Without a sharp picture it is
    // drawn at full strength, even at blend 0.
    if (blurred && (blend > 0.0f || !sharp)) {
        const float alpha = sharp ? blend : 1.0f;
        for (RenderVertex& v : draw.vertices) {
            v.color.a *= alpha;
        }
        draw.context.Submit(blurred.get(), draw.vertices, draw.indices, BlendMode::Alpha);
    }
}

}  // namespace platform
