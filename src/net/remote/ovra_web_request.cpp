/*
 * Runs each web request as a routine that polls its transfer once a frame and reports at the end.
 * The public methods differ only in the request they build and in how they convert the response;
 * all of them end up in Send. The converters wrap the caller's callback in a lambda of their own.
 */
#include "net/remote/ovra_web_request.h"

#include <utility>

#include "engine/scene_object.h"
#include "platform/data_folder.h"
#include "platform/http.h"

namespace dl {
namespace {

template <class Result>
using Action = C_OvraWebRequest::Action<Result>;

template <class Result>
void Tell(const Action<Result>& action, const Result& result) {
  if (action) action(result);
}

// The parameters are taken by value, because the routine runs on for frames after its caller has
// returned.
Routine Send(HttpRequest request, Action<HttpResponse> done, Action<float> progress = {}) {
  const HttpTransfer transfer(std::move(request));
  // A transfer that is done leaves the loop before any progress is told, so the end is known from
  // the result and not from a last progress value.
  while (!transfer.IsDone()) {
    Tell(progress, transfer.Progress());
    co_yield Wait::NextFrame();
  }
  // A failed response is handed over too; the callback has to look at Ok itself.
  Tell(done, transfer.Response());
}

}  // namespace

C_OvraWebRequest& C_OvraWebRequest::Instance() {
  static Ref<C_OvraWebRequest> instance;
  // The Ref is empty at first and again after the component has gone, and the next call then makes
  // a new one.
  if (!instance)
    instance = SceneObject::Create("C_OvraWebRequest").AddComponent<C_OvraWebRequest>();
  return *instance;
}

std::string C_OvraWebRequest::LocalAssetPath() {
  return "file:///" + DataFolder::Path();
}

void C_OvraWebRequest::Get(std::string url, Action<HttpResponse> actionResult) {
  StartRoutine(Send(HttpRequest::Get(std::move(url)), std::move(actionResult)));
}

void C_OvraWebRequest::Post(std::string serverURL, std::vector<MultipartSection> lstformData,
                            Action<HttpResponse> actionResult) {
  StartRoutine(Send(HttpRequest::PostMultipart(std::move(serverURL), std::move(lstformData)),
                    std::move(actionResult)));
}

void C_OvraWebRequest::UploadByPut(std::string url, std::string contentBytes,
                                   Action<bool> actionResult) {
  // The lambda is never empty, even when the caller's callback is, so the check in Send is not
  // enough and Tell checks again inside.
  StartRoutine(
      Send(HttpRequest::Put(std::move(url), std::move(contentBytes)),
           [actionResult](const HttpResponse& response) { Tell(actionResult, response.Ok()); }));
}

void C_OvraWebRequest::DownloadFile(std::string url, std::string downloadFilePathAndName,
                                    Action<HttpResponse> actionResult,
                                    Action<float> actionProgress) {
  HttpRequest request = HttpRequest::Download(std::move(url), std::move(downloadFilePathAndName));
  StartRoutine(Send(std::move(request), std::move(actionResult), std::move(actionProgress)));
}

void C_OvraWebRequest::GetTexture(std::string url, Action<Sprite> actionResult) {
  Get(std::move(url), [actionResult](const HttpResponse& response) {
    Tell(actionResult, response.Ok() ? Sprite::Decode(response.body) : Sprite());
  });
}

void C_OvraWebRequest::GetAssetBundle(std::string url,
                                      Action<std::optional<std::string>> actionResult) {
  Get(std::move(url), [actionResult](const HttpResponse& response) {
    // A reply with an empty body still counts as a value; only a failed one gives none.
    Tell(actionResult, response.Ok() ? std::optional(response.body) : std::nullopt);
  });
}

void C_OvraWebRequest::GetAudioClip(std::string url, Action<AudioClip> actionResult,
                                    AudioType audioType) {
  // The URL is copied and not moved, since the lambda captures it in the same call.
  Get(url, [url, actionResult, audioType](const HttpResponse& response) {
    if (!response.Ok()) return;
    const AudioClip* clip =
        AudioClip::Decode(url, response.body, audioType == AudioType::OggVorbis);
    if (clip) Tell(actionResult, *clip);
  });
}

}  // namespace dl
