/// The fuzz targets. Each hands any bytes to one reader of outside data, which may refuse them with
/// an `Exception` and in no other way, and then checks what the reader made of them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/exception.h"

namespace dl::fuzz {

void JsonText(std::string_view input);
void ChangeRecords(std::string_view input);
void TableFile(std::string_view input);
void LanguageFile(std::string_view input);
void PersistenceFile(std::string_view input);
void SocketFrame(std::string_view input);

struct Target {
  const char* name;  ///< Also that of its folder in corpus/.
  void (*run)(std::string_view input);
};

inline constexpr Target kTargets[] = {
    {"json", JsonText},         {"changes", ChangeRecords},       {"tables", TableFile},
    {"language", LanguageFile}, {"persistence", PersistenceFile}, {"socket", SocketFrame},
};

/// Its failure is no `Exception`, so nothing takes it for a refusal.
inline void Require(bool holds, const char* property) {
  if (!holds) throw std::logic_error(property);
}

/// What `read` gives, or none when it refuses.
template <class Read>
auto Attempt(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace dl::fuzz
