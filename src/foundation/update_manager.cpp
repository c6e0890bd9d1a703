#include "foundation/update_manager.h"

#include <algorithm>
#include <vector>

#include "engine/immortal.h"

namespace dl {
namespace {

struct Updatables {
  std::vector<IUpdatable*> list;  ///< Null where an object was destroyed since the last pass.
  std::vector<IUpdatable*> newAdd;
  std::vector<IUpdatable*> newRemove;
};

}  // namespace

IUpdatable::~IUpdatable() {
  auto& [list, newAdd, newRemove] = Immortal<Updatables>();
  std::ranges::replace(list, this, nullptr);
  std::erase(newAdd, this);
  std::erase(newRemove, this);
}

void UpdateManager::Add(IUpdatable& updatable) {
  Immortal<Updatables>().newAdd.push_back(&updatable);
}

void UpdateManager::Remove(IUpdatable& updatable) {
  Immortal<Updatables>().newRemove.push_back(&updatable);
}

void UpdateManager::Update() {
  auto& [list, newAdd, newRemove] = Immortal<Updatables>();
  for (IUpdatable* const updatable : list) {
    if (updatable) updatable->Update();
  }

  std::erase(list, nullptr);
  for (IUpdatable* const updatable : newRemove) std::erase(list, updatable);
  newRemove.clear();

  for (IUpdatable* const updatable : newAdd) {
    if (std::ranges::find(list, updatable) == list.end()) list.push_back(updatable);
  }
  newAdd.clear();
}

}  // namespace dl
