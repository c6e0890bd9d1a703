#include "platform/log_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace dl::LogFile {
namespace {

std::string TimeStamp() {
  const std::int64_t millis = Clock::UnixMillis();
  const std::time_t seconds = millis / 1000;
  std::tm date{};
  char text[32];
  std::strftime(text, sizeof text, "%FT%T", gmtime_r(&seconds, &date));
  return fmt::format("{}.{:03}Z", text, millis % 1000);
}

char Letter(LogType type) {
  if (type == LogType::Info) return 'I';
  return type == LogType::Warning ? 'W' : 'E';
}

class CappedFile {
 public:
  explicit CappedFile(size_t maxSize) : maxSize_(maxSize) { Reopen(); }

  void Append(std::string_view line) {
    line = line.substr(0, maxSize_);
    if (file_ && size_ + line.size() > maxSize_) {
      if (std::rename(path_.c_str(), DataFolder::Path("log.old.txt").c_str()) != 0) return GiveUp();
      Reopen();
    }
    if (!file_) return;
    size_ += line.size();
    if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size()) GiveUp();
  }

 private:
  void Reopen() {
    file_.reset(std::fopen(path_.c_str(), "ae"));
    if (!file_) return GiveUp();
    // Unbuffered, so that the last lines before a crash are there.
    std::setbuf(file_.get(), nullptr);
    size_ = std::ftell(file_.get());
  }

  void GiveUp() {
    std::fprintf(stderr, "cannot write %s: %s\n", path_.c_str(), std::strerror(errno));
    file_.reset();
  }

  const std::string path_ = DataFolder::Path("log.txt");
  const size_t maxSize_;
  size_t size_ = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
};

}  // namespace

void Open(size_t maxSize) {
  Log::MessageReceived().Add([](const std::string& text, LogType type) {
    if (type >= LogType::Error) std::fprintf(stderr, "%s\n", text.c_str());
  });
  try {
    Files::CreateFolder(DataFolder::Path());
  } catch (const IOException& failure) {
    return Log::Error(failure.what());
  }
  Log::MessageReceived().Add(
      [file = std::make_shared<CappedFile>(maxSize)](const std::string& text, LogType type) {
        file->Append(fmt::format("{} {} {}\n", TimeStamp(), Letter(type), text));
      });
}

}  // namespace dl::LogFile
