/// Downloads a picture on the task pool. To show one, use `PictureLoader`.
#pragma once

#include "engine/graphics/sprite.h"
#include "net/remote/load_task.h"

namespace dl {

/// The path is a URL that another player may have chosen, so only http and https are fetched. A
/// failure is logged, and the callback is not called.
class NetImgLoaderTask : public LoadTask<Sprite> {
 public:
  using LoadTask::LoadTask;

  Routine Run() override;
};

}  // namespace dl
