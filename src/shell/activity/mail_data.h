/// A mail of the game server's, or one made from an activity's configuration.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace dl {

struct MailData {
  /// The values of `status`.
  enum Status { kNew = 0, kAttachmentWaiting = 1, kDone = 2 };

  std::string _id;
  std::string title;
  std::string content;
  std::string uid;
  double time = 0;   ///< The mail's date, in milliseconds since 1970-01-01 UTC.
  std::string attr;  ///< The attachment, if there is one.
  std::vector<std::string> from;
  int type = 0;
  int status = kNew;
  bool actMail = false;  ///< Made from an activity, which runs from `stime` to `etime`.
  double stime = 0;
  double etime = 0;
};
BOOST_DESCRIBE_STRUCT(MailData, (),
                      (_id, title, content, uid, time, attr, from, type, status, actMail, stime,
                       etime))

/// The reply to a delete.
struct MailDelData {
  int n = 0;
  int nModified = 0;
  int ok = 0;  ///< 1 when it was done.
};
BOOST_DESCRIBE_STRUCT(MailDelData, (), (n, nModified, ok))

}  // namespace dl
