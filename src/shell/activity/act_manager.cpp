/*
 * Holds the platform's configurations and splits them by `cid` into the lists that the rest of the
 * client reads. `initActData` merely stores a list; `resetAct` does the work, and needs the
 * player's role to be loaded by then. It converts relative times inside the stored entries
 * themselves, so a flag shared by both methods limits that to once per list.
 */
#include "shell/activity/act_manager.h"

#include <utility>

#include "net/clock/server_time.h"
#include "shell/login/login_info.h"
#include "shell/player/game_info.h"

namespace dl {
namespace {

MailData AsMail(const ActData& act) {
  return {._id = act._id,
          .title = act.name,
          .content = act.content,
          .time = act.time,
          .attr = act.item,
          .status = act.status,
          .actMail = true,
          .stime = act.STime,
          .etime = act.ETime};
}

}  // namespace

void ActManager::initActData(ActList configurations) {
  allServerConfigs = std::move(configurations);
  timesAreAbsolute_ = false;
}

void ActManager::resetAct() {
  // Entering the lobby may be tried again with the same list.
  if (!std::exchange(timesAreAbsolute_, true)) {
    // Day counts are overwritten with milliseconds, so a second pass over the same list would
    // multiply timestamps as if they were days.
    for (ActData& act : *allServerConfigs) MakeTimesAbsolute(act);
  }

  announceLst->clear();
  actLst.clear();
  actMailLst.clear();
  for (const ActData& act : *allServerConfigs) {
    if (act.cid == ActData::kAnnouncement) announceLst->push_back(act);
    if (act.cid == ActData::kActivity) actLst.push_back(act);
    if (act.cid == ActData::kMail) actMailLst.push_back(AsMail(act));
  }
  LoginInfo::Stuff().announcesLst = announceLst;
}

void ActManager::MakeTimesAbsolute(ActData& act) {
  if (act.TType != ActData::kDaysSinceCreation) return;
  const DateTime firstDay = ServerTime::FromMillSecond(GameInfo::Stuff().Role().time).Date();
  const auto midnight = static_cast<double>(ServerTime::ConvertToTimestamp(firstDay));
  // An `STime` of 3 becomes the start of the creation day plus 259,200,000 ms, so day 0 is the
  // creation day itself.
  act.STime = midnight + act.STime * TimeSpan::kMillisPerDay;
  act.ETime = midnight + act.ETime * TimeSpan::kMillisPerDay;
}

}  // namespace dl
