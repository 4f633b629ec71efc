// The two shaders. All colours leave them premultiplied. Meshes are lit per vertex, which a software rasteriser can
// afford.
#pragma once

// The flat pair passes its tint and picture position straight through, while the mesh pair does
// its lighting per vertex and leaves only stains to the fragments. TEXTURED, MASK and DIRTY switch
// parts on and must be defined ahead of the text; DIRTY has to be the same in both mesh stages, as
// each declares the place they share.
inline constexpr const char* kFlatVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grayscale;
uniform mat4 viewProjection;
out vec3 pictureAt;
out vec4 tint;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  pictureAt = vec3(uv, grayscale);
  tint = color;
})";

// A picture position with x at -0.5 or less makes the step 1, so the plain tint shows and one draw
// can mix textured and untextured shapes. The mask compares with half the tint's own alpha, so
// fading the tint does not change which pixels are cut.
inline constexpr const char* kFlatFragmentShader = R"(
uniform sampler2D picture;
in vec3 pictureAt;
in vec4 tint;
out vec4 result;

void main() {
  result = tint;
#ifdef TEXTURED
  result *= max(textureLod(picture, pictureAt.xy, 0.0), step(pictureAt.x, -0.5));
#endif
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), pictureAt.z);
#ifdef MASK
  if (result.a <= 0.5 * tint.a) discard;
#endif
})";

// Frost goes over the flush: with both at 1, ice weighs 0.7 and the flush 0.3. Full glow or unlit
// replaces the light by 1. The sum is capped at 1 before the tint, so a highlight cannot outshine
// it, and greyscale comes later so that it greys the tint too.
inline constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 finish;  // Glow and gloss.
uniform mat4 modelViewProjection, normalMatrix;
uniform vec3 toLight, halfway;  // Halfway between the light and the eye.
uniform vec4 tint;
uniform vec4 effects;  // Greyscale, flush, frost, and 1 for unlit.
out vec4 shaded;
#ifdef DIRTY
out vec3 place;
#endif

const vec3 kGroundLight = vec3(0.74, 0.64, 0.67), kSkyLight = vec3(0.80, 0.80, 0.83);
const vec3 kSunLight = vec3(0.23, 0.23, 0.19);
const vec3 kFlush = vec3(1.0, 0.2, 0.16), kIce = vec3(0.58, 0.85, 1.0);

void main() {
  gl_Position = modelViewProjection * vec4(position, 1.0);
  vec3 facing = normalize(mat3(normalMatrix) * normal);
  float sun = smoothstep(-0.3, 0.85, dot(facing, toLight));
  vec3 light = mix(kGroundLight, kSkyLight, facing.y * 0.5 + 0.5) + kSunLight * sun;
  // The fourteenth power by squaring, a few products where a general power costs a logarithm and an exponential.
  float gleam = max(dot(facing, halfway), 0.0), gleam2 = gleam * gleam, gleam4 = gleam2 * gleam2;
  float highlight = gleam4 * gleam4 * gleam4 * gleam2;

  vec3 surface = mix(mix(color.rgb, kFlush, effects.y), kIce, effects.z * 0.7);
  surface *= mix(light, vec3(1.0), max(finish.x, effects.w));
  surface += highlight * 0.3 * max(finish.y, effects.z);
  surface = min(surface, 1.0) * tint.rgb;
  surface = mix(surface, vec3(dot(surface, vec3(0.3, 0.59, 0.11))), effects.x);
  shaded = vec4(surface, 1.0) * color.a * tint.a;
#ifdef DIRTY
  place = position;
#endif
})";

// The pattern depends on the mesh's own positions, so stains stay put when the object moves. Their
// strength runs from 0.2 to 0.85 and is scaled by the alpha of dirt, where 0 leaves the colour
// unchanged.
inline constexpr const char* kMeshFragmentShader = R"(
in vec4 shaded;
out vec4 result;
#ifdef DIRTY
in vec3 place;
uniform vec4 dirt;
#endif

void main() {
  result = shaded;
#ifdef DIRTY
  vec3 waves = sin(place * 9.0 + 1.7 * sin(place.zxy * 5.3 + 1.0));
  float stain = 0.2 + 0.65 * smoothstep(0.45, 0.7, waves.x + waves.y + waves.z);
  result.rgb *= mix(vec3(1.0), dirt.rgb, stain * dirt.a);
#endif
})";
