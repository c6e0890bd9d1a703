/// Records of the platform's that no page shows yet.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace dl {

struct AnnounceData {
  std::string _id;
  int cid = 0;
  std::string sdk;
  std::vector<int> sid;
  int sort = 0;
  std::string name;
  int TType = 0;
  int status = 0;
  std::string hot;
  std::string img;
  std::string content;
};
BOOST_DESCRIBE_STRUCT(AnnounceData, (),
                      (_id, cid, sdk, sid, sort, name, TType, status, hot, img, content))

struct WorldCruise {};
BOOST_DESCRIBE_STRUCT(WorldCruise, (), ())

}  // namespace dl
