/// An optional configuration record that ships with a build, in the resource "Conf/conf".
#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "foundation/single.h"

namespace dl {

struct Conf {
  int version = 0;
  std::string region;
};
BOOST_DESCRIBE_STRUCT(Conf, (), (version, region))

class GameVersionInfo : public Single<GameVersionInfo> {
 public:
  /// Read on first use. A build without the resource has the empty record.
  const Conf& ConfData();

 private:
  std::optional<Conf> confData_;
};

}  // namespace dl
