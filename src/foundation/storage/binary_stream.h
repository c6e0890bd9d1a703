/// Bytes, ints and texts in a row. An int is four bytes, lowest first. A text is its length in
/// groups of seven bits, lowest first and with the top bit set on all but the last, then its UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dl {

class BinaryWriter {
 public:
  void WriteByte(std::uint8_t byte) { bytes_ += static_cast<char>(byte); }
  void WriteInt(std::int32_t number);
  void WriteString(std::string_view text);

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

/// Throws when the bytes end early or a text is damaged.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}

  std::uint8_t ReadByte() { return static_cast<std::uint8_t>(Take(1).front()); }
  std::int32_t ReadInt();
  std::string ReadString();

 private:
  std::string_view Take(std::size_t count);

  std::string_view rest_;
};

}  // namespace dl
