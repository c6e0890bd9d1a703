/// Builds compact JSON text: no white space anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dl {

/// A call that would break the structure, such as a member without a name, fails with
/// `JsonException` unless the checks are switched off.
class JsonWriter {
 public:
  void WriteObjectStart() { Open('{', '}'); }
  void WriteObjectEnd() { Close('}'); }
  void WriteArrayStart() { Open('[', ']'); }
  void WriteArrayEnd() { Close(']'); }
  void WritePropertyName(std::string_view name);

  void WriteString(std::string_view text);
  void WriteInteger(std::int64_t value);
  void WriteUnsigned(std::uint64_t value);
  /// At most 15 significant digits, and always readable as a fraction: 3 is written "3.0".
  /// JSON has no infinity and no NaN, so those fail.
  void WriteDouble(double value);
  void WriteBoolean(bool value);
  void WriteNull();

  void SetChecksStructure(bool checks) { checksStructure_ = checks; }
  const std::string& Text() const { return text_; }
  void Reset();

 private:
  void Open(char opener, char closer);
  void Close(char closer);
  void BeginValue();
  void Separate();
  void AppendQuoted(std::string_view text);
  void Check(bool sound, const char* fault) const;

  bool InObject() const { return closers_.ends_with('}'); }
  bool AfterName() const { return text_.ends_with(':'); }

  std::string text_;
  std::string closers_;  ///< The bracket that ends each open container.
  bool checksStructure_ = true;
};

}  // namespace dl
