#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

/// The platform identity the game asks for.
enum class Platform { Other, Android, IPhone };

/// Device services: language, platform, vibration, web addresses, quit and
/// the busy indicator. Every request is recorded for tests.
class Device {
  public:
    explicit Device(Log& log) : log_(log) {}
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    const std::string& language() const { return language_; }
    void SetLanguage(std::string code) { language_ = std::move(code); }
    Platform platform() const { return platform_; }
    void SetPlatform(Platform p) { platform_ = p; }
    static bool ParsePlatform(std::string_view text, Platform& out);
    static const char* PlatformName(Platform p);

    void Vibrate();
    int vibrations() const { return vibrations_; }
    /// Rumbles a game controller, where the input layer has one.
    void SetRumble(std::function<void()> rumble) { rumble_ = std::move(rumble); }

    /// Opens an http or https address in the desktop's opener, without a
    /// shell; anything else is refused and logged. Returns whether it was accepted.
    bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    /// Headless runs record addresses without launching anything.
    void SetLaunchUrls(bool launch) { launchUrls_ = launch; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void SetBusy(bool busy) { busy_ = busy; }
    bool busy() const { return busy_; }

    void ClearRecords() {
        vibrations_ = 0;
        openedUrls_.clear();
    }
    void ClearVibrations() { vibrations_ = 0; }
    void ClearUrls() { openedUrls_.clear(); }

  private:
    Log& log_;
    std::string language_ = "en";
    Platform platform_ = Platform::Other;
    int vibrations_ = 0;
    std::function<void()> rumble_;
    std::vector<std::string> openedUrls_;
    std::vector<int> openers_;  // spawned openers not yet reaped
    bool launchUrls_ = false;
    bool quitRequested_ = false;
    bool busy_ = false;
};

}  // namespace engine
