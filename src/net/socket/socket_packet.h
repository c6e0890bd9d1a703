/// The text frames of Engine.IO, and the Socket.IO packets that its messages carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/json/json_data.h"

namespace dl {

/// The values are the digits on the wire.
enum class EnginePacketType { Open, Close, Ping, Pong, Message, Upgrade, Noop };
enum class SocketPacketType { Connect, Disconnect, Event, Ack, Error, BinaryEvent, BinaryAck };

/// The id of a packet that wants no acknowledgement.
inline constexpr int kNoPacketId = -1;

struct SocketPacket {
  EnginePacketType engineType = EnginePacketType::Noop;
  SocketPacketType socketType = SocketPacketType::Connect;  ///< Of a message only.
  int id = kNoPacketId;
  JsonData json;
};

struct SocketIOEvent {
  /// The data as JSON text; empty when there is none.
  std::string DataText() const { return data.ToJson(); }

  std::string name;
  JsonData data;
};

namespace SocketCodec {

std::string Encode(EnginePacketType type);

/// A message on the namespace "/". The JSON text goes in unchanged.
std::string Encode(SocketPacketType type, int id = kNoPacketId, std::string_view json = {});

/// None for a malformed frame.
std::optional<SocketPacket> Decode(std::string_view frame);

/// None unless the JSON is an array that begins with the event's name.
std::optional<SocketIOEvent> ParseEvent(const JsonData& json);

}  // namespace SocketCodec
}  // namespace dl
