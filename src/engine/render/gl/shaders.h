#pragma once

#include <string_view>

// All colours that leave a shader are sRGB with premultiplied alpha. The work is done for each vertex wherever it can
// be, because a CPU rasteriser pays dearly for each instruction on each pixel.

namespace kestrow {

/// For vertices that are in the world already, as the mesh batcher poses them. Takes the defines SHADOWED, TEXTURED,
/// FOGGED and COVERED; without FOGGED nothing reaches into the fog, and without COVERED all of it is opaque.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorldToClip, uWorldToShadow;
uniform vec3 uEye, uForward, uSunDirection, uSunColor, uAmbientGround, uAmbientSky;
uniform vec2 uFog, uUvOffset;
uniform vec4 uColor;
uniform float uLit, uFlat, uGrey, uRim;
#ifdef FOGGED
out vec4 vSunlit;  // The fog is in w.
#else
out vec3 vSunlit;
#endif
#ifdef SHADOWED
out vec3 vShaded, vShadowPoint;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

const vec3 kRimColor = vec3(0.45, 0.85, 1.0);

void main() {
  vec4 world = vec4(aPosition, 1.0);
  gl_Position = uWorldToClip * world;

  vec3 paint = uColor.rgb * mix(aColor.rgb, vec3(1.0), uFlat);
  paint = mix(paint, vec3(dot(paint, vec3(0.3, 0.59, 0.11))), uGrey);

  vec3 normal = aNormal;
  float lit = uLit * step(1e-12, dot(normal, normal));
  normal *= inversesqrt(dot(normal, normal) + 1e-20);
  vec3 toEye = normalize(uEye - world.xyz);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
  // Walls darken towards the ground, which seats them on it, and faces turned to the eye catch a little fill light.
  ambient *= 1.0 - 0.25 * (1.0 - abs(normal.y)) * clamp(1.0 - abs(world.y) * 0.7, 0.0, 1.0);
  float facing = max(dot(normal, toEye), 0.0);
  ambient *= 0.92 + 0.2 * facing;
  vec3 sun = uSunColor * max(dot(normal, uSunDirection), 0.0);
  vec3 rim = kRimColor * uRim * (1.0 - facing) * (1.0 - facing);

  // The square root takes light to the screen's scale, on which the paint is already.
  vSunlit.rgb = paint * mix(vec3(1.0), sqrt(ambient + sun), lit) + rim;
#ifdef FOGGED
  vSunlit.w = (dot(world.xyz - uEye, uForward) - uFog.x) * uFog.y;
#endif
#ifdef SHADOWED
  vShaded = paint * mix(vec3(1.0), sqrt(ambient), lit) + rim;
  // Looking from just above the surface keeps a thin sheet out of the shadow of its own back.
  vShadowPoint = (uWorldToShadow * vec4(world.xyz + normal * 0.025, 1.0)).xyz;
#endif
#ifdef TEXTURED
  vUv = aUv + uUvOffset;
#endif
})";

inline constexpr std::string_view kMeshFragmentShader = R"(
#ifdef FOGGED
in vec4 vSunlit;
uniform vec3 uFogColor;
#else
in vec3 vSunlit;
#endif
#ifdef COVERED
uniform vec2 uCover;  // How much of the colour shows, and how much it hides what lies behind.
#endif
out vec4 oColor;
#ifdef SHADOWED
in vec3 vShaded, vShadowPoint;
uniform sampler2DShadow uDepth;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uImage;
#endif

void main() {
  vec4 color = vec4(vSunlit.rgb, 1.0);
#ifdef SHADOWED
  color.rgb = mix(vShaded, color.rgb, texture(uDepth, vShadowPoint));
#endif
#ifdef TEXTURED
  color *= texture(uImage, vUv);
#endif
#ifdef FOGGED
  color.rgb = mix(color.rgb, uFogColor * color.a, clamp(vSunlit.w, 0.0, 0.9));
#endif
#ifdef COVERED
  color *= uCover.xxxy;
#endif
  oColor = color;
})";

/// For depth alone. Takes the define POSED for vertices that are in the world already.
inline constexpr std::string_view kCasterVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorldToClip;
#ifdef POSED
void main() { gl_Position = uWorldToClip * vec4(aPosition, 1.0); }
#else
uniform mat4 uModel;
void main() { gl_Position = uWorldToClip * (uModel * vec4(aPosition, 1.0)); }
#endif
)";

inline constexpr std::string_view kCasterFragmentShader = "void main() {}";

/// For particles, ribbons and the interface. Takes the defines STRAIGHT_ALPHA, TEXTURED and GREY.
inline constexpr std::string_view kSpriteVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uWorldToClip;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uWorldToClip * aPosition;
  vUv = aUv;
  vColor = aColor;
#ifdef STRAIGHT_ALPHA
  vColor.rgb *= vColor.a;
#endif
})";

inline constexpr std::string_view kSpriteFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uImage;
out vec4 oColor;
void main() {
  oColor = vColor;
#ifdef TEXTURED
  oColor *= texture(uImage, vUv);
#endif
#ifdef GREY
  oColor.rgb = vec3(dot(oColor.rgb, vec3(0.3, 0.59, 0.11)));
#endif
})";

/// One triangle over the whole viewport, on the far plane. With `uFlip` at 1 it reads the picture upside down.
inline constexpr std::string_view kScreenVertexShader = R"(
uniform float uFlip;
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
  vUv = vec2(corner.x, mix(corner.y, 1.0 - corner.y, uFlip));
})";

inline constexpr std::string_view kSkyFragmentShader = R"(
in vec2 vUv;
uniform vec3 uCorner, uAcross, uUpward, uTop, uMiddle, uHorizon;
out vec4 oColor;
void main() {
  float height = normalize(uCorner + uAcross * vUv.x + uUpward * vUv.y).y;
  vec3 low = mix(uHorizon, uMiddle, smoothstep(0.0, 0.17, height));
  oColor = vec4(mix(low, uTop, smoothstep(0.1, 0.4, height)), 1.0);
})";

inline constexpr std::string_view kCopyFragmentShader = R"(
in vec2 vUv;
uniform sampler2D uImage;
out vec4 oColor;
void main() { oColor = texture(uImage, vUv); })";

/// Mixes a pixel with its neighbours along an edge, not with those across it. It reads whole pixels only, which costs a
/// CPU rasteriser a quarter of what filtered ones do.
inline constexpr std::string_view kEdgeFragmentShader = R"(
in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uPixel;
out vec4 oColor;
vec4 At(float x, float y) { return texture(uImage, vUv + vec2(x, y) * uPixel); }
float Contrast(vec4 a, vec4 b) { return abs(a.r - b.r) + abs(a.g - b.g) + abs(a.b - b.b); }
void main() {
  vec4 middle = At(0.0, 0.0), left = At(-1.0, 0.0), right = At(1.0, 0.0), below = At(0.0, -1.0), above = At(0.0, 1.0);
  vec2 share = vec2(Contrast(below, above), Contrast(left, right));
  share *= 0.29 / (share.x + share.y + 0.02);
  oColor = middle + (left + right - 2.0 * middle) * share.x + (below + above - 2.0 * middle) * share.y;
})";

}  // namespace kestrow
