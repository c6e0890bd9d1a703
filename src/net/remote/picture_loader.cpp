/*
 * Numbers the loads, so that a picture arriving late can be told from the one now wanted. Both
 * loads pass through Begin, which cancels the one before and wraps the callback.
 */
#include "net/remote/picture_loader.h"

#include <utility>

#include "foundation/tasks/task_manager.h"
#include "net/remote/net_img_loader_task.h"
#include "net/remote/remote_res.h"

namespace dl {

void PictureLoader::LoadUrl(std::string url, Show show) {
  // Begin must run before download_ is set, or its Cancel would stop the new download.
  const auto download = std::make_shared<NetImgLoaderTask>(std::move(url), Begin(std::move(show)));
  download_ = download;
  TaskManager::CoroutineTask(download);
}

Task<> PictureLoader::LoadRemote(std::string remotePath, Show show) {
  const Show showIfWanted = Begin(std::move(show));
  showIfWanted(
      co_await RemoteRes::Stuff().LoadAsync<Sprite>(std::move(remotePath), CacheType::File));
}

void PictureLoader::Cancel() {
  ++currentLoad_;
  // A list that scrolls fast would otherwise fill the pool with downloads that nobody wants.
  if (const auto download = download_.lock()) download->Cancel();
}

PictureLoader::Show PictureLoader::Begin(Show show) {
  Cancel();
  return [self = Ref(this), load = currentLoad_, show = std::move(show)](const Sprite& picture) {
    // With a second load begun, the first still holds 1 while currentLoad_ is 2, so its picture is
    // dropped.
    if (self && self->owner_.IsAlive() && self->currentLoad_ == load) show(picture);
  };
}

}  // namespace dl
