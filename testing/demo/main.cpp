// usage: simulate [PROGRAM [ARGUMENTS]]
// Simulated adapters with live traffic, for as long as the program runs or, without one, until interrupted.
// The program finds the USB adapter when the stand-in libusb is on its LD_LIBRARY_PATH. SIGUSR1 makes the USB adapter
// fall silent, as a hung one does, and SIGUSR2 makes it answer again.

#include "testing/demo/nodes.h"
#include "testing/simulator/simulator.h"

#include <csignal>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSignalExitBase = 128;

/// Blocks the signals that end the run, in every later thread too, so that sigwait gets them.
sigset_t takeOverSignals()
{
    sigset_t handled;
    sigemptyset(&handled);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGCHLD, SIGUSR1, SIGUSR2})
        sigaddset(&handled, number);
    pthread_sigmask(SIG_BLOCK, &handled, nullptr);
    return handled;
}

/// Waits for a signal that is not the USB adapter's silence switch.
int waitForSignal(const sigset_t& handled, sim::UsbAdapter& usb)
{
    for (;;) {
        int number = 0;
        sigwait(&handled, &number);
        if (number != SIGUSR1 && number != SIGUSR2)
            return number;
        usb.silence(number == SIGUSR1);
    }
}

/// Passes signals on to the program and returns its exit status.
int run(char** command, const sigset_t& handled, sim::UsbAdapter& usb)
{
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setsigmask(&attributes, &none);
    pid_t program = 0;
    const int error = posix_spawnp(&program, command[0], nullptr, &attributes, command, environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0]);

    int status = 0;
    while (waitpid(program, &status, WNOHANG) == 0) {
        if (const int number = waitForSignal(handled, usb); number != SIGCHLD)
            kill(program, number);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv)
try {
    using sim::Role;
    const sigset_t handled = takeOverSignals();

    sim::Bus bus;
    sim::UsbAdapter usb(bus, {.channels = 8});
    sim::NetAdapter server(bus, {.address = "127.0.0.2"});
    sim::NetAdapter udp(bus, {.interfaceKind = 5,
                              .identity = {"Simulated LAN CANFD", "SIM-NET-000000000002"},
                              .address = "127.0.0.3",
                              .role = Role::Udp,
                              .targets = {{"127.0.0.1", 4002}}});
    sim::NetAdapter client(bus, {.channels = 4,
                                 .identity = {"Simulated 4x CANFD", "SIM-NET-000000000003"},
                                 .address = "127.0.0.4",
                                 .role = Role::TcpClient,
                                 .targets = {{"127.0.0.1", 4003}}});
    for (sim::Adapter* adapter : std::initializer_list<sim::Adapter*>{&usb, &server, &udp, &client})
        adapter->keepHistory(false);
    sim::attachDemoNodes(bus);

    std::cout << "Simulated adapters, all on one bus with the traffic of examples/vehicle.dbc and a charging session:\n"
                 "  USB              any model, index 0\n"
                 "  NET, TCP Client  destination 127.0.0.2 port 4001\n"
                 "  NET, UDP         local 127.0.0.1 port 4002, destination 127.0.0.3 port 4001\n"
                 "  NET, TCP Server  local 127.0.0.1 port 4003"
              << std::endl;

    if (argc > 1)
        return run(argv + 1, handled, usb);
    waitForSignal(handled, usb);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "simulate: " << error.what() << '\n';
    return EXIT_FAILURE;
}
