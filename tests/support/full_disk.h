/// While one exists, no file can grow beyond a few bytes. Unlike a read-only folder, this also
/// stops a test that runs as root.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace dl::test {

class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full{.rlim_cur = 4, .rlim_max = before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }

  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

}  // namespace dl::test
