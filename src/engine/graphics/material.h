// How a surface is drawn: a shader, a texture, and named floats and colours that code may change.
#pragma once

#include <map>

#include "engine/graphics/texture.h"

ENUM(Shader, Lit, Unlit);

// The names that the renderer acts on. Any other is only stored.
namespace MaterialProperty {
inline constexpr std::string_view kColor = "_Color";  // Multiplies the surface; its alpha fades it.
inline constexpr std::string_view kGrayscale = "_GrayscaleAmount";
inline constexpr std::string_view kImpatient = "_StatusCustomer";  // A pulsing red flush.
inline constexpr std::string_view kFrozen = "_StatusCustomerFreeze";
inline constexpr std::string_view kDirty = "_DirtyBoolean";  // Stains, as strong as kDirtOpacity.
inline constexpr std::string_view kDirtOpacity = "_OpacityEffect";
}  // namespace MaterialProperty

// A material's values, or those that one renderer overrides.
struct MaterialProperties {
  float GetFloat(std::string_view name, float fallback = 0) const;
  Color GetColor(std::string_view name, Color fallback = {}) const;
  void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
  void SetColor(std::string_view name, Color value) { colors[std::string(name)] = value; }

  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  FIELDS(floats, colors)
};

// <Material name="muddy"><colors key="_Color" value="#A87"/></Material>
class Material : public Asset, public MaterialProperties {
 public:
  explicit Material(Shader shader = Shader::Lit) : shader(shader) {}
  Ref<Material> Copy() const;

  Shader shader;
  OptionalRef<Texture> mainTexture;  // Shown by a Quad.
  FIELDS(shader, mainTexture, floats, colors)
};

// A material and a renderer's overrides, reduced to what the shaders take.
struct SurfaceLook {
  static SurfaceLook Of(const Material* material, const MaterialProperties& overrides);

  Color tint;
  float grayscale = 0, impatience = 0, frost = 0, dirt = 0;
  bool lit = true;
};
