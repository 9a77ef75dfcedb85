/*
 * Tests fetching text from a file or a web address, with a small socket server on the loopback in
 * place of a real site. Most cases start a TextFetch, which works in the background, and poll it
 * through Await until a result or a deadline comes; others call the blocking TextFetch::Read. A
 * server built with an empty reply stays silent, which is how the timeout and the early release of
 * a fetch are tested.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/device/TextFetch.h"

namespace {

using engine::TextFetch;

/// A one-connection web server on the loopback: it answers its canned reply,
/// or says nothing at all until it is stopped.
class LoopbackServer {
  public:
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname below reads back
        // which. Test programs running side by side therefore never fight over a port.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 1);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        // Started last, once the socket listens and the fields it reads are set.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before the join, or a silent server would sleep on forever. Shutting the socket down
        // also wakes a thread that is still waiting in accept.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/remote.json"; }

  private:
    void Serve() {
        int c = ::accept(fd_, nullptr, nullptr);
        // Reached when the server is stopped before anyone has connected.
        if (c < 0) return;
        char buffer[2048];
        std::string request;
        // A request may arrive in several pieces, so they are joined until the blank line that
        // ends the headers. A client that hangs up early ends the loop too.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t got = ::recv(c, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<size_t>(got));
        }
        // A client may already be gone; without MSG_NOSIGNAL the write could then raise SIGPIPE
        // and end the whole test program.
        if (!reply_.empty()) ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        while (reply_.empty() && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(c);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the test's thread sets it while the server's thread reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The length is taken from the body, so "not here" is announced as 8 bytes.
std::string Http(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Looks every 5 ms until the deadline. If none comes, it records a failure and returns a default
// Result, so the caller's own checks still run.
TextFetch::Result Await(TextFetch& fetch, float seconds) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < until) {
        if (auto r = fetch.Poll()) return *r;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "no answer from " << fetch.source() << " within " << seconds << " s";
    return {};
}

TEST(TextFetch, TellsWebAddressesFromFiles) {
    for (const char* web : {"http://a.example/x", "HTTPS://a.example", "https://a.example/x?y=1"})
        EXPECT_TRUE(TextFetch::IsWebAddress(web)) << web;
    for (const char* file : {"remote.json", "/tmp/http.json", "ftp://a.example/x", ""})
        EXPECT_FALSE(TextFetch::IsWebAddress(file)) << file;
}

TEST(TextFetch, ReadsAFileAndRefusesMissingFoldersAndOverlongOnes) {
    auto dir = std::filesystem::temp_directory_path() / ("wr-fetch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "a.json") << R"({"ShowAdsAndroid": false})";
    // One byte over the limit, the shortest file that must be refused.
    std::ofstream(dir / "long.json") << std::string(TextFetch::kMaxBytes + 1, ' ');
    TextFetch fetch((dir / "a.json").string(), 1);
    TextFetch::Result r = Await(fetch, 2);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, R"({"ShowAdsAndroid": false})");
    // Await has already taken the result, so a further Poll comes back empty.
    EXPECT_FALSE(fetch.Poll()) << "handed out once";
    struct Case {
        std::string source;
        const char* why;
    } cases[] = {{(dir / "missing.json").string(), "cannot open"},
                 {dir.string(), "cannot open"},
                 {(dir / "long.json").string(), "too long"},
                 {"", "no source"}};
    for (const Case& c : cases) {
        // Read is called directly here and returns its result at once, with no polling.
        TextFetch::Result bad = TextFetch::Read(c.source, 1);
        EXPECT_FALSE(bad.ok) << c.source;
        EXPECT_NE(bad.error.find(c.why), std::string::npos) << bad.error;
    }
    std::filesystem::remove_all(dir);
}

TEST(TextFetch, GetsAWebAnswerOffTheCallingThread) {
    LoopbackServer server(Http(200, R"({"ShowAdsAndroid": true})"));
    TextFetch fetch(server.url(), 2);
    TextFetch::Result r = Await(fetch, 3);
    // The server handles one connection and ends, so the fetch has to succeed with a single
    // request.
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, R"({"ShowAdsAndroid": true})");
}

TEST(TextFetch, AnErrorStatusOrAClosedPortIsNoAnswer) {
    {
        // The inner block stops this server before the next part begins.
        LoopbackServer server(Http(404, "not here"));
        TextFetch::Result r = TextFetch::Read(server.url(), 2);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("HTTP 404"), std::string::npos) << r.error;
    }
    // Port 1 on the loopback has nobody listening: refused at once.
    TextFetch::Result r = TextFetch::Read("http://127.0.0.1:1/remote.json", 2);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("127.0.0.1:1"), std::string::npos) << r.error;
}

TEST(TextFetch, AServerThatNeverAnswersTimesOut) {
    LoopbackServer silent("");
    const auto start = std::chrono::steady_clock::now();
    TextFetch fetch(silent.url(), 0.3f);
    // Await's limit of 3 s is well above the fetch's 0.3 s, so the result should come from the
    // fetch giving up and not from Await.
    TextFetch::Result r = Await(fetch, 3);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.ok);
    EXPECT_LT(took, 2.0) << "the timeout bounds the wait";
}

TEST(TextFetch, LettingGoOfAFetchGivesUpItsWaitAtOnce) {
    LoopbackServer silent("");
    double took = 0;
    {
        auto fetch = std::make_unique<TextFetch>(silent.url(), 30.0f);
        // Connected and waiting for an answer that never comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Makes sure the fetch is really still waiting; otherwise letting go of it would prove
        // nothing.
        EXPECT_FALSE(fetch->done());
        const auto start = std::chrono::steady_clock::now();
        fetch.reset();
        took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Far below the 30 s timeout, yet generous enough for a slow machine.
    EXPECT_LT(took, 10.0) << "the game waited out the timeout when it let go of the fetch";
}

}  // namespace
