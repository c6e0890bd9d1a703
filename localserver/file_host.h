/// The remote file host: the remote configuration, the table file and a few pictures.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "localserver/request.h"

namespace dl::server {

class World;

constexpr const char* kFilesRoot = "/files";

class FileHost {
 public:
  Response Serve(World& world, std::string_view path);
  void SetConf(std::string key, std::string value);

 private:
  void BuildTableFile(World& world);
  std::string ConfText() const;

  std::map<std::string, std::string> conf_ = {{"version", "1.0.0"}, {"forceUpdate", "false"}};
  std::string tableFile_;  ///< As of the last configuration that was served.
  std::string tableVersion_;
};

}  // namespace dl::server
