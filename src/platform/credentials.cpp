#include "platform/credentials.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/key_value_text.h"

namespace dl::Credentials {
namespace {

constexpr std::string_view kFileName = "credentials";
constexpr std::string_view kChecksumKey = "checksum";

/// Present when the secrets are in the keyring. Its value is a random prefix for their entries,
/// which keeps data folders apart and still holds when one is moved. The file then lists each
/// name with an empty value, so that a lost entry is not taken for one that never was.
constexpr std::string_view kKeyringKey = "keyring";

std::unique_ptr<Keyring> offeredKeyring;

std::string SecretKey(std::string_view name) {
  return fmt::format("secret.{}", name);
}

std::string Checksum(const KeyValues& file) {
  return Crypto::Hex(Crypto::Sha256(WriteEncodedKeyValues(file)));
}

/// None until the first secret is stored.
std::optional<KeyValues> LoadFile() {
  const std::string path = DataFolder::Path(kFileName);
  const std::optional<std::string> text = Files::Read(path);
  if (!text) return std::nullopt;
  KeyValues file = ParseEncodedKeyValues(*text).values;
  const auto checksum = file.extract(std::string(kChecksumKey));
  if (!checksum || checksum.mapped() != Checksum(file)) {
    throw CredentialException(fmt::format(
        "The account file {} is damaged. Restore it, or delete it to start as a new guest.", path));
  }
  return file;
}

void SaveFile(KeyValues file) {
  file.emplace(kChecksumKey, Checksum(file));
  Files::Write(DataFolder::Path(kFileName), WriteEncodedKeyValues(file), FileAccess::OwnerOnly);
}

[[noreturn]] void FailInKeyring(std::string_view reason) {
  throw CredentialException(fmt::format(
      "Your account is kept in the desktop's keyring, but {}. Unlock the keyring and try again, "
      "or delete {} to start as a new guest.",
      reason, DataFolder::Path(kFileName)));
}

/// Runs `operation` on the keyring and the entry that holds `name`.
auto InKeyring(const KeyValues& file, std::string_view name, auto operation) {
  if (!offeredKeyring) FailInKeyring("this program does not use it");
  try {
    return operation(*offeredKeyring, fmt::format("{}/{}", file.find(kKeyringKey)->second, name));
  } catch (const Exception& failure) {
    FailInKeyring(failure.what());
  }
}

void Store(KeyValues file, std::string_view name, std::string_view secret) {
  if (file.contains(kKeyringKey)) {
    InKeyring(file, name, [secret](Keyring& keyring, const std::string& entry) {
      keyring.Write(entry, std::string(secret));
    });
    secret = {};
  }
  file[SecretKey(name)] = secret;
  SaveFile(std::move(file));
}

void StoreFirst(std::string_view name, std::string_view secret) {
  if (offeredKeyring) {
    try {
      return Store({{std::string(kKeyringKey), Crypto::NewGuid()}}, name, secret);
    } catch (const CredentialException&) {
      Log::Info("[Credentials] no keyring answers; using an owner-only file");
    }
  }
  Store({}, name, secret);
}

void Erase(KeyValues file, std::string_view name) {
  if (file.erase(SecretKey(name)) == 0) return;
  // The file goes first: an entry that it does not list is harmless, the reverse is not.
  SaveFile(file);
  if (file.contains(kKeyringKey)) {
    InKeyring(file, name, [](Keyring& keyring, const std::string& entry) { keyring.Erase(entry); });
  }
}

}  // namespace

void UseKeyring(std::unique_ptr<Keyring> keyring) {
  offeredKeyring = std::move(keyring);
}

std::string Get(std::string_view name) {
  const KeyValues file = LoadFile().value_or(KeyValues());
  const auto stored = file.find(SecretKey(name));
  if (stored == file.end()) return {};
  if (!file.contains(kKeyringKey)) return stored->second;
  const std::optional<std::string> secret = InKeyring(
      file, name, [](Keyring& keyring, const std::string& entry) { return keyring.Read(entry); });
  if (!secret) FailInKeyring("it is locked or has lost the entry");
  return *secret;
}

void Set(std::string_view name, std::string_view secret) {
  const std::optional<KeyValues> file = LoadFile();
  if (secret.empty()) {
    Erase(file.value_or(KeyValues()), name);
  } else if (file) {
    Store(*file, name, secret);
  } else {
    StoreFirst(name, secret);
  }
}

}  // namespace dl::Credentials
