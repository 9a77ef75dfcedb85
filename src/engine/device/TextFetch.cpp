/*
 * Reads text from a web address or a local file, up to a size limit, either blocking or on a
 * worker thread. The constructor starts the worker, which runs the same Read and leaves its Result
 * in Shared; done() and Poll() check on it without waiting for the read to finish. Destruction
 * sets the cancel flag and joins the worker; web reads watch that flag, file reads do not.
 */
#include "engine/device/TextFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <mutex>

#include "engine/device/Files.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char got) {
               return std::tolower(static_cast<unsigned char>(got)) == want;
           });
}

TextFetch::Result Failure(std::string why) {
    TextFetch::Result r;
    r.error = std::move(why);
    return r;
}

TextFetch::Result ReadFile(const std::string& path) {
    std::error_code ec;
    // Refuses folders and missing paths; the error_code overloads report trouble without throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return Failure("cannot open " + path);
    // Checked before reading, so a huge file is not loaded first. If the size cannot be had,
    // file_size returns its largest value, which is refused here as well.
    if (std::filesystem::file_size(path, ec) > TextFetch::kMaxBytes)
        return Failure(path + " is too long");
    std::optional<std::string> text = Files::ReadText(path);
    if (!text) return Failure("cannot read " + path);
    TextFetch::Result r;
    r.ok = true;
    r.text = std::move(*text);
    return r;
}

// libcurl's own set-up is not thread-safe: done once, from the thread that starts fetches.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* text = static_cast<std::string*>(user);
    // The body arrives in pieces, so the limit is tested against the total before each one is
    // added.
    const size_t n = size * count;
    // Returning less than given makes libcurl stop with a write error.
    if (text->size() + n > TextFetch::kMaxBytes) return 0;
    text->append(data, n);
    return n;
}

// Asked by libcurl every so often while it waits; non-zero ends the transfer.
int StopWhenCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

TextFetch::Result ReadWeb(const std::string& url, float timeoutSeconds,
                          const std::atomic<bool>* cancelled) {
    // The handle is freed on every return below.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return Failure("cannot start a web request");
    std::string text;
    char error[CURL_ERROR_SIZE] = {};
    // At least 1, because libcurl takes a total timeout of 0 as no limit: 2.5 seconds gives 2500,
    // 0.0001 gives 1.
    const long ms = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes, so an answer cannot lead on to a local file.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
    // Signals would reach the game's threads; timeouts work without them.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &text);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    if (cancelled) {
        // libcurl skips the progress callback unless this is turned off.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &StopWhenCancelled);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, cancelled);
    }
    // Blocks the calling thread; text and error are written to during the call.
    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_ABORTED_BY_CALLBACK) return Failure(url + ": given up");
    // Collect returning short at the size limit ends up here.
    if (code == CURLE_WRITE_ERROR) return Failure(url + ": the answer is too long");
    // The buffer holds the more detailed message but can be empty, so the general one stands in.
    if (code != CURLE_OK)
        return Failure(url + ": " + (error[0] ? error : curl_easy_strerror(code)));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 still counts as CURLE_OK, so the status is checked separately.
    if (status < 200 || status >= 300) return Failure(url + ": HTTP " + std::to_string(status));
    TextFetch::Result r;
    r.ok = true;
    r.text = std::move(text);
    return r;
}

}  // namespace

// Held jointly by the owner and the worker. The mutex guards result and handedOut; the two atomics
// are read without it.
struct TextFetch::Shared {
    std::mutex mutex;
    std::optional<Result> result;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    bool handedOut = false;
};

bool TextFetch::IsWebAddress(std::string_view source) {
    return StartsWithNoCase(source, "http://") || StartsWithNoCase(source, "https://");
}

TextFetch::Result TextFetch::Read(const std::string& source, float timeoutSeconds) {
    return Read(source, timeoutSeconds, nullptr);
}

TextFetch::Result TextFetch::Read(const std::string& source, float timeoutSeconds,
                                  const std::atomic<bool>* cancelled) {
    if (source.empty()) return Failure("no source given");
    if (IsWebAddress(source)) {
        InitCurlOnce();
        return ReadWeb(source, timeoutSeconds, cancelled);
    }
    return ReadFile(source);
}

TextFetch::TextFetch(std::string source, float timeoutSeconds)
    : source_(std::move(source)), shared_(std::make_shared<Shared>()) {
    // Done before the worker exists, so the call inside Read finds the set-up finished.
    if (IsWebAddress(source_)) InitCurlOnce();
    // Captures copies rather than this, so the worker does not touch the object's own members.
    worker_ = std::thread([shared = shared_, source = source_, timeoutSeconds] {
        Result r = Read(source, timeoutSeconds, &shared->cancelled);
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(r);
        // Set after the result is stored, so whoever sees true finds a result to take.
        shared->done = true;
    });
}

TextFetch::~TextFetch() {
    // A web read still waiting is given up, so quitting never waits out the timeout.
    shared_->cancelled = true;
    // Destroying a thread that is still joinable would end the program. A file read runs to its
    // end first.
    if (worker_.joinable()) worker_.join();
}

bool TextFetch::done() const {
    return shared_->done;
}

std::optional<TextFetch::Result> TextFetch::Poll() {
    if (!shared_->done) return std::nullopt;
    std::lock_guard lock(shared_->mutex);
    // A moved-from optional still counts as filled, so this flag is what makes later polls return
    // nothing.
    if (shared_->handedOut) return std::nullopt;
    shared_->handedOut = true;
    return std::move(shared_->result);
}

}  // namespace engine
