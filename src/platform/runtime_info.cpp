#include "platform/runtime_info.h"

namespace dl::RuntimeInfo {
namespace {

RuntimePlatform currentPlatform = RuntimePlatform::Desktop;
bool developmentEditor = false;

}  // namespace

RuntimePlatform Platform() {
  return currentPlatform;
}

void SetPlatform(RuntimePlatform platform) {
  currentPlatform = platform;
}

std::string PlatformName() {
  if (currentPlatform == RuntimePlatform::Android) return "android";
  if (currentPlatform == RuntimePlatform::iOS) return "ios";
  return "editor";
}

bool IsDevelopmentEditor() {
  return developmentEditor;
}

void SetDevelopmentEditor(bool on) {
  developmentEditor = on;
}

}  // namespace dl::RuntimeInfo
