/// libFuzzer's way into the targets. tools/fuzz names the target and a scratch folder.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/clock.h"
#include "fuzz/targets.h"
#include "platform/data_folder.h"

namespace dl::fuzz {
namespace {

const Target& SetUp() {
  const char* const name = std::getenv("FUZZ_TARGET");
  const char* const folder = std::getenv("FUZZ_DATA_FOLDER");
  for (const Target& target : kTargets) {
    // If either variable is unset, no target matches and the program ends below.
    if (!name || !folder || name != std::string_view(target.name)) continue;
    // A clock that stands still unless moved keeps a run repeatable.
    Clock::UseManual(0);
    DataFolder::Set(folder);
    return target;
  }
  std::fputs("There is no such target. Start this program through tools/fuzz.\n", stderr);
  std::_Exit(2);
}

}  // namespace
}  // namespace dl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Being static, this is set up with the first input and kept for all later ones.
  static const dl::fuzz::Target& target = dl::fuzz::SetUp();
  target.run({reinterpret_cast<const char*>(data), size});
  return 0;
}
