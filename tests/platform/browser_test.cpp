/*
 * Makes a script named `xdg-open` the only program on the search path, and checks which addresses
 * reach it and that shell characters arrive untouched.
 */
#include "platform/browser.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/log_watch.h"

namespace dl {
namespace {

TEST(Browser, OnlyWebAddressesAreOpenedAndNoShellReadsThem) {
  // Reading the pipe waits for the stand-in to run.
  const std::string pipe = DataFolder::Path("opened");
  const std::string opener = DataFolder::Path("xdg-open");
  // Each argument is followed by a bar, so an address split into several arguments would show more
  // than one.
  Files::Write(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + pipe + "'\n");
  ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  setenv("PATH", DataFolder::Path().c_str(), 1);

  for (const char* url : {"", "--help", "file:///etc/passwd", "http://"}) Browser::OpenUrl(url);
  EXPECT_EQ(test::TakeComplaints("not a web address"), 4);

  Browser::OpenUrl("HTTPS://example.com/?a=$(id); b");
  EXPECT_EQ(Files::Read(pipe), "HTTPS://example.com/?a=$(id); b|");
}

}  // namespace
}  // namespace dl
