/*
 * Checks the text escaping used for addresses, then the choice of pictures for icon and union ids,
 * and last a download from a local test server. The download test joins the parts: an escaped
 * address goes to setHeadIcon, and frames must run before the picture arrives.
 */
#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/widgets/image.h"
#include "foundation/tasks/task_manager.h"
#include "platform/http.h"
#include "support/frames.h"
#include "support/test_server.h"
#include "ui/pictures.h"
#include "ui/url_text.h"
#include "ui/user_info_head_icon.h"

namespace dl {
namespace {

using testing::EndsWith;

TEST(UrlText, AnyTextComesBackAsItWas) {
  // The escape sign is * instead of %, so a literal * must itself become *2A; otherwise "*41"
  // would come back as "A".
  for (const auto& [plain, encoded] :
       {std::pair{"", ""}, {"Zoë B", "Zo*C3*AB+B"}, {"a*41%+", "a*2A41*25*2B"}}) {
    EXPECT_EQ(Util::encodeUrl(plain), encoded);
    EXPECT_EQ(Util::decodeUrl(encoded), plain);
  }
}

TEST(HeadIcon, AnIdThatTheTablesLackShowsTheDefaultPicture) {
  auto& image = SceneObject::Create("icon").AddComponent<Image>();
  for (const auto& [icon, sprite] :
       {std::pair{"", "photo_001"}, {"7", "photo_007"}, {"12345", "photo_000"}}) {
    Util::setHeadIcon(image, icon);
    EXPECT_THAT(image.GetSprite().Path(), EndsWith(sprite));
  }
  EXPECT_THAT(UnionLogo(2).Path(), EndsWith("union_2"));
  EXPECT_THAT(UnionLogo(999).Path(), EndsWith("union_0"));
  EXPECT_EQ(UnionName(999), "");
}

TEST(HeadIcon, ADownloadShowsUnlessANewerIconWasSet) {
  test::TestServer server;
  server.On("/me.png", *Resources::LoadFile("LocalServer/social_portrait.png"));
  auto& image = SceneObject::Create("icon").AddComponent<Image>();
  const TaskManager tasks(image);
  // Transfers and frames alternate, because a finished transfer still needs frames before the
  // image changes.
  const auto settle = [] {
    for (int frame = 0; frame < 10; ++frame) {
      Http::WaitForTransfers(20);
      test::RunFrames();
    }
  };
  const std::string address = Util::encodeUrl(server.Url("/me.png"));

  Util::setHeadIcon(image, address);
  // Two frames let the download begin before icon 3 replaces it. Its late result must then be
  // dropped.
  test::RunFrames(2);
  Util::setHeadIcon(image, "3");
  settle();
  EXPECT_THAT(image.GetSprite().Path(), EndsWith("photo_003"));

  Util::setHeadIcon(image, address);
  settle();
  EXPECT_TRUE(image.GetSprite());
  // A downloaded sprite comes from no resource, hence the empty path.
  EXPECT_EQ(image.GetSprite().Path(), "");
}

}  // namespace
}  // namespace dl
