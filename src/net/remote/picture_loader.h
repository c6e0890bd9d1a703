/// Downloads for one place on the screen. Only the latest picture asked for is shown, and only
/// while the owner lives, so a late one never lands on an image that is gone or has been reused.
///
///     PictureLoader portrait_{*this};  // A field of the component.
///
///     portrait_.Cancel();  // Whenever the image is filled anew, also with a built-in picture.
///     portrait_.LoadUrl(url, [this](const Sprite& picture) { icon->SetSprite(picture); });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ref.h"
#include "engine/task.h"

namespace dl {

class NetImgLoaderTask;

class PictureLoader : public Referable {
 public:
  /// It may capture the owner as a plain `this`.
  using Show = std::function<void(const Sprite&)>;

  explicit PictureLoader(const Referable& owner) : owner_(owner.GetLife()) {}
  ~PictureLoader() override { Cancel(); }

  /// From anywhere on the web, on the task pool. After a failure nothing is shown.
  void LoadUrl(std::string url, Show show);

  /// From the file host, through the file cache; a cached picture is shown before this returns.
  /// The task carries a failure, for the caller to ignore or to leave to the log.
  Task<> LoadRemote(std::string remotePath, Show show);

  /// Whatever is on its way will not be shown. Each load begins with this.
  void Cancel();

 private:
  /// Ends the load before, and wraps `show` so that it works for this load only.
  Show Begin(Show show);

  Life owner_;
  int currentLoad_ = 0;
  std::weak_ptr<NetImgLoaderTask> download_;
};

}  // namespace dl
