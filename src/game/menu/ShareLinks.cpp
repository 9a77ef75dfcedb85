/*
 * Builds the share addresses as text and opens nothing itself. Each builder first asks LinkFor
 * what the platform shares, then joins the endpoint with a fixed path and appends the escaped
 * values as the query. No value means that the platform has no address at all.
 */
#include "game/menu/ShareLinks.h"

#include <cctype>

namespace game::ShareLinks {

std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // A plain char may be negative for bytes above 127, which isalnum does not accept and
        // which would break the table index below.
        auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // The high four bits come first: a blank, 0x20, becomes "%20".
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// The view is trimmed as a local copy, so the caller's endpoint is unchanged; the path must bring
// its own leading '/'.
std::string Join(std::string_view endpoint, std::string_view path) {
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.remove_suffix(1);
    return std::string(endpoint).append(path);
}

namespace {
// The shared link on Android, nothing on iPhone, and no address elsewhere.
std::optional<std::string_view> LinkFor(engine::Platform platform, std::string_view link) {
    if (platform == engine::Platform::Android) return link;
    // An empty view is still a value, so the callers build an address with an empty link instead
    // of returning nothing.
    if (platform == engine::Platform::IPhone) return std::string_view{};
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Facebook(engine::Platform platform, std::string_view endpoint,
                                    std::string_view link) {
    auto shared = LinkFor(platform, link);
    if (!shared) return std::nullopt;
    return Join(endpoint, "/sharer/sharer.php") + "?u=" + Escape(*shared);
}

std::optional<std::string> GooglePlus(engine::Platform platform, std::string_view endpoint,
                                      std::string_view link) {
    auto shared = LinkFor(platform, link);
    if (!shared) return std::nullopt;
    return Join(endpoint, "/share") + "?url=" + Escape(*shared);
}

std::optional<std::string> Twitter(engine::Platform platform, std::string_view endpoint,
                                   std::string_view text, std::string_view link) {
    auto shared = LinkFor(platform, link);
    if (!shared) return std::nullopt;
    std::string said(text);
    if (platform == engine::Platform::IPhone) said += ' ';
    return Join(endpoint, "/share") + "?text=" + Escape(said) + "&url=" + Escape(*shared);
}

}  // namespace game::ShareLinks
