#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// Reads a short text off the main thread: a file, or an http or https
/// address (a GET that gives up after a timeout). Start it, then ask each
/// frame whether it is done; the game never waits for it.
class TextFetch {
  public:
    /// The longest answer taken; anything longer is refused (a remote text is small).
    static constexpr size_t kMaxBytes = 64 * 1024;

    /// What the fetch brought: the text, or why there is none.
    struct Result {
        bool ok = false;
        std::string text;
        std::string error;
    };

    /// Starts reading `source` on a worker thread at once.
    TextFetch(std::string source, float timeoutSeconds);
    /// Gives up a web read still on its way and waits for the worker to notice.
    ~TextFetch();
    TextFetch(const TextFetch&) = delete;
    TextFetch& operator=(const TextFetch&) = delete;

    /// The result once the worker is done (handed out once); nullopt before.
    std::optional<Result> Poll();
    /// The worker has finished.
    bool done() const;
    const std::string& source() const { return source_; }

    /// An http:// or https:// address (any other source is a file path).
    static bool IsWebAddress(std::string_view source);
    /// The same read, on the calling thread.
    static Result Read(const std::string& source, float timeoutSeconds);

  private:
    static Result Read(const std::string& source, float timeoutSeconds,
                       const std::atomic<bool>* cancelled);

    struct Shared;
    std::string source_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace engine
