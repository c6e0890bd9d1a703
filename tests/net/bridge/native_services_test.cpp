/*
 * Checks the JSON that two bridge services hand to native code, and that payment settings stay out
 * of the log. Each test registers a handler in the simulated namespace to stand for the platform's
 * method, then compares the text that handler stored in a shared string. The payment handler also
 * answers the call by its id, which lets the awaited task finish.
 */
#include <gtest/gtest.h>

#include "net/bridge/bridge_registry.h"
#include "net/bridge/native_bridge.h"
#include "net/bridge/paytm_service.h"
#include "net/bridge/system_share.h"
#include "platform/settings.h"
#include "support/frames.h"
#include "support/log_watch.h"

namespace dl {
namespace {

// Kept at file level because the unary plus turns the handlers into plain function pointers, and a
// lambda that captures cannot be converted so.
std::string sent;

TEST(SystemShare, SendsItsThreeTextsAsJson) {
  BridgeRegistry::Instance().Add(
      kSimulatedNamespace, "SystemShareNative", "Share",
      +[](const std::string& sheet) { sent = sheet; });
  SystemShare::Share("a", "say \"hi\"", "");
  EXPECT_EQ(sent, R"({"title":"a","content":"say \"hi\"","dialogTitle":""})");
}

TEST(PaytmService, SendsTheOrderAndKeepsItsSettingsOutOfTheLog) {
  for (const std::string key : {"merchantId", "email", "callbackUrl", "checksum"}) {
    Settings::Override("payment." + key, "secret-" + key);
  }
  BridgeRegistry::Instance().Add(
      kSimulatedNamespace, PaytmService::kNativeClass, "Pay",
      +[](const std::string& id, const std::string& order) {
        sent = order;
        // The answer repeats a configured value, so the reply has to be masked as well as the
        // order: it is logged as "paid ***".
        NativeBridge::OnCallReturn(id, "paid secret-merchantId");
      });
  test::Await(PaytmService::PayAsync());

  EXPECT_EQ(sent, R"({"MID":"secret-merchantId","ORDER_ID":"order1","CUST_ID":"cust123",)"
                  R"("MOBILE_NO":"0000000000","EMAIL":"secret-email","CHANNEL_ID":"WAP",)"
                  R"("TXN_AMOUNT":"100.12","WEBSITE":"WEBSTAGING","INDUSTRY_TYPE_ID":"Retail",)"
                  R"("CALLBACK_URL":"secret-callbackUrl","CHECKSUMHASH":"secret-checksum"})");
  EXPECT_TRUE(test::Logged("paid ***"));
  EXPECT_FALSE(test::Logged("secret"));
}

}  // namespace
}  // namespace dl
