#include "app/StopSignals.hpp"

#include <csignal>

namespace app {
namespace {

volatile std::sig_atomic_t received = 0;
bool installed = false;
struct sigaction previousInt {};
struct sigaction previousTerm {};

void Note(int signal) {
    received = signal;
}

}  // namespace

void StopSignals::Install() {
    if (installed) {
        return;
    }
    received = 0;
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // A second signal is not caught, so a session that does not stop can still be ended.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
    installed = true;
}

void StopSignals::Restore() {
    if (installed) {
        sigaction(SIGINT, &previousInt, nullptr);
        sigaction(SIGTERM, &previousTerm, nullptr);
        installed = false;
    }
    received = 0;
}

int StopSignals::Received() {
    return received;
}

}  // namespace app
