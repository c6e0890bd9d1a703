/// A GET request on the task pool. The callback gets the response, good or bad.
#pragma once

#include "net/remote/load_task.h"
#include "platform/http.h"

namespace dl {

class WWWLoadTask : public LoadTask<HttpResponse> {
 public:
  using LoadTask::LoadTask;

  Routine Run() override {
    const HttpTransfer transfer(HttpRequest::Get(Path()));
    co_yield Wait::For(transfer.Finished());
    Complete(transfer.Response());
  }
};

}  // namespace dl
