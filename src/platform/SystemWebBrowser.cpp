/*
 * Starts the opener as a child process and passes its exit code to a future from a detached
 * thread, so the caller does not wait.
 */
#include "platform/SystemWebBrowser.h"

#include "platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

SystemWebBrowser::SystemWebBrowser(std::string opener) : opener(std::move(opener)) {}

bool SystemWebBrowser::launch(const std::string& address) {
    // posix_spawnp wants writable argument strings, hence the local copies.
    std::string program = opener;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::write("Browser: cannot start " + opener);
        return false;
    }
    // The opener may run for as long as the browser does; reap it without waiting here.
    std::promise<int> ended;
    // Taken before the promise moves into the thread; a failed start leaves the previous future in
    // place.
    lastOpener_ = ended.get_future().share();
    std::thread([child, ended = std::move(ended)]() mutable {
        int status = 0;
        const bool reaped = waitpid(child, &status, 0) == child;
        ended.set_value(reaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }).detach();
    return true;
}
