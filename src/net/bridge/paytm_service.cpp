#include "net/bridge/paytm_service.h"

#include "data/json/json_data.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "net/bridge/gate.h"
#include "net/bridge/native_bridge.h"
#include "platform/settings.h"

namespace dl::PaytmService {
namespace {

constexpr const char* kMerchantId = "payment.merchantId";
constexpr const char* kEmail = "payment.email";
constexpr const char* kCallbackUrl = "payment.callbackUrl";
constexpr const char* kChecksum = "payment.checksum";

JsonData TestOrder() {
  return JsonData::Object({
      {"MID", Settings::Get(kMerchantId)},
      {"ORDER_ID", "order1"},
      {"CUST_ID", "cust123"},
      {"MOBILE_NO", "0000000000"},
      {"EMAIL", Settings::Get(kEmail)},
      {"CHANNEL_ID", "WAP"},
      {"TXN_AMOUNT", "100.12"},
      {"WEBSITE", "WEBSTAGING"},
      {"INDUSTRY_TYPE_ID", "Retail"},
      {"CALLBACK_URL", Settings::Get(kCallbackUrl)},
      {"CHECKSUMHASH", Settings::Get(kChecksum)},
  });
}

/// The provider's answer may quote the order.
std::string WithoutSettings(std::string answer) {
  for (const char* key : {kCallbackUrl, kChecksum, kEmail, kMerchantId}) {
    const std::string value = Settings::Get(key);
    if (!value.empty()) answer = ReplaceAll(answer, value, Settings::kMask);
  }
  return answer;
}

}  // namespace

Task<> PayAsync() {
  Gate::MaskArgumentsOf(kNativeClass);
  const std::string answer =
      co_await NativeBridge::InvokeCallAsync(kNativeClass, "Pay", TestOrder().ToJson());
  Log::Info(WithoutSettings(answer));
}

}  // namespace dl::PaytmService
