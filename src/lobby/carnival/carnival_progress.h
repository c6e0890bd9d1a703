/// The rules of the carnival, the seven days of tasks that begin when a role is created. They are
/// worked out from the logged-in player's records, and fail while none are loaded.
#pragma once

#include <span>
#include <vector>

#include "data/tables/rows.h"
#include "foundation/time/date_time.h"

namespace dl::Carnival {

inline constexpr int kDays = 7;

enum class TaskState { Unfinished, Claimable, Claimed };

/// 1 on the day of the role's creation, one more after each midnight, and at most `kDays`.
/// It is 0 while the server's clock stands before that day.
int CurrentDay();
/// What the countdown runs to. It counts from the moment of creation, not from that midnight.
DateTime EndTime();

/// Those of the day's first `places` places that the table fills, in their order.
std::vector<const CarnivalTaskRow*> TasksOfDay(int day, int places);

/// How far the player has come towards the task's `val`.
int Progress(const CarnivalTaskRow& task);
/// Whether the task or the box with that id has been paid.
bool IsClaimed(int id);
TaskState StateOf(const CarnivalTaskRow& task);

/// Whether a task of that day is finished and unclaimed.
bool HasClaimableTask(int day);
/// The same for any day that has begun: the lobby's red dot.
bool HasClaimableTask();

/// The number of claimed tasks.
int Score();
/// The first box that the player has earned and not claimed, or null.
const CarnivalStepRow* ClaimableBox();
/// How full the bar is, from 0 to 1. It leaps over each of the first three boxes, which stand on
/// it.
float BarFill(int score, std::span<const CarnivalStepRow> boxes);

}  // namespace dl::Carnival
