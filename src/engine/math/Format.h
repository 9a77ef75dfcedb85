#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The number texts the game shows and the strict number parsing scripts use.
/// All culture-invariant: '.' for decimals, ',' between thousands.
struct Format {
    /// At least `digits` digits (1..64), a leading '-' for negatives: Pad(-1, 2) is "-01".
    static std::string Pad(int value, int digits);
    /// "mm:ss:hh" race clock; negative times give negative parts ("-01:-01:-50" for -1.5),
    /// NaN and infinities give "00:00:00".
    static std::string TimeText(float seconds);
    /// Digits grouped by three with ',': -1234567 gives "-1,234,567".
    static std::string Thousands(int64_t value);
    /// Digits grouped by three with ',': -1234567 gives "-1,234,567".
    static std::string Thousands(int value) { return Thousands(static_cast<int64_t>(value)); }
    /// Rounded half away from zero to a whole number, then grouped; "-0" is written "0".
    static std::string Thousands(double value);
    /// `decimals` (0..30) decimals, rounded half away from zero on the exact binary value.
    static std::string Fixed(double value, int decimals);
    /// The shortest text that reads back as the same float: "87.5", "1E-05", "1E+07", "-0".
    static std::string ShortestFloat(float value);

    /// A decimal float ("-1.5", "2e3", ".5", "NaN", "Infinity"); nullopt for anything else,
    /// including spaces and values beyond the float range.
    static std::optional<float> ParseFloat(std::string_view text);
    /// As ParseFloat, for doubles.
    static std::optional<double> ParseDouble(std::string_view text);
    /// An optionally signed decimal int; nullopt for anything else or out of range.
    static std::optional<int> ParseInt(std::string_view text);
    /// The words of a text separated by blanks and tabs ("0 20 0" gives three).
    static std::vector<std::string_view> SplitBlank(std::string_view text);
};

}  // namespace engine
