/// Loads a built-in `Template` or `Sprite` on the task pool, outside the frame that asks for it.
#pragma once

#include "net/remote/load_task.h"

namespace dl {

/// A missing asset is handed over as none.
template <class Asset>
class AssetLoadTask : public LoadTask<Asset> {
 public:
  using LoadTask<Asset>::LoadTask;

  Routine Run() override {
    const Asset asset = Asset::Load(this->Path());
    co_yield Wait::NextFrame();
    this->Complete(asset);
  }
};

}  // namespace dl
