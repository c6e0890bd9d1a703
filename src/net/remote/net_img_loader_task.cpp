/*
 * Checks the address, waits for the transfer without blocking the frame, then decodes the body.
 * Each way to fail ends in a log line instead of Complete.
 */
#include "net/remote/net_img_loader_task.h"

#include "engine/log.h"
#include "platform/http.h"
#include "platform/url.h"

namespace dl {

Routine NetImgLoaderTask::Run() {
  if (!Url::IsWeb(Path())) {
    Log::Info("[NetImgLoaderTask] not a web address");
    co_return;
  }
  const HttpTransfer transfer(HttpRequest::Get(Path()));
  co_yield Wait::For(transfer.Finished());

  // The reference holds because the transfer lives until the routine ends.
  const HttpResponse& response = transfer.Response();
  if (!response.Ok()) {
    Log::Info(response.error);
  } else if (const Sprite picture = Sprite::Decode(response.body)) {
    Complete(picture);
  } else {
    Log::Info("[NetImgLoaderTask] not a picture");
  }
}

}  // namespace dl
