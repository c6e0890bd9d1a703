#include "ui/admission.h"

#include "engine/immortal.h"
#include "foundation/update_manager.h"

namespace dl::AdmissionManager {
namespace {

/// A transition that throws is over, or the way back would stay shut for good.
template <class Step>
void RunStep(Admission& admission, Step step) {
  try {
    step();
  } catch (...) {
    admission.finished = true;
    ReportFailure(std::current_exception());
  }
}

struct Proxy : IUpdatable {
  void Update() override {
    if (const auto running = current) {
      RunStep(*running, [&] { running->Update(); });
    }
    if (!current || current->finished) Remove();
  }

  std::shared_ptr<Admission> current;
};

}  // namespace

void Play(std::shared_ptr<Admission> admission, Ref<Page> oldPage, Ref<Page> newPage) {
  Immortal<Proxy>().current = admission;
  RunStep(*admission, [&] { admission->Play(oldPage, newPage); });
  UpdateManager::Add(Immortal<Proxy>());
}

bool busing() {
  return Immortal<Proxy>().current != nullptr;
}

void Remove() {
  OnFinished();
  UpdateManager::Remove(Immortal<Proxy>());
}

void OnFinished() {
  Immortal<Proxy>().current.reset();
}

}  // namespace dl::AdmissionManager
