/*
 * Judges names by length, then characters, then key words, where the first failure decides the
 * answer, and builds a guest name from a device identifier.
 */
#include "lobby/profile/role_name.h"

#include <algorithm>

#include "data/key_word_filter.h"
#include "engine/utf8.h"

namespace dl::RoleName {
namespace {

constexpr std::size_t kShortest = 2;
constexpr std::size_t kLongest = 16;
constexpr std::u16string_view kRefusedCharacters =
    u"`~!@#$^&*()=|{}':;,[].<>/?！￥…（）—【】‘；：”“。，、？";
constexpr std::size_t kProposedDigits = 6;

}  // namespace

std::string_view Refusal(std::string_view name) {
  // Length counts UTF-16 units, so a single emoji outside the basic plane counts as 2 and is long
  // enough.
  const std::u16string units = Utf8::ToUtf16(name);
  if (units.size() < kShortest || units.size() > kLongest) return kWrongLength;
  if (units.find_first_of(kRefusedCharacters) != std::u16string::npos) return kNotAllowed;
  if (KeyWordFilter::Instance().Find(name)) return kNotAllowed;
  return {};
}

std::string Proposed(std::string_view deviceId) {
  if (!deviceId.empty()) deviceId.remove_suffix(1);
  // "ABCDEFGHIJ" loses its J and gives "GUESTDEFGHI"; the minimum keeps a short identifier whole.
  deviceId.remove_prefix(deviceId.size() - std::min(deviceId.size(), kProposedDigits));
  return "GUEST" + std::string(deviceId);
}

}  // namespace dl::RoleName
