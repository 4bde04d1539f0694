#include "files/filesizesignal.h"

#include <csignal>

namespace {

void ignoreFileSizeSignal(int) {}

} // namespace

void catchFileSizeSignal()
{
    struct sigaction action = {};
    action.sa_handler = ignoreFileSizeSignal;
    sigemptyset(&action.sa_mask);
    // Not SA_RESETHAND: every later write past the limit is caught as well. SA_RESTART
    // leaves other calls that the signal interrupts running.
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}
