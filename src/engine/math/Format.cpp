#include "engine/math/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// Truncation toward zero without undefined behaviour for huge values.
int64_t TruncToInt64(double v) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (v >= kLimit) return std::numeric_limits<int64_t>::max();
    if (v <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// Magnitude of an int64, INT64_MIN included.
uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0ull - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

std::string PadInt64(int64_t value, int digits) {
    digits = std::clamp(digits, 1, 64);
    std::string body = std::to_string(Magnitude(value));
    if (static_cast<int>(body.size()) < digits) body.insert(0, digits - body.size(), '0');
    return value < 0 ? "-" + body : body;
}

std::string Group(std::string_view digits, bool negative) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string_view NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Whole and fraction digits of |value| rounded half away from zero to `decimals` places.
// The binary value is printed exactly first: rounding an already rounded text would
// double-round (1.005 is really 1.00499..., which must give 1.00).
struct FixedDigits {
    std::string whole, fraction;
    bool negative = false;
};

FixedDigits ToFixedDigits(double value, int decimals) {
    int exponent = 0;
    std::frexp(value, &exponent);
    // A double m * 2^(e - 53) has at most 53 - e binary, hence decimal, fraction digits.
    // Denormals have fewer bits: no double has more than 1074.
    int exact = std::clamp(std::numeric_limits<double>::digits - exponent, 0, 1074);
    int precision = std::max(decimals + 1, exact);
    // Up to 309 whole digits, 1074 fraction digits, the point.
    char buf[1500];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, precision);
    std::string_view text(buf, res.ptr - buf);
    size_t point = text.find('.');
    FixedDigits out;
    out.whole = std::string(text.substr(0, point));
    std::string_view rest = point == std::string_view::npos ? "" : text.substr(point + 1);
    out.fraction = std::string(rest.substr(0, decimals));
    if (rest.size() > static_cast<size_t>(decimals) && rest[decimals] >= '5') {
        // Carry from the last kept digit leftwards, growing the whole part if needed.
        std::string all = out.whole + out.fraction;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0 && all[i] == '9'; --i) all[i] = '0';
        if (i >= 0) {
            ++all[i];
        } else {
            all.insert(all.begin(), '1');
        }
        out.whole = all.substr(0, all.size() - decimals);
        out.fraction = all.substr(all.size() - decimals);
    }
    bool allZero =
        std::all_of(out.whole.begin(), out.whole.end(), [](char c) { return c == '0'; }) &&
        std::all_of(out.fraction.begin(), out.fraction.end(), [](char c) { return c == '0'; });
    out.negative = value < 0 && !allZero;
    return out;
}

// Checks the strict decimal grammar [+-]? (d+ (.d*)? | .d+) ([eE][+-]?d+)? and reports
// the decimal order of magnitude (value < 1 exactly when order <= 0) for range errors.
bool ScanDecimal(std::string_view s, long& order) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t wholeStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    std::string_view whole = s.substr(wholeStart, i - wholeStart);
    std::string_view fraction;
    if (i < s.size() && s[i] == '.') {
        size_t fracStart = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        fraction = s.substr(fracStart, i - fracStart);
    }
    if (whole.empty() && fraction.empty()) return false;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        size_t expStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // Saturate: only the order of magnitude matters here.
            if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == expStart) return false;
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        order = static_cast<long>(whole.size() - firstWhole) + exponent;
    } else {
        size_t firstFrac = fraction.find_first_not_of('0');
        order = firstFrac == std::string_view::npos ? 0 : exponent - static_cast<long>(firstFrac);
    }
    return true;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    long order = 0;
    if (!ScanDecimal(text, order)) return std::nullopt;
    bool negative = text.front() == '-';
    // from_chars takes no '+'.
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    T value{};
    auto res =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small for the type reads as zero; too large is an error.
        if (order > 0) return std::nullopt;
        value = 0;
    } else if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::string Format::Pad(int value, int digits) {
    return PadInt64(value, digits);
}

std::string Format::TimeText(float seconds) {
    if (!std::isfinite(seconds)) return "00:00:00";
    int64_t minutes = TruncToInt64(std::floor(seconds / 60.0f));
    int64_t secs = TruncToInt64(seconds) % 60;
    // The hundredths come from the float product, as the game computes them.
    float scaled = seconds * 100.0f;
    int64_t hundredths = TruncToInt64(scaled) % 100;
    // Every racer's clocks are formatted every frame: the common case builds
    // its eight characters in place.
    if (minutes >= 0 && minutes < 100 && secs >= 0 && hundredths >= 0) {
        const char text[8] = {char('0' + minutes / 10), char('0' + minutes % 10), ':',
                              char('0' + secs / 10),    char('0' + secs % 10),    ':',
                              char('0' + hundredths / 10), char('0' + hundredths % 10)};
        return std::string(text, sizeof text);
    }
    return PadInt64(minutes, 2) + ":" + PadInt64(secs, 2) + ":" + PadInt64(hundredths, 2);
}

std::string Format::Thousands(int64_t value) {
    return Group(std::to_string(Magnitude(value)), value < 0);
}

std::string Format::Thousands(double value) {
    if (!std::isfinite(value)) return std::string(NonFinite(value));
    FixedDigits d = ToFixedDigits(value, 0);
    return Group(d.whole, d.negative);
}

std::string Format::Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::string(NonFinite(value));
    decimals = std::clamp(decimals, 0, 30);
    FixedDigits d = ToFixedDigits(value, decimals);
    std::string out = d.negative ? "-" + d.whole : d.whole;
    if (decimals > 0) out += "." + d.fraction;
    return out;
}

std::string Format::ShortestFloat(float value) {
    if (!std::isfinite(value)) return std::string(NonFinite(value));
    // Scientific form gives the shortest round-trip digits and their exponent, which are
    // then laid out as .NET's "G" does for floats.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, res.ptr - buf);
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    int count = static_cast<int>(digits.size());
    int scale = exponent + 1;  // digits before the decimal point
    std::string out = negative ? "-" : "";
    if (scale > std::max(count, 7) || scale < -3) {
        out += digits[0];
        if (count > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string expDigits = std::to_string(exponent < 0 ? -exponent : exponent);
        if (expDigits.size() < 2) expDigits.insert(0, "0");
        out += expDigits;
    } else if (scale <= 0) {
        out += "0." + std::string(-scale, '0') + digits;
    } else if (scale >= count) {
        out += digits + std::string(scale - count, '0');
    } else {
        out += digits.substr(0, scale) + "." + digits.substr(scale);
    }
    return out;
}

std::optional<float> Format::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> Format::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<int> Format::ParseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" must not slip through to from_chars as "-5".
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace engine

namespace engine {

std::vector<std::string_view> Format::SplitBlank(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        size_t j = text.find_first_of(" \t", i);
        if (j == std::string_view::npos) j = text.size();
        words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

}  // namespace engine
