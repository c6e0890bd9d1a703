/// The platform's configurations, sorted into announcements, activities and mails for the player.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/stuff_object.h"
#include "shell/activity/act_data.h"
#include "shell/activity/mail_data.h"

namespace dl {

struct ActiveRow;

class ActManager : public StuffObject<ActManager> {
 public:
  void initActData(ActList configurations);
  /// Rebuilds the three lists for the loaded player.
  void resetAct();

  // Questions about the activities, in act_manager_queries.cpp.

  /// Null when there is no such activity.
  const ActData* getActData(std::string_view id) const;
  bool actCanOpen(std::string_view id) const { return getActData(id) != nullptr; }
  /// Rounded up; 0 for an unknown activity.
  int actRemainDay(std::string_view id) const;

  /// The player's progress towards the condition.
  static int actProc(const ActData& actData, const ActItem& actItem);
  static bool actCanReward(const ActData& actData, const ActItem& actItem);
  /// Whether the progress of that source and field is at least `dc`.
  static bool actDcReach(const ActData& actData, int dt, std::string_view dk, int dc);
  /// Whether the activity is running and one of its conditions is met.
  static bool actHasReward(const ActData* actData);
  /// Whether the activity is unknown, is not running, or has no conditions.
  static bool actFinished(const ActData* actData);
  bool actFinished1(std::string_view id) const { return actFinished(getActData(id)); }
  bool actCanReward1(std::string_view id) const { return actHasReward(getActData(id)); }
  bool hasActCanReward() const;

  /// The open activities of the table "active".
  static std::vector<ActData> initActStaticData();
  static ActData JDad2ad(const ActiveRow& row);

  /// The client keeps no account of claimed rewards, and a table's activity has no conditions.
  static bool actRewarded(std::string_view /*id*/, int /*ik*/) { return false; }
  static bool staticActFinished(std::string_view /*id*/) { return false; }
  static bool staticActCanReward(std::string_view /*id*/) { return false; }

  ActList allServerConfigs = NewActList();
  ActList announceLst = NewActList();
  std::vector<ActData> actLst;
  std::vector<MailData> actMailLst;

 private:
  /// Turns days since the role's creation into timestamps, where the activity counts that way.
  static void MakeTimesAbsolute(ActData& act);

  bool timesAreAbsolute_ = false;
};

}  // namespace dl
