#include "net/socket/socket_packet.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "engine/exception.h"
#include "engine/strings.h"

namespace dl::SocketCodec {
namespace {

/// Each `Take` reads one field off the front of `rest`, and is false when that is malformed.
template <class Type>
bool TakeType(std::string_view& rest, Type& type, Type last) {
  if (rest.empty() || rest[0] < '0' || rest[0] - '0' > static_cast<int>(last)) return false;
  type = static_cast<Type>(rest[0] - '0');
  rest.remove_prefix(1);
  return true;
}

bool TakeId(std::string_view& rest, int& id) {
  const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
  if (digits.empty()) return true;
  const std::optional<int> number = TryParseNumber<int>(digits);
  id = number.value_or(kNoPacketId);
  rest.remove_prefix(digits.size());
  return number.has_value();
}

bool TakeJson(std::string_view rest, JsonData& json) {
  try {
    if (!rest.empty()) json = JsonMapper::ToObject(rest);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

void SkipNamespace(std::string_view& rest) {
  if (!rest.starts_with('/')) return;
  rest.remove_prefix(std::min(rest.find(','), rest.size() - 1) + 1);
}

}  // namespace

std::string Encode(EnginePacketType type) {
  return std::to_string(static_cast<int>(type));
}

std::string Encode(SocketPacketType type, int id, std::string_view json) {
  return fmt::format("{}{}{}{}", Encode(EnginePacketType::Message), static_cast<int>(type),
                     id < 0 ? "" : std::to_string(id), json);
}

std::optional<SocketPacket> Decode(std::string_view frame) {
  SocketPacket packet;
  if (!TakeType(frame, packet.engineType, EnginePacketType::Noop)) return std::nullopt;
  if (packet.engineType == EnginePacketType::Message) {
    if (!TakeType(frame, packet.socketType, SocketPacketType::BinaryAck)) return std::nullopt;
    SkipNamespace(frame);
    if (!TakeId(frame, packet.id) || !TakeJson(frame, packet.json)) return std::nullopt;
  } else if (packet.engineType == EnginePacketType::Open) {
    if (!TakeJson(frame, packet.json) || !packet.json.IsObject()) return std::nullopt;
  }
  return packet;
}

std::optional<SocketIOEvent> ParseEvent(const JsonData& json) {
  if (!json.IsArray() || json.Count() == 0 || !json[0].IsString()) return std::nullopt;
  return SocketIOEvent{json[0].GetString(), json.Count() > 1 ? json[1] : JsonData()};
}

}  // namespace dl::SocketCodec
