#include "engine/math/Mathf.h"

#include <cstdint>

namespace engine {
namespace {

// Float-to-int without undefined behaviour for NaN and out-of-range values.
int SaturateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(v);
}

// Lattice hash: a table of 256 would repeat the pattern every 256 units.
uint32_t Hash(int64_t ix, int64_t iy) {
    uint64_t h = static_cast<uint64_t>(ix) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<uint32_t>(h >> 32);
}

// Dot product of the corner's unit gradient (one of eight directions) with the offset.
double Gradient(int64_t ix, int64_t iy, double dx, double dy) {
    constexpr double d = 0.70710678118654752;
    static constexpr double gx[8] = {1, -1, 0, 0, d, -d, d, -d};
    static constexpr double gy[8] = {0, 0, 1, -1, d, d, -d, -d};
    uint32_t i = Hash(ix, iy) & 7u;
    return gx[i] * dx + gy[i] * dy;
}

double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float Mathf::InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // A paused (or backwards) step leaves position and velocity as they are.
    if (!(deltaTime > 0)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Padé approximation of exp(-x), good for the small x of a frame step.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime,
                      maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0)) return 0;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0)) return 0;
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float value) {
    // In double, value - floor(value) is exact, so halves are detected exactly.
    double v = value;
    double f = std::floor(v);
    double diff = v - f;
    double r = diff < 0.5 ? f : (diff > 0.5 ? f + 1 : (std::fmod(f, 2.0) == 0 ? f : f + 1));
    return static_cast<float>(std::copysign(r, v));
}

int Mathf::RoundToInt(float value) {
    return SaturateToInt(Round(value));
}

int Mathf::FloorToInt(float value) {
    return SaturateToInt(std::floor(static_cast<double>(value)));
}

int Mathf::CeilToInt(float value) {
    return SaturateToInt(std::ceil(static_cast<double>(value)));
}

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double fx = std::floor(static_cast<double>(x)), fy = std::floor(static_cast<double>(y));
    double dx = x - fx, dy = y - fy;
    // The hash only needs the cell index modulo a large period; fmod keeps the cast defined.
    auto ix = static_cast<int64_t>(std::fmod(fx, 4294967296.0));
    auto iy = static_cast<int64_t>(std::fmod(fy, 4294967296.0));
    double u = Fade(dx), v = Fade(dy);
    double bottom = std::lerp(Gradient(ix, iy, dx, dy), Gradient(ix + 1, iy, dx - 1, dy), u);
    double top =
        std::lerp(Gradient(ix, iy + 1, dx, dy - 1), Gradient(ix + 1, iy + 1, dx - 1, dy - 1), u);
    double n = std::lerp(bottom, top, v);
    // Unit gradients keep 2-D gradient noise within ±sqrt(1/2): map that onto 0..1.
    return Clamp01(static_cast<float>(0.5 + n * 0.70710678118654752));
}

}  // namespace engine
