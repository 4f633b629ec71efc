/*
 * Looks up named floats and colours, and reduces a material together with one renderer's overrides
 * to the few values that shaders take. An override wins over the material's value, which wins over
 * the default.
 */
#include "engine/graphics/material.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Material, Asset);

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
  const auto found = floats.find(name);
  return found == floats.end() ? fallback : found->second;
}

Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
  const auto found = colors.find(name);
  return found == colors.end() ? fallback : found->second;
}

Ref<Material> Material::Copy() const {
  // The maps are copied, so a value set on the copy leaves the source as it was.
  const auto copy = New<Material>(shader);
  copy->name = name;
  copy->mainTexture = mainTexture;
  copy->floats = floats;
  copy->colors = colors;
  return copy;
}

SurfaceLook SurfaceLook::Of(const Material* material, const MaterialProperties& overrides) {
  using namespace MaterialProperty;
  const auto amount = [&](std::string_view name) {
    return Clamp01(overrides.GetFloat(name, material ? material->GetFloat(name) : 0));
  };
  // Dirt is a product, so either factor at 0 hides the stains, and 1 times 0.4 gives 0.4.
  return {.tint = overrides.GetColor(kColor, material ? material->GetColor(kColor) : Color()),
          .grayscale = amount(kGrayscale),
          .impatience = amount(kImpatient),
          .frost = amount(kFrozen),
          .dirt = amount(kDirty) * amount(kDirtOpacity),
          .lit = !material || material->shader == Shader::Lit};
}
