#pragma once

namespace lanternfall::shaders {

constexpr const char* BatchVertex = R"(
uniform vec2 viewSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvAndPage;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out float page;
flat out vec4 tint;
void main() {
  uv = uvAndPage.xy;
  page = uvAndPage.z;
  tint = color;
  gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps to the sharper level until a picture is shrunk to nearly half.
constexpr const char* BatchFragment = R"(
uniform mediump sampler2DArray atlas;
in vec2 uv;
flat in float page;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(atlas, vec3(uv, page), -0.35) * tint; })";

// One triangle that covers the viewport.
constexpr const char* ScreenVertex = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Only what is both bright and vivid glows: lantern and firefly light do, paper and pale text do not.
constexpr const char* GlowFragment = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
vec3 Light(vec2 offset) {
  vec3 color = texture(source, uv + offset * stride).rgb;
  float high = max(color.r, max(color.g, color.b));
  float low = min(color.r, min(color.g, color.b));
  return color * smoothstep(0.75, 1.0, high) * smoothstep(0.3, 0.55, high - low);
}
void main() {
  vec3 sum = Light(vec2(-1, -1)) + Light(vec2(1, -1)) + Light(vec2(-1, 1)) + Light(vec2(1, 1));
  result = vec4(sum * 0.25, 1.0);
})";

// Nine taps of a Gaussian for the price of five, by sampling between texels.
constexpr const char* BlurFragment = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
vec4 Pair(float offset) { return texture(source, uv + stride * offset) + texture(source, uv - stride * offset); }
void main() { result = texture(source, uv) * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.070; })";

// The glow is weakest where it is densest, so ink on a lit plate keeps its contrast.
constexpr const char* BloomFragment = R"(
uniform sampler2D source;
uniform sampler2D glow;
in vec2 uv;
out vec4 result;
void main() {
  vec3 color = texture(source, uv).rgb;
  vec3 light = texture(glow, uv).rgb;
  light *= 0.5 * (1.0 - 0.92 * max(light.r, max(light.g, light.b)));
  result = vec4(color + light * (1.0 - color), 1.0);
})";

// The four vectors are those of `ScreenRipple`. The push is scaled so that the usual strength never folds the picture.
constexpr const char* RippleFragment = R"(
uniform sampler2D source;
uniform float aspect;
uniform vec4 center;
uniform vec4 params1;
uniform vec4 params2;
uniform vec4 tint;
in vec2 uv;
out vec4 result;
void main() {
  vec2 offset = (uv - center.xy) * vec2(aspect, 1.0);
  float radius = max(length(offset), 1e-4);
  float width = max(params2.x, 1e-4);
  float behind = params1.x - radius;
  float opacity = params2.w * smoothstep(center.z, center.z + width, radius);

  float trail = smoothstep(-width, 0.0, behind) * exp(-max(behind, 0.0) * params1.w);
  float push = sin(behind * params1.z * 6.2832) * params1.y * 0.4 * trail * opacity;
  vec3 color = texture(source, uv - offset / radius * push / vec2(aspect, 1.0)).rgb;

  float front = (1.0 - smoothstep(0.0, width, abs(behind))) * opacity;
  result = vec4(mix(color, tint.rgb, front * tint.a) + tint.rgb * front * params2.y * 0.5, 1.0);
})";

}  // namespace lanternfall::shaders
