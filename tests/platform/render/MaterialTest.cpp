/*
 * Exercises materials as sets of named parameters, then as objects that several renderers can
 * share. A parameter name turns into an integer id, and a value written under either form must be
 * readable under the other. The first two tests build materials directly, with no device or scene.
 * The last one runs on the render fixture because it needs sprite renderers, which swap a shared
 * material for a private copy the first time their own is asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "RenderFixture.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Shader.hpp"

namespace platform {
namespace {

TEST(MaterialTest, ParametersSetByNameReadByIdAndBack) {
    Material material("Sprites/Default");
    const int fire = Material::PropertyToID("_fire");
    EXPECT_EQ(fire, Shader::PropertyToID("_fire"));
    EXPECT_NE(fire, Material::PropertyToID("_burn"));

    // One write goes in by name and the next by id, each read back the other way, so both forms
    // must reach the same slot: 8 is replaced by 0.25.
    material.SetFloat("_fire", 8.0f);
    EXPECT_FLOAT_EQ(material.GetFloat(fire), 8.0f);
    material.SetFloat(fire, 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat("_fire"), 0.25f);

    material.SetColor("_LightColor", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(material.GetColor(Material::PropertyToID("_LightColor")), Color(0.1f, 0.2f, 0.3f, 0.4f));
    material.SetVector("_Parameter", {1.5f, -1.5f, 0.0f, 0.0f});
    EXPECT_EQ(material.GetVector(Material::PropertyToID("_Parameter")), Vector4(1.5f, -1.5f, 0.0f, 0.0f));
    auto sharp = Texture2D::Create(2, 2);
    material.SetTexture("_MainTexture", sharp);
    EXPECT_EQ(material.GetTexture(Material::PropertyToID("_MainTexture")), sharp);

    // A float and a colour of different names do not meet; unset values read as their zero.
    EXPECT_FLOAT_EQ(material.GetFloat("_burn"), 0.0f);
    // "_fire" holds the float 0.25 here, yet reads as clear when asked for as a colour, so each
    // kind of value is looked up separately.
    EXPECT_EQ(material.GetColor("_fire"), Color::clear());
    EXPECT_EQ(material.GetTexture("_SecTexture"), nullptr);
    EXPECT_TRUE(material.HasProperty("_fire"));
    EXPECT_FALSE(material.HasProperty("_burn"));
    // The main colour is "_Color" and starts white.
    EXPECT_EQ(material.color(), Color::white());
    material.SetColor("_Color", Color::red());
    EXPECT_EQ(material.color(), Color::red());
}

TEST(MaterialTest, CopiesAreIndependentAndUnknownShadersAreErrors) {
    Material original("Sprites/Cloth");
    original.SetFloat("_fire", 1.0f);
    Material copy(original);
    copy.SetFloat("_fire", 2.0f);
    EXPECT_FLOAT_EQ(original.GetFloat("_fire"), 1.0f);
    // Compared by address: the copy has its own parameters but points at the one registered
    // shader.
    EXPECT_EQ(&copy.shader(), Shader::Find("Sprites/Cloth"));
    // An unknown name throws from the constructor but gives null from Find.
    EXPECT_THROW(Material("No/Such"), std::logic_error);
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
}

class RendererMaterialTest : public rendertest::RenderFixture {};

TEST_F(RendererMaterialTest, IsItsOwnCopyOnFirstUse) {
    auto shared = Material::Create("Sprites/Default");
    SpriteRenderer* a = AddSquare("a", Color::white(), {});
    SpriteRenderer* b = AddSquare("b", Color::white(), {});
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;
    a->material()->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(b->sharedMaterial, shared);
    // The first call to material() also replaced a's sharedMaterial with the copy, while b keeps
    // the original.
    EXPECT_NE(a->sharedMaterial, shared);
    // Asking again gives the same copy, not a new one.
    const auto first = a->material();
    EXPECT_EQ(a->material(), first);
    EXPECT_EQ(a->material()->color(), Color::red());
}

}  // namespace
}  // namespace platform
