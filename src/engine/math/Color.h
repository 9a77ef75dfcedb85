/*
 * Keeps a colour as four plain floats and does its arithmetic component by component, alpha
 * included. Sums, differences and products are not clamped, so they can leave 0..1. Text enters
 * through FromHex, which turns each digit pair into one component with HexDigit.
 */
#pragma once
#include <string_view>

namespace engine {

/// A linear RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Green is 235/255 and blue 4/255, so this is not the pure (1, 1, 0).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Component-wise product (tinting).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    /// Reads "#RRGGBB" or "#RRGGBBAA" (either case); false and `out` untouched otherwise.
    static bool FromHex(std::string_view text, Color& out) {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
        // Alpha stays 1 when the text has only six digits.
        float parts[4] = {1, 1, 1, 1};
        for (size_t k = 0; k * 2 + 1 < text.size(); ++k) {
            int hi = HexDigit(text[1 + k * 2]), lo = HexDigit(text[2 + k * 2]);
            if (hi < 0 || lo < 0) return false;
            // "80" gives 8 * 16 + 0 = 128, hence about 0.502; the byte is only scaled, with no
            // gamma conversion.
            parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        // Written only after every pair has parsed, so a bad last digit cannot leave a
        // half-changed colour.
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }

    constexpr bool operator==(const Color&) const = default;
    // Any index other than 0, 1 or 2, negative ones included, reaches alpha.
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    /// Component-wise lerp with t clamped to 0..1.
    static constexpr Color Lerp(Color x, Color y, float t) {
        // A NaN t fails both comparisons and passes through into the result.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

  private:
    static constexpr int HexDigit(char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    }
};

}  // namespace engine
