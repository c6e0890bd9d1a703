/*
 * Gives access to the first element of `ws`: writing creates it in an empty list, while reading
 * throws there.
 */
#include "shell/player/role_data.h"

#include "foundation/argument_exceptions.h"

namespace dl {

int RoleData::WS_0() const {
  if (ws.empty()) throw ArgumentOutOfRangeException("the player record's list 'ws' is empty");
  return ws.front();
}

void RoleData::SetWS_0(int value) {
  if (ws.empty()) ws.emplace_back();
  ws.front() = value;
}

}  // namespace dl
