/*
 * Runs the process-wide logger between Init and Close with different settings and compares the
 * exact text on captured standard output and in the log file. Each test calls Init for itself,
 * because the settings are shared by the whole process.
 */
#include "net/link/Logger.h"

#include "core/util/SafeFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

using namespace NetLink;

// With default settings plain lines and connections are printed, while program flow, data and
// threads are silent. An empty line prints nothing, not even a line break.
TEST(LinkLogger, WritesOnlyWhatTheDefaultsAllow) {
    Logger::Init("", {});
    testing::internal::CaptureStdout();
    Logger::LogLine("Server: Connected!");
    Logger::LogLine("");
    Logger::LogProgramFlow("flow {0}", 1);
    Logger::LogData("{0} {1}", 1, Bytes{'x'});
    Logger::LogThreads("Send", "", 0, 0, true);
    Logger::LogConnect("Hello", {"::1", 80}, 2);
    Logger::Close();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "Server: Connected!\nHello - Remote endpoint = ::1:80. Client(s) connected = 2\n");
}

TEST(LinkLogger, TheFileGetsLinesWithoutTheConsoleWrapper) {
    const TempFolder folder;
    Logger::Init(folder / "link", {.LogToFile = true, .LogProgramFlow = true, .LogData = true});
    testing::internal::CaptureStdout();
    Logger::LogError("bad");
    Logger::LogProgramFlow("{1} after {0}", 1, 2);
    Logger::LogData("{0} says {1}", 7, Bytes{'h', 0xFF});
    // Close prints the farewell that names the file, so it has to run before the captured output
    // is taken.
    Logger::Close();
    const std::string console = testing::internal::GetCapturedStdout();

    std::string file;
    // The file's name contains the time of Init, so the test looks for it instead of predicting
    // it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path)) {
        if (entry.is_regular_file())
            file = entry.path();
    }
    EXPECT_THAT(file, testing::MatchesRegex(".*/link-[0-9]{4}-..-..-..:..:..\\.txt"));
    EXPECT_EQ(SafeFile::Read(file), "[Error] =======> bad <======= [Error]\n2 after 1\n7 says h?\n");
    EXPECT_EQ(console, "[ERROR]    [Error] =======> bad <======= [Error]    [ERROR]\n2 after 1\n7 says h?\n\n\nThis "
                       "session was logged to " +
                           file + "\n\n\n");
}

TEST(LinkLogger, TheThreadReportKnowsWhichThreadsHaveEnded) {
    Logger::Init("", {.LogThreads = true});
    // This thread reports first and gets id 1, then ends. The test's own thread becomes 2, so both
    // count as used but only 2 as alive. Its second report is one line, because the thread is no
    // longer new.
    std::thread([] { Logger::LogThreads("Connect", "", 0, 0, false); }).join();
    testing::internal::CaptureStdout();
    Logger::LogThreads("Send", "token", 3, 4, false);
    Logger::LogThreads("Send", "", 0, 0, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
        "ThreadInfo: In Send, token id 3. Thread id 2. Socket handle 4.\r\n    **** New managed thread: 2 !\r\n"
        "    Managed threads that have been used: 1, 2, \r\n    Thread.IsAlive true: 2, \r\nEnd ThreadInfo\n"
        "ThreadInfo: In Send, no usertoken yet. Thread id 2\n");
}
