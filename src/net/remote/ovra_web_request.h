/// Web requests that report through callbacks. Each is a routine on this component, so it ends,
/// unreported, when the component goes with its scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "engine/graphics/sprite.h"
#include "platform/http_message.h"

namespace dl {

enum class AudioType { Wav, OggVorbis };

/// Any callback may be empty.
class C_OvraWebRequest : public Component {
 public:
  template <class Result>
  using Action = std::function<void(const Result&)>;

  static C_OvraWebRequest& Instance();
  static std::string LocalAssetPath();

  void Get(std::string url, Action<HttpResponse> actionResult);
  void Post(std::string serverURL, std::vector<MultipartSection> lstformData,
            Action<HttpResponse> actionResult);
  /// Tells whether the upload went through.
  void UploadByPut(std::string url, std::string contentBytes, Action<bool> actionResult);

  /// The file appears only when all of it has come. Progress, from 0 to 1, is told every frame.
  void DownloadFile(std::string url, std::string downloadFilePathAndName,
                    Action<HttpResponse> actionResult, Action<float> actionProgress);

  /// After a failure these two hand over none. An asset bundle is a block of bytes.
  void GetTexture(std::string url, Action<Sprite> actionResult);
  void GetAssetBundle(std::string url, Action<std::optional<std::string>> actionResult);
  /// After a failure the callback is not called.
  void GetAudioClip(std::string url, Action<AudioClip> actionResult,
                    AudioType audioType = AudioType::Wav);
};

}  // namespace dl
