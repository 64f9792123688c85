// The bench kit and scripts/bench, which runs the groups, here small scripts that stand for them.

#include "bench/kit/benchkit.h"
#include "testing/kit/wait.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

using namespace std::chrono_literals;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path) << text;
}

bool hasEnded(pid_t process)
{
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    std::string stat;
    if (!std::getline(file, stat))
        return true;
    const auto commandEnd = stat.rfind(')');
    return commandEnd != std::string::npos && stat.compare(commandEnd + 2, 1, "Z") == 0;
}

/// The wait status of a child, or nullopt while it runs on past the limit.
std::optional<int> endOf(pid_t child, std::chrono::milliseconds limit = testkit::kPatience)
{
    int status = 0;
    if (testkit::eventually([&] { return waitpid(child, &status, WNOHANG) == child; }, limit))
        return status;
    ::kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
}

/// Groups of scripts/bench as shell scripts in a folder of the sandbox.
class BenchScript : public testing::Test
{
protected:
    struct Result {
        int exitCode;
        std::string out;
        std::string error;
    };

    /// A group that prints `text` in its run N, N counting from 1 over the test, and ends with `code`.
    void addGroup(const std::string& name, const std::vector<std::string>& runs, int code = 0)
    {
        std::string script = "#!/bin/sh\ncount=" + (m_folder / (name + ".count")).string() +
                             "\nrun=$(($(cat $count 2>/dev/null || echo 0) + 1))\necho $run >$count\ncase $run in\n";
        for (std::size_t run = 0; run < runs.size(); ++run)
            script += std::to_string(run + 1) + ") printf '%s' '" + runs[run] + "';;\n";
        script += "esac\nexit " + std::to_string(code) + "\n";
        addScript(name, script);
    }

    void addScript(const std::string& name, const std::string& script)
    {
        writeFile(m_groups / name, script);
        fs::permissions(m_groups / name, fs::perms::owner_all);
    }

    Result bench(const std::string& arguments)
    {
        const fs::path out = m_folder / "out", error = m_folder / "error";
        const std::string command = "SUITE_BENCH_DIR='" + m_groups.string() + "' '" + script().string() + "' " +
                                    arguments + " >'" + out.string() + "' 2>'" + error.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(error)};
    }

    /// Starts scripts/bench in a process group of its own, as a shell starts a command, with its output in `out`.
    pid_t start(const std::string& group)
    {
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            setenv("SUITE_BENCH_DIR", m_groups.c_str(), 1);
            const int out = open((m_folder / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int error = open((m_folder / "error").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(error, STDERR_FILENO);
            execl(script().c_str(), "bench", group.c_str(), nullptr);
            _exit(127);
        }
        setpgid(child, child);
        return child;
    }

    static fs::path script() { return testkit::sourceDirectory() / "scripts/bench"; }

    const fs::path m_folder = testkit::privateDirectory();
    const fs::path m_groups = m_folder / "groups";

private:
    void SetUp() override { fs::create_directories(m_groups); }
};

TEST_F(BenchScript, JudgesTheMediansOfItsRuns)
{
    struct Case {
        std::vector<std::string> values;
        std::string median;
        int exitCode;
        std::string missedRun;
    };
    const Case cases[] = {
        {{"2.5", "3.003", "2.8"}, "x.idle 2.8 % ≤ 3 (2.5 to 3.003)\n", 0, "3.003"},
        {{"3.2", "2.9", "3.1"}, "x.idle 3.1 % ≤ 3 (2.9 to 3.2) missed\n", 1, "3.2"},
    };
    for (int index = 0; const Case& test : cases) {
        const std::string group = "idle" + std::to_string(index++);
        std::vector<std::string> runs;
        for (const std::string& value : test.values)
            runs.push_back("x.idle " + value + " % ≤ 3\n");
        addGroup(group, runs);
        const Result result = bench("--runs 3 " + group);
        EXPECT_EQ(result.out, test.median) << group;
        EXPECT_EQ(result.exitCode, test.exitCode) << group;
        // Each run is marked on its own all the same.
        EXPECT_THAT(result.error, HasSubstr("x.idle " + test.missedRun + " % ≤ 3 missed\n")) << group;
    }
    // A single run decides by itself.
    addGroup("once", {"x.idle 3.003 % ≤ 3\n"});
    const Result once = bench("once");
    EXPECT_EQ(once.out, "x.idle 3.003 % ≤ 3 missed\n");
    EXPECT_EQ(once.exitCode, 1);
}

TEST_F(BenchScript, GivesTheMedianOfTheRunsThatGaveAValue)
{
    addGroup("some", {"x.a 1 ms\nx.b 5 ms\n", "x.a 3 ms\nx.b nan ms\n", "x.a 2 ms\nx.b 7 ms\n", "x.a 4 ms\n"});
    const Result result = bench("--runs 4 some");
    EXPECT_EQ(result.out, "x.a 2.5 ms (1 to 4)\nx.b 6 ms (5 to 7, 2 of 4 runs)\n");
    EXPECT_EQ(result.exitCode, 0);
}

TEST_F(BenchScript, KeepsAReasonOfSeveralLinesOnItsRow)
{
    const std::string run = "x.a 1 ms\n"
                            "x.b failed: Traceback (most recent call last):\n"
                            "  File \"judge.py\", line 1\n"
                            "\n"
                            "raise 0 is made unavailable\n"
                            "x.c 2 ms ≤ 5\n";
    addGroup("traceback", {run, run, run}, 1);
    const std::string reason =
        "x.b failed: Traceback (most recent call last): | File \"judge.py\", line 1 | raise 0 is made unavailable";

    const Result runs = bench("--runs 2 traceback");
    EXPECT_EQ(runs.out, "x.a 1 ms (1 to 1)\nx.c 2 ms ≤ 5 (2 to 2)\n" + reason + " (in runs 1, 2 of 2)\n");
    EXPECT_EQ(runs.exitCode, 1);
    EXPECT_THAT(runs.error, HasSubstr("# traceback ended with status 1\n"));

    const Result once = bench("traceback");
    EXPECT_EQ(once.out, "x.a 1 ms\n" + reason + "\nx.c 2 ms ≤ 5\n");
    EXPECT_EQ(once.exitCode, 1);
}

TEST_F(BenchScript, RemovesTheRunsFolderAtASignal)
{
    // SIGTERM to the script alone, and Ctrl-C, which a terminal sends to the whole process group.
    for (const int signal : {SIGTERM, SIGINT}) {
        const fs::path told = m_folder / "told";
        fs::remove(told);
        addScript("slow", "#!/bin/sh\n"
                          "touch \"$TMPDIR/Config.ini\"\n"
                          "echo x.a 1 ms\n"
                          "echo \"$TMPDIR $$\" >" +
                              told.string() + "\nexec sleep 600\n");
        const pid_t script = start("slow");
        ASSERT_TRUE(testkit::eventually([&] { return readFile(told).ends_with('\n'); })) << signal;
        // The rows so far stand.
        EXPECT_TRUE(testkit::eventually([&] { return readFile(m_folder / "out") == "x.a 1 ms\n"; })) << signal;
        std::istringstream fields(readFile(told));
        fs::path folder;
        pid_t group = 0;
        fields >> folder >> group;
        ASSERT_TRUE(fs::exists(folder / "Config.ini"));

        ::kill(signal == SIGINT ? -script : script, signal);
        const std::optional<int> status = endOf(script);
        ASSERT_TRUE(status) << "the script did not end at signal " << signal;
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
        EXPECT_FALSE(fs::exists(folder)) << signal;
        EXPECT_TRUE(testkit::eventually([&] { return hasEnded(group); })) << signal;
    }
}

TEST(Measure, KeepsAReasonOfSeveralLinesOnItsRow)
{
    testing::internal::CaptureStdout();
    bench::measure(
        "x.b", [] { throw std::runtime_error("The window showed:\n  \"Unable to write to file!\"\r\n\n  \"Hit\"\n"); });
    bench::measure("x.c", [] { throw std::runtime_error("once"); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "x.b failed: The window showed: | \"Unable to write to file!\" | \"Hit\"\nx.c failed: once\n");
    EXPECT_EQ(bench::exitStatus(), EXIT_FAILURE);
}

TEST(CleanupAtSignal, EndsTheProgramsAndRemovesTheSandbox)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t benchmark = fork();
    if (benchmark == 0) {
        dup2(ends[1], STDOUT_FILENO);
        setenv("TMPDIR", testkit::privateDirectory().c_str(), 1);
        execl(SIGNALLED_BENCHMARK, SIGNALLED_BENCHMARK, nullptr);
        _exit(127);
    }
    close(ends[1]);
    std::string told;
    for (char byte = 0; read(ends[0], &byte, 1) == 1 && byte != '\n';)
        told += byte;
    close(ends[0]);
    std::istringstream fields(told);
    fs::path sandbox;
    pid_t program = 0, detached = 0;
    fields >> sandbox >> program >> detached;
    ASSERT_TRUE(fs::is_directory(sandbox)) << told;

    ::kill(benchmark, SIGTERM);
    const std::optional<int> status = endOf(benchmark);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    EXPECT_FALSE(fs::exists(sandbox));
    EXPECT_TRUE(testkit::eventually([&] { return hasEnded(program) && hasEnded(detached); }));
}

} // namespace
