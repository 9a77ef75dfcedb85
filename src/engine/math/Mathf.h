#pragma once
#include <cmath>
#include <limits>

namespace engine {

/// Scalar helpers for game code: clamping, interpolation, angles, rounding and noise.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), as game code compares against it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// `value` limited to min..max (min wins when the bounds are crossed).
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    /// `value` limited to min..max (min wins when the bounds are crossed).
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    /// `value` limited to 0..1.
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    /// The smaller of two values.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    /// The smaller of two values.
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    /// The larger of two values.
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    /// The larger of two values.
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// Absolute value.
    static float Abs(float value) { return std::fabs(value); }
    /// Absolute value (INT_MIN stays INT_MIN, as two's complement gives).
    static constexpr int Abs(int value) {
        return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
    }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

    /// a + (b - a) * t with t clamped to 0..1.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    /// a + (b - a) * t for any t.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    /// Lerp between two angles in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t);
    /// `current` moved toward `target` by at most `maxDelta` (a negative delta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    /// MoveTowards for angles in degrees, along the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Shortest signed difference from `current` to `target` in degrees, in -180..180.
    static float DeltaAngle(float current, float target);
    /// Critically damped approach to `target`; `velocity` carries state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// SmoothDamp for angles in degrees, along the shorter way round.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    /// `t` wrapped into 0..length (length > 0).
    static float Repeat(float t, float length);
    /// `t` bounced back and forth between 0 and length.
    static float PingPong(float t, float length);
    /// True when a and b differ by float noise only (relative 1e-6).
    static bool Approximately(float a, float b);

    /// Nearest integer value; halves go to the even neighbour (-0.5 gives -0).
    static float Round(float value);
    /// Round() as an int; NaN gives 0 and out-of-range values saturate.
    static int RoundToInt(float value);
    /// Largest integer not above `value`; NaN gives 0 and out-of-range values saturate.
    static int FloorToInt(float value);
    /// Smallest integer not below `value`; NaN gives 0 and out-of-range values saturate.
    static int CeilToInt(float value);

    /// Smooth 2-D gradient noise in 0..1, exactly 0.5 on integer lattice points.
    static float PerlinNoise(float x, float y);
};

}  // namespace engine
