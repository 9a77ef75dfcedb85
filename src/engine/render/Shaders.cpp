/*
 * Holds the GLSL sources, in vertex and fragment pairs, for meshes, sky, water and the overlay. A
 * pair is joined by its out and in variables, which must agree in name and type. Meshes and water
 * get their shared uniforms and fog through WR_LIGHTING, pasted in as a string literal. None of
 * the strings has a #version line, so where one is needed it goes in front, followed by any of the
 * define strings.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

// Lighting shared by meshes and water: one sun, a sky-tinted ambient and
// linear distance fog.
#define WR_LIGHTING                                                                               \
    "uniform vec3 uSunDir;\n" /* towards the sun */                                               \
    "uniform vec3 uSunColor;\n"                                                                   \
    "uniform vec3 uAmbient;\n"                                                                    \
    "uniform vec3 uCameraPos;\n"                                                                  \
    "uniform vec4 uFogColor;\n" /* a: 1 with fog, 0 without */                                    \
    "uniform vec2 uFogRange;\n"                                                                   \
    "vec3 ApplyFog(vec3 c, vec3 world) {\n"                                                       \
    "    float d = length(uCameraPos - world);\n"                                                 \
    "    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);\n" \
    "    return mix(c, uFogColor.rgb, f * uFogColor.a);\n"                                        \
    "}\n"

// Each instance brings its world matrix as three rows, so a dot product per row does the
// multiplication: the row (1, 0, 0, 5) with x = 2 gives 7. Normals have their own rows, because
// under uneven scaling they need another matrix than positions. They may leave here at any length,
// as the fragment shader normalises them. Attribute locations must match the vertex layout set up
// for drawing.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vWorld = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vNormal = vec3(dot(iNormal0, aNormal), dot(iNormal1, aNormal), dot(iNormal2, aNormal));
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Fog applies to each variant, unlit ones included. uSunDir is used as it comes, so it must have
// unit length. Ambient light runs from 0.6 for a face looking down to 1.0 for one looking up. Five
// squarings make the highlight's 32nd power, so 0.9 falls to about 0.03. The discard limit lies
// just above 1/255, so an alpha of one step out of 255 also counts as clear.
const char* const kMeshFragment = WR_LIGHTING R"(
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uSpecular;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
#ifdef WR_BLENDED
    // A see-through picture's clear texels cost no lighting: a block of them ends here.
    if (base.a < 0.004) discard;
#endif
#ifdef WR_UNLIT
    // Unlit surfaces skip the lighting they would throw away (most of a fragment's cost).
    vec3 c = base.rgb;
#else
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    float diffuse = max(dot(n, uSunDir), 0.0);
    // The sky lights from above, the water reflects a little from below.
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 lit = base.rgb * (ambient + uSunColor * diffuse);
#ifndef WR_MATTE
    float spec = max(dot(n, normalize(uSunDir + v)), 0.0);
    spec *= spec; spec *= spec; spec *= spec; spec *= spec; spec *= spec;  // ^32
    lit += uSunColor * (spec * uSpecular);
#endif
    float rim = 1.0 - max(dot(n, v), 0.0);
    rim = rim * rim * rim * 0.15;
    vec3 c = lit + uAmbient * rim;
#endif
    fragColor = vec4(ApplyFog(c, vWorld), base.a);
}
)";

// The line break at the end matters, as a directive must stand on its own line. The define has to
// come before kMeshFragment's text to have any effect.
const char* const kBlendedDefine = "#define WR_BLENDED\n";
// Wins over the matte define, whose test sits inside the lit branch.
const char* const kUnlitDefine = "#define WR_UNLIT\n";
// Leaves out only the sun's highlight; diffuse, ambient and rim light stay.
const char* const kMatteDefine = "#define WR_MATTE\n";

// Needs no vertex buffer, only a draw of three vertices: ids 0, 1 and 2 give the corners (-1, -1),
// (3, -1) and (-1, 3), which cover the screen. Depth comes out as exactly 1, so against a buffer
// cleared to 1 the depth test must let equal values pass. Dividing by far.w turns the unprojected
// corner into a world position.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vFar;
void main() {
    // One triangle over the whole screen, on the far plane.
    vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vFar = far.xyz / far.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The root makes the colour change quickest near the horizon: a direction with y = 0.25 is already
// halfway to uTop. Below the horizon the ground colour is reached in full at y = -1/6. Disc edges
// are cosines, so a larger uSunSize lowers them and widens the disc. A size under 0.001 removes
// disc, halo and glow together.
const char* const kSkyFragment = R"(
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uSunSize;
in vec3 vFar;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vFar - uCameraPos);
    vec3 c = mix(uHorizon, uTop, sqrt(clamp(d.y, 0.0, 1.0)));
    c = mix(c, uGround, clamp(-d.y * 6.0, 0.0, 1.0));
    float s = max(dot(d, uSunDir), 0.0);
    float disc = smoothstep(1.0 - 0.00012 * uSunSize, 1.0 - 0.00006 * uSunSize, s);
    // Powers by squaring: a wide glow (s^8) and a tight halo (s^512).
    float s8 = s * s; s8 *= s8; s8 *= s8;
    float s512 = s8 * s8; s512 *= s512; s512 *= s512; s512 *= s512; s512 *= s512; s512 *= s512;
    c += uSunColor * (disc * 2.0 + s512 * 0.6 + s8 * 0.1) * step(0.001, uSunSize);
    fragColor = vec4(c, 1.0);
}
)";

// Phases come from world positions, so moving uOrigin shifts the grid without dragging the waves
// along. The weights 0.65 and 0.35 add up to 1, which keeps the height within uWaves.x. Waves are
// full up to 40 units from the camera, half at 110 and gone at 180. dx and dz are the slopes of
// the height formula with fade held constant, so a change to a direction, weight or wave number
// must be made in both places or the lighting will not fit the shape.
const char* const kWaterVertex = WR_LIGHTING R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uOrigin;   // grid centre in the world
uniform vec3 uWaves;    // height, wave number (2 pi / length), time x speed
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec3 w = aPosition + uOrigin;
    // Two crossing trains, fading out in the distance where they would only shimmer.
    float fade = 1.0 - smoothstep(40.0, 180.0, length(uCameraPos.xz - w.xz));
    float k = uWaves.y, t = uWaves.z, h = uWaves.x * fade;
    float pa = (w.x * 0.8 + w.z * 0.6) * k + t * 1.3;
    float pb = (w.x * -0.5 + w.z * 0.85) * k * 1.7 + t * 1.9;
    w.y += h * (0.65 * sin(pa) + 0.35 * sin(pb));
    float dx = h * (0.65 * cos(pa) * 0.8 * k + 0.35 * cos(pb) * -0.5 * k * 1.7);
    float dz = h * (0.65 * cos(pa) * 0.6 * k + 0.35 * cos(pb) * 0.85 * k * 1.7);
    vNormal = normalize(vec3(-dx, 1.0, -dz));
    vWorld = w;
    gl_Position = uViewProjection * vec4(w, 1.0);
}
)";

// Expects a texture with crest height in green and slopes in blue and alpha, where 0.5 means flat.
// The second layer is read at 0.61 of the scale and with its own offset, so the two repeats do not
// line up. Reflection follows the fifth power of the grazing angle: 0.04 seen straight on, about
// 0.07 at facing 0.5, and capped at 0.85 so some water colour remains. Fog repeats ApplyFog's
// formula to reuse dist, so the two must change together.
const char* const kWaterFragment = WR_LIGHTING R"(
uniform sampler2D uTexture;
uniform vec3 uDeep;
uniform vec3 uShallow;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec4 uScroll;     // two layers' offsets
uniform float uTexScale;
in vec3 vWorld;
in vec3 vNormal;
out vec4 fragColor;
// Written for the software renderer too: powers as products, one length.
void main() {
    vec2 uv = vWorld.xz * uTexScale;
    vec4 t1 = texture(uTexture, uv + uScroll.xy);
    vec4 t2 = texture(uTexture, uv * 0.61 + uScroll.zw);
    float r1 = t1.g, r2 = t2.g;
    // The crests' slopes (blue, alpha) tilt the surface: the relief the sun glints on.
    vec2 slope = (t1.ba - 0.5) + (t2.ba - 0.5) * 0.7;
    vec3 n = normalize(vNormal + vec3(slope.x, 0.0, slope.y) * 0.35);
    vec3 toEye = uCameraPos - vWorld;
    float dist = length(toEye);
    vec3 v = toEye / dist;
    float facing = max(dot(n, v), 0.0);
    float grazing = 1.0 - facing, g2 = grazing * grazing;
    float fresnel = 0.04 + 0.96 * g2 * g2 * grazing;
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uSkyHorizon, uSkyTop, sqrt(clamp(r.y, 0.0, 1.0)));
    vec3 body = mix(uDeep, uShallow, facing * facing * 0.7);
    body *= uAmbient * 0.6 + uSunColor * (0.35 + 0.4 * max(dot(n, uSunDir), 0.0));
    vec3 c = mix(body, sky, min(fresnel, 0.85));
    float s = max(dot(r, uSunDir), 0.0);
    float s16 = s * s; s16 *= s16; s16 *= s16; s16 *= s16;
    float s256 = s16 * s16; s256 *= s256;
    // A broad sheen along the sun's path and tight glints where the relief faces it.
    c += uSunColor * (s16 * 0.12 + s256 * 1.2) + vec3(0.05) * smoothstep(0.55, 0.95, (r1 + r2) * 0.5);
    float f = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(c, uFogColor.rgb, f * uFogColor.a), 1.0);
}
)";

// The mode travels with each vertex, so pictures and glyphs can share one draw. The vertices of a
// triangle must carry the same mode, or it would blend across the surface.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Glyphs are read as a distance field whose outline lies at 0.5; bold moves the limit to 0.44,
// which thickens the strokes. The soft edge follows the screen's rate of change: with fwidth 0.1,
// w is 0.07 and a normal glyph fades in from 0.43 to 0.57. The floor of 1/255 keeps the two
// smoothstep limits apart where the field is flat.
const char* const kOverlayFragment = R"(
uniform sampler2D uImage;
uniform sampler2D uGlyphs;
in vec2 vUv;
in vec4 vColor;
in float vMode;  // 0 picture, 1 glyph, 2 bold glyph
out vec4 fragColor;
void main() {
    if (vMode < 0.5) {
        fragColor = texture(uImage, vUv) * vColor;
        return;
    }
    float d = texture(uGlyphs, vUv).r;
    float w = max(fwidth(d) * 0.7, 1.0 / 255.0);
    float edge = vMode > 1.5 ? 0.44 : 0.5;
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(edge - w, edge + w, d));
}
)";

}  // namespace engine::shaders
