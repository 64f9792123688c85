#include "testing/demo/vehicle.h"
#include "testing/driverkit/frames.h"
#include "testing/kit/sandbox.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

namespace {

std::string simulatorProgram()
{
    return testkit::buildDirectory() / "testing/simulate";
}

TEST(Simulate, ServesTheExampleTrafficToAnotherProcess)
{
    std::string program = simulatorProgram();
    char* command[] = {program.data(), nullptr};
    pid_t simulator = 0;
    ASSERT_EQ(posix_spawn(&simulator, command[0], nullptr, nullptr, command, environ), 0);

    Ovix_DeviceHandle device = nullptr;
    EXPECT_TRUE(testkit::eventually([&] { return ovix::isValidDevice(device = Ovix_OpenDevice(12, 0, 0)); }));
    const Ovix_CANFD_InitConfig config{};
    const Ovix_ChannelHandle channel = Ovix_InitCAN(device, 7, &config);
    EXPECT_TRUE(Ovix_StartCAN(channel));

    auto unheard = sim::Vehicle().database().messages;
    const auto check = [](const DBC::Message& message, sim::Frame frame) {
        EXPECT_EQ(frame.length, message.size);
        EXPECT_EQ(frame.isFd, message.size > 8);
        for (const auto& [name, signal] : message.signals) {
            const double value = signal.rawToPhysicalValue(signal.decode_ex(frame.data).first);
            EXPECT_TRUE(value >= signal.minimum && value <= signal.maximum) << name << " is " << value;
        }
    };
    EXPECT_TRUE(testkit::eventually([&] {
        for (const sim::Frame& frame : receive(channel, 0)) {
            if (const auto message = unheard.extract(frame.id | std::uint32_t{frame.extended} << 31))
                check(message.mapped(), frame);
        }
        return unheard.empty();
    }));
    Ovix_CloseDevice(device);

    int status = -1;
    kill(simulator, SIGTERM);
    waitpid(simulator, &status, 0);
    EXPECT_EQ(status, 0);
}

TEST(Simulate, EndsWithItsProgram)
{
    const int status = std::system(("'" + simulatorProgram() + "' sh -c 'exit 7'").c_str());
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

} // namespace
