/// The envelope in which every reply of the platform server and the game server comes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/json/json_data.h"

namespace dl {

/// One change that the server made to the player's data.
struct ActCache {
  std::string t;    ///< The operation: "add", "sub", "set" or "insert".
  std::string k;    ///< A dotted path into the target, or "*" for a whole item.
  JsonData v;       ///< The operand, for the player record and the day record.
  JsonData r;       ///< The result, for items and activity records; or the inserted object.
  int b = 0;        ///< Key of the row in "iTypes" that names the kind of data.
  std::string id;   ///< Of the item or the activity.
  std::string _id;  ///< Of the item instance.
};
BOOST_DESCRIBE_STRUCT(ActCache, (), (t, k, v, r, b, id, _id))

struct NetBaseMsg {
  /// The server must say so: a reply that lacks `err` is neither a success nor a refusal.
  bool IsSuccess() const { return err && err->empty(); }
  bool HasErrorCode() const { return err && !err->empty(); }

  std::optional<std::string> err;  ///< An error code is also the key of its localized text.
  std::int64_t time = 0;           ///< The server's, in milliseconds since 1970-01-01 UTC.
  std::vector<ActCache> cache;
};
BOOST_DESCRIBE_STRUCT(NetBaseMsg, (), (err, time, cache))

template <class T>
struct NetMsg : NetBaseMsg {
  T ret{};

  BOOST_DESCRIBE_CLASS(NetMsg, (NetBaseMsg), (ret), (), ())
};

/// What a finished request yields.
struct NetworkResult {
  std::string text;  ///< The body as it came.
  NetMsg<JsonData> msgWithRetTypeIsJsonData;
};

}  // namespace dl
