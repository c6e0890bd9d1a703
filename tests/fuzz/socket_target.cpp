#include "fuzz/targets.h"
#include "net/socket/socket_packet.h"

namespace dl::fuzz {

void SocketFrame(std::string_view input) {
  // Here not even an `Exception` is allowed: a malformed frame gives none.
  const std::optional<SocketPacket> packet = SocketCodec::Decode(input);
  if (!packet || packet->engineType != EnginePacketType::Message) return;
  if (const auto event = SocketCodec::ParseEvent(packet->json)) event->DataText();

  // The blank keeps a bare number from running on from the id.
  const std::string json = packet->json.ToJson();
  const std::optional<SocketPacket> echo =
      SocketCodec::Decode(SocketCodec::Encode(packet->socketType, packet->id, " " + json));
  Require(echo && echo->socketType == packet->socketType && echo->id == packet->id &&
              echo->json.ToJson() == json,
          "a message reads back the same");
}

}  // namespace dl::fuzz
