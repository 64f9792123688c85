#include "testing/kit/sandbox.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <unistd.h>

namespace {

int listenOnChartFeedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(8880), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(listen(socket, 1), 0);
    return socket;
}

} // namespace

TEST(Sandbox, TwoTestProcessesHoldOnePortAtOnce)
{
    SKIP_WITHOUT_PRIVATE_NETWORK();
    const int socket = listenOnChartFeedPort();
    if (!std::getenv("SECOND_PROCESS")) {
        const std::string command = "env -u SUITE_SANDBOX -u SUITE_NETWORK SECOND_PROCESS=1 '" +
                                    std::filesystem::read_symlink("/proc/self/exe").string() +
                                    "' --gtest_filter='*.TwoTestProcesses*' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    close(socket);
}
