#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Device.h"

/// The web addresses of the menu's share buttons, built from the deployment's
/// endpoints with the shared link and text escaped, per platform.
namespace game::ShareLinks {

/// Percent-encodes everything but letters, digits and "-._~" (UTF-8 byte by byte).
std::string Escape(std::string_view text);

/// The endpoint's address followed by a path, without a doubled '/'.
std::string Join(std::string_view endpoint, std::string_view path);

/// Facebook: path "/sharer/sharer.php", "u" = the link on Android, empty on
/// iPhone; nothing elsewhere.
std::optional<std::string> Facebook(engine::Platform platform, std::string_view endpoint,
                                    std::string_view link);

/// Google+: path "/share", "url" = the link on Android, empty on iPhone; nothing elsewhere.
std::optional<std::string> GooglePlus(engine::Platform platform, std::string_view endpoint,
                                      std::string_view link);

/// Twitter: path "/share", "text" then "url": the text and the link on
/// Android; on iPhone the text followed by one blank and an empty "url";
/// nothing elsewhere.
std::optional<std::string> Twitter(engine::Platform platform, std::string_view endpoint,
                                   std::string_view text, std::string_view link);

}  // namespace game::ShareLinks
