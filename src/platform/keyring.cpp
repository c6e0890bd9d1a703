#include "platform/keyring.h"

#include <libsecret/secret.h>

#include "engine/exception.h"

namespace dl {
namespace {

constexpr const char* kEntryAttribute = "entry";

const SecretSchema kSchema = {
    "dicelane.Credential", SECRET_SCHEMA_NONE, {{kEntryAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string reason = error->message;
  g_error_free(error);
  throw Exception("the keyring does not answer: " + reason);
}

class DesktopKeyring : public Keyring {
 public:
  std::optional<std::string> Read(const std::string& entry) override {
    GError* error = nullptr;
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, &error, kEntryAttribute, entry.c_str(),
                                    nullptr),
        secret_password_free);
    ThrowIfSet(error);
    if (!secret) return std::nullopt;
    return secret.get();
  }

  void Write(const std::string& entry, const std::string& secret) override {
    GError* error = nullptr;
    const bool stored = secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT,
                                                   "Dice Lane account", secret.c_str(), nullptr,
                                                   &error, kEntryAttribute, entry.c_str(), nullptr);
    ThrowIfSet(error);
    if (!stored) throw Exception("the keyring stayed locked");
  }

  void Erase(const std::string& entry) override {
    GError* error = nullptr;
    secret_password_clear_sync(&kSchema, nullptr, &error, kEntryAttribute, entry.c_str(), nullptr);
    ThrowIfSet(error);
  }
};

}  // namespace

std::unique_ptr<Keyring> MakeDesktopKeyring() {
  return std::make_unique<DesktopKeyring>();
}

}  // namespace dl
