/*
 * Collects the device's brand and advertising identifier in Init and puts them into a tracking
 * request in Get. The identifier arrives by callback, so a Get that runs earlier sends an empty
 * gaid.
 */
#include "ads/house/fake_ad_service.h"

#include <fmt/core.h>

#include "engine/immortal.h"
#include "engine/log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/url.h"

namespace dl::FakeAdService {
namespace {

constexpr char kTrackingUrl[] = "ads.trackingUrl";

struct State {
  std::string gaid;
  std::string deviceBrand;
  bool isLoaded = true;
};

}  // namespace

void Init() {
  const std::string& model = Device::Model();
  // The brand is the model's first word: "Abc 12" gives "Abc". Without a space, find returns npos
  // and substr keeps the whole string.
  Immortal<State>().deviceBrand = model.substr(0, model.find(' '));
  Device::RequestAdvertisingIdentifier(
      [](const Device::AdvertisingIdentifier& answer) { Immortal<State>().gaid = answer.id; });
}

Task<Result<Status2>> LoadNewAdAsync() {
  co_return Result<Status2>{};
}

Routine Get() {
  const State& state = Immortal<State>();
  const std::string& model = Device::Model();
  // The endpoint takes the query as one escaped piece, separators included.
  const std::string query =
      Url::Encode(fmt::format("gaid={}&make={}&model={}", state.gaid, state.deviceBrand, model));
  Log::Info(fmt::format("deviceModel: {}, deviceBrand: {}, gaid: {}", model, state.deviceBrand,
                        state.gaid));
  const HttpTransfer transfer(HttpRequest::Get(Settings::Get(kTrackingUrl) + "?" + query));
  // The transfer is a local of the routine, so it lives until this wait is over.
  co_yield Wait::For(transfer.Finished());
}

}  // namespace dl::FakeAdService
