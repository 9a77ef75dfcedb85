/*
 * Finds a display on which SDL can open an OpenGL window, and gives the renderer tests their
 * engine and scene loading. PrepareDisplay leaves its choice in environment variables that later
 * windows depend on, so it has to run before a windowed engine is made, as SetUp does. Its helpers
 * add their reasons for failing to one shared string.
 */
#include "RenderTestKit.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;

namespace rendertest {
namespace {

// Can SDL open a GL window with the current environment?
bool WindowWorks(std::string& why) {
    auto e = MakeEngine({}, false);
    WindowOptions o;
    o.drawEveryFrame = false;
    std::string error;
    if (AddWindowRenderer(*e, o, error)) return true;
    why += (why.empty() ? "" : "; ") + error;
    return false;
}

// Zero means no server was started, and StopXvfb then does nothing.
pid_t xvfb = 0;

void StopXvfb() {
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        // Reaps the child, so the server has ended before this process does.
        waitpid(xvfb, nullptr, 0);
    }
}

// Starts Xvfb on a free display number it chooses and reports through a pipe.
bool StartXvfb(std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x720x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps just the write end, whose number it was given on its command line.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    int rc = posix_spawnp(&xvfb, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end: otherwise the read below would wait forever if Xvfb
    // exits without reporting a number.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        why += "; Xvfb cannot be started";
        xvfb = 0;
        return false;
    }
    char buf[32] = {};
    ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) {
        why += "; Xvfb gave no display number";
        return false;
    }
    std::atexit(StopXvfb);
    // Xvfb writes the number and a newline, so "99\n" becomes ":99".
    setenv("DISPLAY", (":" + std::string(buf, strcspn(buf, "\n"))).c_str(), 1);
    return true;
}

}  // namespace

const std::string& PrepareDisplay() {
    // The static runs the search once; later calls get the same answer, a failure included.
    static const std::string result = [] {
        std::string why;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (WindowWorks(why)) return std::string();
        // The driver must be unset again, or SDL would go on choosing offscreen instead of the new
        // X server.
        unsetenv("SDL_VIDEODRIVER");
        if (StartXvfb(why) && WindowWorks(why)) return std::string();
        return "no display for OpenGL can be made here: " + why;
    }();
    return result;
}

void RenderTest::SetUp() {
    if (const std::string& why = PrepareDisplay(); !why.empty()) GTEST_SKIP() << why;
    engine = MakeEngine({}, false);
    WindowOptions o;
    o.drawEveryFrame = false;
    std::string error;
    renderer = AddWindowRenderer(*engine, o, error);
    ASSERT_NE(renderer, nullptr) << error;
}

bool RenderTest::Load(const std::filesystem::path& file) {
    // Clearing first means that LastError afterwards speaks of this load alone.
    engine->log().Clear();
    if (!engine->LoadSceneFile(file.string())) return false;
    engine->ApplyPendingSceneLoad();
    engine->Step();
    // Compares the path of the scene now in place, since the load is applied in a separate step
    // after the request.
    return engine->scene().file() == file.string();
}

}  // namespace rendertest
