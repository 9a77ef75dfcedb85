/*
 * Counts vibrations and records accepted addresses, passing them on to a rumble callback or a
 * desktop opener where these are enabled. Each opener's process id is kept until a later OpenURL
 * or the destructor reaps it without waiting.
 */
#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/device/Log.h"

extern char** environ;

namespace engine {

// Matches exact lower-case names; on false, out keeps its old value.
bool Device::ParsePlatform(std::string_view text, Platform& out) {
    if (text == "android")
        out = Platform::Android;
    else if (text == "iphone")
        out = Platform::IPhone;
    else if (text == "other")
        out = Platform::Other;
    else
        return false;
    return true;
}

const char* Device::PlatformName(Platform p) {
    switch (p) {
        case Platform::Android:
            return "android";
        case Platform::IPhone:
            return "iphone";
        default:
            return "other";
    }
}

Device::~Device() {
    // Openers are short-lived; reap those that are done, leave the rest to init.
    for (int pid : openers_) waitpid(pid, nullptr, WNOHANG);
}

void Device::Vibrate() {
    // Counted even when no rumble callback is set.
    ++vibrations_;
    if (rumble_) rumble_();
}

bool Device::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (url.substr(0, 7) == "http://")
        rest = url.substr(7);
    else if (url.substr(0, 8) == "https://")
        rest = url.substr(8);
    else
        return false;
    if (rest.empty()) return false;
    // Read as unsigned, so bytes of 0x80 and above, as in UTF-8, pass rather than comparing as
    // negative.
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;  // no blanks or control characters
    return true;
}

bool Device::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        log_.Error("refused to open a web address that is not http or https: " + url);
        return false;
    }
    // Recorded before the launch check, so headless runs see the address too.
    openedUrls_.push_back(url);
    if (!launchUrls_) return true;
    // Spawned directly (no shell), so nothing in the address is interpreted.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // A failed start still returns true, because the result tells whether the address was
    // accepted, not whether it opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        log_.Error("could not start xdg-open for " + url);
        return true;
    }
    // Reap finished openers without ever blocking the game.
    openers_.push_back(pid);
    // waitpid gives 0 while the child runs, its id once reaped and -1 on error; only 0 keeps the
    // entry.
    std::erase_if(openers_, [](int p) { return waitpid(p, nullptr, WNOHANG) != 0; });
    return true;
}

}  // namespace engine
