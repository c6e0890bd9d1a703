/*
 * Checks the house ads: the tracking report against a local test server, and the two ad pages
 * against their templates. `Init` alone sends nothing; the report goes out when a component runs
 * the routine from `Get`.
 */
#include "ads/ad_fixture.h"
#include "ads/house/fake_ad_service.h"
#include "ads/house/house_ad_pages.h"
#include "engine/strings.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "support/test_server.h"
#include "ui/page_names.h"
#include "ui/ui_engine.h"

namespace dl::test {
namespace {

using HouseAds = AdFixture;

TEST_F(HouseAds, TheReportIsOneEscapedQueryAndOnlySentOnRequest) {
  TestServer server;
  Settings::Override("ads.trackingUrl", server.Url("/track"));
  FakeAdService::Init();
  RunFrames(2);
  EXPECT_TRUE(server.Requests().empty());

  auto& host = SceneObject::Create("host").AddComponent<Component>();
  const RoutineHandle report = host.StartRoutine(FakeAdService::Get());
  ASSERT_TRUE(RunUntil([&report] { return !report.IsRunning(); }));

  // The make is the first word of the model. The query is encoded as one string, so its own
  // separators are escaped too: `&make=` arrives as `%26make%3D`.
  const std::string brand(Words(Device::Model()).at(0));
  const std::string tail = Url::Encode("&make=" + brand + "&model=" + Device::Model());
  EXPECT_THAT(server.Requests().at(0).target,
              testing::AllOf(testing::ContainsRegex("^/track\\?gaid%3D[0-9a-f]+"),
                             testing::EndsWith(tail)));
}

TEST_F(HouseAds, ThePagesFindTheirParts) {
  auto& fake = UIEngine::Stuff().Forward(PageName::kFakeAdPage)->Object().Require<FakeAdPage>();
  auto& web = UIEngine::Stuff().Forward(PageName::kWebAdPage)->Object().Require<WebAdPage>();
  EXPECT_NO_THROW(fake.Image());
  EXPECT_NO_THROW(web.Text_countdown());
  EXPECT_NO_THROW(web.Top_inset_holder());
  // The web page was opened last and lies on top, so it is closed first.
  for (HouseAdPage* const page : std::initializer_list<HouseAdPage*>{&web, &fake}) {
    EXPECT_EQ(page->Text().GetText(), "Advertisement");
    page->Button_close().Click();
    EXPECT_FALSE(page->IsOpen());
  }
}

}  // namespace
}  // namespace dl::test
