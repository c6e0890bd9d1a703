/*
 * Keeps the progress values of each activity and applies the server's change records to them. An
 * "add" stores the result that the server sends, and an "insert" replaces the activity's whole
 * record.
 */
#include "shell/player/act_record_manger.h"

#include "data/json/json_util.h"
#include "engine/strings.h"
#include "net/http/net_msg.h"
#include "shell/player/change_operator.h"

namespace dl {
namespace {

/// The server names a value either "key" or "val.key".
std::string ProgressKey(const std::string& path) {
  // "val.3" gives "3". The search starts at index 1, so a dot in first place does not count.
  return path.find('.', 1) == std::string::npos ? path : std::string(Split(path, ".")[1]);
}

}  // namespace

const ActRecord* ActRecordManger::getRecord(std::string_view id) const {
  const auto entry = recordsDic_.find(id);
  return entry == recordsDic_.end() ? nullptr : &entry->second;
}

void ActRecordManger::Update(const ActCache& meta) {
  if (ChangeOperator(meta.t) == DataTreeOperator::Add) {
    const int result = static_cast<int>(meta.r);
    // An existing record keeps its other values. The result is assigned, so nothing is added up
    // here.
    ActRecord& record = recordsDic_.try_emplace(meta.id, ActRecord{.id = meta.id}).first->second;
    record.val.insert_or_assign(ProgressKey(meta.k), result);
  } else if (meta.t == kInsertOperation) {
    recordsDic_.insert_or_assign(meta.id, JsonUtil::JsonDataToObject<ActRecord>(meta.r));
  }
}

}  // namespace dl
