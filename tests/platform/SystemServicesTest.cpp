/*
 * Covers the services that reach outside the program: opening web addresses and writing the log.
 * The browser tests check which addresses are let through and start a real script as the opener.
 * The log tests compare the file and the captured error output after the same kinds of lines are
 * written, with the LogFile object's lifetime deciding where they go.
 */
#include "support/TemporaryDirectory.h"

#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/LoggingWebBrowser.h"
#include "platform/SystemWebBrowser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

TEST(WebBrowser, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* address;
        bool openable;
    };
    // The scheme may be in capitals, but a host is required, and blanks, line breaks or a leading
    // dash make an address unacceptable.
    const Case cases[] = {
        {"https://example.org/page?x=1", true}, {"HTTP://example.org", true},   {"http://", false},
        {"https:///path", false},               {"ftp://example.org", false},   {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},         {"https://a b.org", false},     {"https://a.org\n--x", false},
        {"-https://example.org", false},        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOpenableWebAddress(c.address), c.openable) << c.address;
    }
    LoggingWebBrowser browser;
    EXPECT_TRUE(browser.open("https://example.org"));
    EXPECT_FALSE(browser.open("ftp://example.org"));
    // The refused address is not recorded.
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://example.org"}));
}

TEST(WebBrowser, TheOpenerGetsTheAddressAsItsOnlyArgumentWithoutAShell) {
    const TemporaryDirectory temporary;
    const auto folder = temporary.path();
    const auto record = folder / "arguments";
    const auto opener = folder / "opener.sh";
    // The script stores its argument count and first argument, so "1|" and the address show that
    // nothing was split or added.
    TemporaryDirectory::writeText(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record.string() + "'\n");
    // The script has to be executable, since it is started directly as a program.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    SystemWebBrowser browser(opener.string());
    // Holds characters a shell would act on, so it arrives unchanged only if no shell reads it.
    const std::string address = "https://example.org/a;b&c=$(touch%20x)'q";
    ASSERT_TRUE(browser.open(address));
    // open() does not wait for the opener, so the record may be read only once this future is
    // ready.
    const std::shared_future<int> ended = browser.lastOpener();
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the opener never ended";
    EXPECT_EQ(ended.get(), 0);
    EXPECT_EQ(TemporaryDirectory::readText(record), "1|" + address);
    EXPECT_FALSE(std::filesystem::exists(folder / "x"));
    EXPECT_FALSE(SystemWebBrowser((folder / "no-such-opener").string()).open(address));
}

TEST(LogFile, KeepsTheLinesOfOneRunAndThePreviousRunsAndShowsTheNoticesOnTheConsole) {
    struct Case {
        LogFile::Terminal terminal;
        const char* console;
    };
    // Quiet shows only notices on the console and Verbose adds written lines; details stay out of
    // both.
    const Case cases[] = {
        {LogFile::Terminal::Quiet, "the run ended\nafter the file is gone\n"},
        {LogFile::Terminal::Verbose, "startup: resume: 1\nthe run ended\nafter the file is gone\n"},
    };
    for (const Case& c : cases) {
        const TemporaryDirectory temporary;
        const auto file = temporary.path() / "logs" / "pelletworks.log";
        // Stands for an earlier run: it must end up in the previous run's file and not be mixed
        // with new lines.
        TemporaryDirectory::writeText(file, "old run\n");
        testing::internal::CaptureStderr();
        {
            LogFile log(file);
            log.install(c.terminal);
            Log::write("startup: resume: 1");
            Log::detail("a detail for the file only");
            Log::notice("the run ended");
        }
        // The log object ended with the block above, so this line goes to the console and not to
        // the file.
        Log::write("after the file is gone");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.console);
        EXPECT_EQ(TemporaryDirectory::readText(file), "startup: resume: 1\na detail for the file only\nthe run ended\n");
        EXPECT_EQ(TemporaryDirectory::readText(LogFile::previousRun(file)), "old run\n");
    }
}

TEST(LogFile, WhenTheFileCannotBeOpenedEveryLineButTheDetailsGoesToTheConsole) {
    const TemporaryDirectory temporary;
    // A folder where the file would be.
    const auto file = temporary.path() / "pelletworks.log";
    std::filesystem::create_directories(file);
    testing::internal::CaptureStderr();
    {
        LogFile log(file);
        EXPECT_FALSE(log.isOpen());
        log.install(LogFile::Terminal::Quiet);
        Log::write("startup: resume: 1");
        Log::detail("a detail for the file only");
        Log::notice("the run ended");
    }
    // Even in Quiet mode the written line appears, since it would otherwise be lost; the detail is
    // dropped.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "startup: resume: 1\nthe run ended\n");
}
