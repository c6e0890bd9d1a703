/// The configurations of activities, announcements and activity mails, as the platform sends them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/collections/ordered_map.h"

namespace dl {

/// One condition for a reward.
struct ActItem {
  /// The values of `dt`.
  enum Source { kPlayerRecord = 1, kToday = 10, kAllDays = 100 };
  /// The values of `dc`.
  enum Comparison { kAtLeast = 0, kAtMost = 1, kExactly = 2 };

  /// Compares everything but `dv`.
  struct EqualityComparer {
    static bool Equals(const ActItem& x, const ActItem& y);
    static int GetHashCode(const ActItem&) { return 0; }
  };

  int ik = 0;
  int dt = 0;      ///< Where the progress is read.
  std::string dk;  ///< The `int` field that holds it.
  int dv = 0;
  int dc = 0;   ///< How it is compared with the target.
  int val = 0;  ///< The target.
  int max = 0;
  std::string sub;
  std::string add;
};
BOOST_DESCRIBE_STRUCT(ActItem, (), (ik, dt, dk, dv, dc, val, max, sub, add))

struct ActData {
  /// The values of `cid`.
  enum Category { kAnnouncement = 1, kActivity = 8, kMail = 9 };
  /// The values of `TType`.
  enum TimeType { kWindowIfSet = 0, kDaysSinceCreation = 2 };

  std::string _id;
  int cid = 0;
  std::vector<int> sid;
  int sort = 0;
  std::string name;
  std::string desc;
  int status = 0;
  int AType = 0;
  int TType = 0;
  int NDays = 0;
  /// Milliseconds since 1970-01-01 UTC; for `kDaysSinceCreation`, days until the lobby is entered.
  double STime = 0;
  double ETime = 0;
  OrderedMap<std::string, ActItem> items;
  std::string skin;
  std::string icon;
  std::string tips;
  int Offset = 0;
  std::string hot;
  std::string sdk;
  bool StaticAct = false;  ///< Built from the table "active".
  std::string img;
  std::string content;
  std::string item;  ///< A mail's attachment.
  double time = 0;   ///< A mail's date.
};
BOOST_DESCRIBE_STRUCT(ActData, (),
                      (_id, cid, sid, sort, name, desc, status, AType, TType, NDays, STime, ETime,
                       items, skin, icon, tips, Offset, hot, sdk, StaticAct, img, content, item,
                       time))

/// A list that `LoginInfo` and `ActManager` hold together. It is never null.
using ActList = std::shared_ptr<std::vector<ActData>>;

inline ActList NewActList(std::vector<ActData> entries = {}) {
  return std::make_shared<std::vector<ActData>>(std::move(entries));
}

}  // namespace dl
