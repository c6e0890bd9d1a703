#include "platform/device.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/crypto.h"
#include "platform/files.h"

namespace dl::Device {
namespace {

/// Empty when the system lacks the file or keeps it from us.
std::string FirstLine(const std::string& path) {
  try {
    const std::string text = Files::Read(path).value_or("");
    return text.substr(0, text.find('\n'));
  } catch (const IOException&) {
    return {};
  }
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

/// 16 bytes that depend on the machine and the purpose, and from which neither can be told.
std::string MachineBytes(std::string_view purpose) {
  std::string machine = FirstLine("/etc/machine-id");
  if (machine.empty()) machine = SystemNames().nodename;
  return Crypto::Sha256(fmt::format("dicelane/{}/{}", purpose, machine)).substr(0, 16);
}

std::string FindModel() {
  const std::string maker = FirstLine("/sys/class/dmi/id/sys_vendor");
  const std::string product = FirstLine("/sys/class/dmi/id/product_name");
  if (!maker.empty() && !product.empty()) return maker + ' ' + product;
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.machine);
}

}  // namespace

const std::string& UniqueIdentifier() {
  static const std::string id = Crypto::Hex(MachineBytes("device"));
  return id;
}

const std::string& Model() {
  static const std::string model = FindModel();
  return model;
}

void RequestAdvertisingIdentifier(const std::function<void(const AdvertisingIdentifier&)>& answer) {
  answer({.id = Crypto::GuidText(MachineBytes("advertising"))});
}

}  // namespace dl::Device
