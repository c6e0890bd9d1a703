/*
 * Logs requests and replies, masking known credentials in form values and reply text. `Send` is
 * where secrets are learned: it remembers the value of each field whose name is in `Known()`, and
 * `Masked` then replaces those values wherever they turn up. A value can thus be masked in a reply
 * only after it has gone through `Send`.
 */
#include "net/http/network_log.h"

#include <set>

#include <fmt/core.h>

#include "engine/immortal.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/utf8.h"
#include "net/http/commands.h"
#include "net/http/network_util.h"
#include "platform/runtime_info.h"

namespace dl::NetworkLog {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::size_t kLongestDesktopLine = 16000;
constexpr std::size_t kLongestPhoneLine = 1000;

/// A value must be masked before any value that is a piece of it.
struct LongestFirst {
  // With "abc" replaced first, "abcd" would be logged as "***d". The comparison by text is needed
  // too: by length alone the set would take "abc" and "xyz" for duplicates and drop one.
  bool operator()(const std::string& a, const std::string& b) const {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  }
};

struct Secrets {
  std::set<std::string> names = {"username", "code", "token", "access", "access1", "access2"};
  std::set<std::string, LongestFirst> values;
};

Secrets& Known() {
  return Immortal<Secrets>();
}

/// In the spellings in which a server may quote it: plain, as it was posted, and inside JSON.
void Remember(const std::string& value) {
  if (value.empty()) return;
  Known().values.insert({value, Url::Encode(value), ReplaceAll(value, "/", "\\/")});
}

std::string Masked(std::string_view text) {
  std::string masked(text);
  for (const std::string& value : Known().values) masked = ReplaceAll(masked, value, kMask);
  return masked;
}

}  // namespace

void KeepSecret(const std::string& fieldName) {
  Known().names.insert(fieldName);
}

// The form is a copy, so masking it does not touch what is posted.
void Send(std::string_view url, RequestForm form) {
  for (auto& [name, value] : form) {
    if (value.IsNone() || !Known().names.contains(name)) continue;
    Remember(value.Text());
    value = kMask;
  }
  // A second pass, because a field may quote a secret that the first pass learned from a later
  // field.
  for (auto& [name, value] : form) value = Masked(value.Text());
  Log::Info(fmt::format("[SEND] {}      {}", url, NetworkUtil::DictionaryToString(form)));
}

void Reply(int commandId, std::string_view url, double seconds, std::string_view body) {
  // Masked before it is cut, so a secret that straddles the cut cannot show in halves. Lengths
  // count UTF-16 units.
  const std::u16string text = Utf8::ToUtf16(Quotable(commandId, body));
  const auto write = [&](std::string_view prefix, std::size_t from, std::size_t count) {
    Log::Info(fmt::format("{}{} {:.1f}s :{}", prefix, url, seconds,
                          Utf8::FromUtf16(std::u16string_view(text).substr(from, count))));
  };
  switch (RuntimeInfo::Platform()) {
    case RuntimePlatform::Desktop:
      write("[BACK] ", 0, kLongestDesktopLine);
      // `substr` trims the count to what is left: 20000 units give lines of 16000 and 4000.
      if (text.size() > kLongestDesktopLine) write("+  ", kLongestDesktopLine, text.size());
      break;
    case RuntimePlatform::Android:
    case RuntimePlatform::iOS:
      write(text.size() > kLongestPhoneLine ? "[BACK]:  " : "[BACK] ", 0, kLongestPhoneLine);
      break;
    case RuntimePlatform::Other:
      break;
  }
}

std::string Quotable(int commandId, std::string_view text) {
  if (commandId == LoginHttp::Login || commandId == GameHttp::PlayerLogin) return {};
  return Masked(text);
}

}  // namespace dl::NetworkLog
