/*
 * One queue outlives the calls; Take moves a log out before popping, since popping destroys its
 * slot.
 */
#include "data/change_log_bank.h"

#include <queue>

namespace dl::XChangeLogBank {
namespace {

std::queue<DataTreeChangeLog> queue;

}  // namespace

DataTreeChangeLog Take() {
  if (queue.empty()) return {};
  DataTreeChangeLog log = std::move(queue.front());
  queue.pop();
  return log;
}

void GiveBack(DataTreeChangeLog log) {
  queue.push(std::move(log));
}

}  // namespace dl::XChangeLogBank
