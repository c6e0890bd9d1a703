/// The player's progress in each activity, such as the carnival.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "foundation/collections/ordered_map.h"

namespace dl {

struct ActCache;

struct ActRecord {
  std::string id;  ///< Of the activity.
  OrderedMap<std::string, int> val;
};
BOOST_DESCRIBE_STRUCT(ActRecord, (), (id, val))

class ActRecordManger {
 public:
  /// By activity id.
  using Records = OrderedMap<std::string, ActRecord>;

  void Init(Records records) { recordsDic_ = std::move(records); }

  /// Null when there is none. The pointer lasts until the next change.
  const ActRecord* getRecord(std::string_view id) const;
  bool hasRecord(std::string_view id) const { return recordsDic_.contains(id); }

  /// Applies a change record of the kind "active". Only "add" and "insert" do anything.
  void Update(const ActCache& meta);

 private:
  Records recordsDic_;
};

}  // namespace dl
