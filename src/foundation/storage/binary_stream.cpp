/*
 * Appends values to a string and reads them back from a view, with every read going through the
 * length check in `Take`. No types are stored, so the reads must follow the order of the writes,
 * and the viewed bytes must outlive the reader.
 */
#include "foundation/storage/binary_stream.h"

#include "engine/exception.h"

namespace dl {
namespace {

constexpr int kIntBits = 32;
constexpr int kGroupBits = 7;
constexpr std::uint8_t kGroupMask = 0x7F;
constexpr std::uint8_t kMoreFollows = 0x80;

}  // namespace

void BinaryWriter::WriteInt(std::int32_t number) {
  for (int shift = 0; shift < kIntBits; shift += 8)
    WriteByte(static_cast<std::uint8_t>(number >> shift));
}

void BinaryWriter::WriteString(std::string_view text) {
  std::size_t length = text.size();
  // A length of 300 leaves 44 in its low seven bits, written as 0xAC with the top bit set, and
  // then 2, written as 0x02.
  for (; length > kGroupMask; length >>= kGroupBits)
    WriteByte((length & kGroupMask) | kMoreFollows);
  WriteByte(static_cast<std::uint8_t>(length));
  bytes_ += text;
}

std::int32_t BinaryReader::ReadInt() {
  std::uint32_t bits = 0;
  for (int shift = 0; shift < kIntBits; shift += 8) bits |= std::uint32_t{ReadByte()} << shift;
  return static_cast<std::int32_t>(bits);
}

std::string BinaryReader::ReadString() {
  std::size_t length = 0;
  // The shifts run 0, 7, 14, 21, 28, so a fifth byte that still announces another is an error.
  for (int shift = 0; shift < kIntBits; shift += kGroupBits) {
    const std::uint8_t byte = ReadByte();
    length |= static_cast<std::size_t>(byte & kGroupMask) << shift;
    if ((byte & kMoreFollows) == 0) return std::string(Take(length));
  }
  throw Exception("the length of a text is damaged");
}

std::string_view BinaryReader::Take(std::size_t count) {
  if (count > rest_.size()) throw Exception("the data ends early");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

}  // namespace dl
