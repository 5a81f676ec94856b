/*
 * Tests the opener that checks an address and then either records it or passes it to xdg-open. The
 * record-only switch and the list of opened addresses are static, so the fixture clears the list
 * and turns recording back on after each test. The last two tests switch recording off and replace
 * PATH, which decides what program is found as xdg-open.
 */
#include "engine/platform/url_opener.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/temp_folder.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { UrlOpener::ClearOpened(); }
  void TearDown() override {
    UrlOpener::SetRecordOnly(true);
    UrlOpener::ClearOpened();
  }
};

TEST_F(UrlOpenerTest, OnlyWebAndMailAddressesPass) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.test/page", true},
      {"http://example.test", true},
      {"HTTPS://EXAMPLE.TEST", true},
      {"mailto:help@example.test?subject=Lumora%20Cs%20Report", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.test", false},
      {"-e https://example.test", false},
      {"https://", false},
      {"https://example.test/\nsecond line", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST_F(UrlOpenerTest, RecordsWithoutStartingAnythingByDefault) {
  ASSERT_TRUE(UrlOpener::IsRecordOnly());
  EXPECT_TRUE(UrlOpener::Open("https://example.test/a"));
  EXPECT_TRUE(UrlOpener::Open("mailto:help@example.test"));
  LogCapture log;
  EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("UrlOpener: refused \"file:///etc/passwd\""));
  // The refused address must not be in the list; the accepted ones stand in the order of the
  // calls.
  EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{"https://example.test/a", "mailto:help@example.test"}));
}

TEST_F(UrlOpenerTest, RefusalLogLineCannotBeSplit) {
  LogCapture log;
  // Written out raw, the line break would make the rest of the address look like a log line of its
  // own.
  UrlOpener::Open("ftp://x\n[info] forged");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos);
}

// A stand-in xdg-open first on PATH writes the number of its arguments and each argument on a
// line of a named pipe; reading the pipe waits exactly until it has run.
TEST_F(UrlOpenerTest, AddressReachesTheHandlerAsOneArgument) {
  testing::TempFolder folder;
  const auto pipe = folder.Path() / "argv";
  // Opening a named pipe blocks until the other end is opened too, so the script waits for the
  // test and the test for the script, without any sleep.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto script = folder.Path() / "xdg-open";
  folder.Write("xdg-open", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                               pipe.string() + "'\n");
  // The script needs the execute permission to be started as a program.
  ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
  const char* oldPath = ::getenv("PATH");
  // Copied at once, since changing PATH may invalidate the pointer from getenv.
  const std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);

  // Full of characters that a shell would act on: separators, substitutions, quotes, a pipe, a
  // redirection and a wildcard. They must arrive unchanged.
  const std::string url = "https://x.test/?a=1;rm -rf ~&b=`id`$(id) 'q' \"d\" | > out *";
  UrlOpener::SetRecordOnly(false);
  const bool started = UrlOpener::Open(url);
  ::setenv("PATH", savedPath.c_str(), 1);
  // Checked after PATH is restored, because ASSERT_TRUE leaves the test at once, and before the
  // pipe is opened, because that would wait for ever if no script had been started.
  ASSERT_TRUE(started);

  const int fd = ::open(pipe.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string received;
  char buffer[512];
  // A read may return only part of the text; the loop ends when the script closes its end and read
  // returns 0.
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, got);
  ::close(fd);
  // The leading 1 is the script's argument count: split at its spaces, the address would give a
  // higher number.
  EXPECT_EQ(received, "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out"));
}

TEST_F(UrlOpenerTest, MissingHandlerIsReportedAsFailure) {
  // An empty folder as the whole PATH leaves no xdg-open to be found.
  testing::TempFolder empty;
  const char* oldPath = ::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  ::setenv("PATH", empty.Path().c_str(), 1);
  UrlOpener::SetRecordOnly(false);
  LogCapture log;
  const bool started = UrlOpener::Open("https://example.test");
  ::setenv("PATH", savedPath.c_str(), 1);
  // The failed start has to be known before Open returns, not only logged.
  EXPECT_FALSE(started);
  EXPECT_TRUE(log.Contains("UrlOpener: cannot start xdg-open"));
}

}  // namespace
}  // namespace engine
