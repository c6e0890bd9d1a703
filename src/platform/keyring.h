/// A store of secrets that the operating system protects.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace dl {

/// Every operation throws when the store cannot be reached.
class Keyring {
 public:
  virtual ~Keyring() = default;

  /// None when the entry is missing, or when the user declined to unlock it.
  virtual std::optional<std::string> Read(const std::string& entry) = 0;
  virtual void Write(const std::string& entry, const std::string& secret) = 0;
  virtual void Erase(const std::string& entry) = 0;
};

/// The keyring of the user's desktop. Nothing is contacted until the first operation.
std::unique_ptr<Keyring> MakeDesktopKeyring();

}  // namespace dl
