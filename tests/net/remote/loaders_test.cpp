/*
 * Checks the loaders that bring pictures and templates to the screen, from built-in resources,
 * from web addresses and from the remote folder. Each load is given a callback, and the callbacks
 * write names into one list, so the list shows what arrived and in which order. Downloads need
 * frames to proceed, and the tests use the time between to replace, cancel or destroy the target.
 * A picture that comes too late must not call back at all.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/templates/template.h"
#include "foundation/tasks/task_manager.h"
#include "net/remote/asset_load_task.h"
#include "net/remote/picture_loader.h"
#include "net/remote/remote_res.h"
#include "net/remote/res_loader.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/frames.h"
#include "support/log_watch.h"
#include "support/test_server.h"

namespace dl::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Portrait : Component {
  PictureLoader picture{*this};
};

class Loaders : public testing::Test {
 protected:
  Loaders() {
    web.On("*", png);
    RemoteRes::Stuff().SetRemoteResDir(web.Url());
  }

  static Portrait& NewPortrait() {
    return SceneObject::Create("Portrait").AddComponent<Portrait>();
  }

  PictureLoader::Show ShowAs(const std::string& name) {
    // An empty picture is written down as "none", so a callback made after a failure would show up
    // in the list too.
    return [this, name](const Sprite& picture) { shown.push_back(picture ? name : "none"); };
  }

  // Must exist before a test queues a task with TaskManager::CoroutineTask. It is built on a scene
  // object of its own, so destroying the portrait does not end it.
  TaskManager pool{NewPortrait()};
  TestServer web;
  // Real picture data, since the loaders refuse content that is no picture. Members are ready
  // before the constructor's body runs, so the body can already serve it.
  const std::string png = Resources::LoadFile("LocalServer/social_portrait.png").value();
  Portrait& portrait = NewPortrait();
  std::vector<std::string> shown;
};

TEST_F(Loaders, BuiltInPicturesAreFoundByAtlasAndName) {
  // The number is padded to three digits: 7 becomes photo_007.
  EXPECT_EQ(ResLoader::loadHeadIcon(7).Path(), "UIAtlas/HeadIconAtlase/photo_007");
  EXPECT_TRUE(ResLoader::loadSprite("logo"));
  EXPECT_FALSE(ResLoader::loadSprite(Atlas::kItem, "missing"));
}

TEST_F(Loaders, ATemplateComesInALaterFrameAndAMissingOneAsNone) {
  Resources::Provide("Unit/Sample.xml", "<Panel/>");
  for (const char* path : {"Unit/Sample", "Unit/Missing"}) {
    TaskManager::CoroutineTask(std::make_shared<AssetLoadTask<Template>>(
        path, [&](const Template& unit) { shown.push_back(unit ? unit.Name() : "none"); }));
  }
  // Even a template that is at hand arrives in a later frame, so a caller can finish its own
  // set-up first.
  EXPECT_THAT(shown, IsEmpty());
  RunFrames(5);
  EXPECT_THAT(shown, ElementsAre("Sample", "none"));
}

TEST_F(Loaders, OnlyAPictureFromTheWebIsShown) {
  const std::string file = DataFolder::Path("private.png");
  Files::Write(file, png);
  // The body is a valid picture, so it is the status alone that has to stop it.
  web.On("/gone", TestReply::Status(404, png));
  web.On("/page", "<html/>");
  web.On("/sly", TestReply::Redirect("file://" + file));
  for (const std::string& url :
       {"file://" + file, web.Url("/bare").substr(std::size("http:/")), web.Url("/gone"),
        web.Url("/page"), web.Url("/sly"), web.Url("/good")}) {
    portrait.picture.LoadUrl(url, ShowAs(url));
    RunSeconds(0.2);
  }
  // For the refused addresses the callback is not even called with an empty picture; otherwise
  // "none" would be listed.
  EXPECT_THAT(shown, ElementsAre(web.Url("/good")));
  EXPECT_TRUE(Logged("HTTP status 404"));
}

TEST_F(Loaders, ALatePictureDoesNotLandOnAReusedImage) {
  portrait.picture.LoadRemote("first.png", ShowAs("first"));
  portrait.picture.LoadUrl(web.Url("/second"), ShowAs("second"));
  portrait.picture.LoadUrl(web.Url("/third"), ShowAs("third"));
  RunSeconds(0.2);
  // The second load was replaced in the same frame, before its request went out.
  EXPECT_THAT(web.Requests("/second"), IsEmpty());

  portrait.picture.LoadRemote("fourth.png", ShowAs("fourth"));
  portrait.picture.Cancel();
  RunSeconds(0.2);
  // No frames run after this call, so the picture has to come from the cache. The first download
  // was no longer wanted by the image, but its result was kept.
  portrait.picture.LoadRemote("first.png", ShowAs("cached"));
  EXPECT_THAT(shown, ElementsAre("third", "cached"));
}

TEST_F(Loaders, ALatePictureDoesNotLandOnADestroyedOwner) {
  Portrait& other = NewPortrait();
  other.picture.LoadUrl(web.Url("/a.png"), ShowAs("url"));
  // Gives this download a head start, so one owner is destroyed with its request under way and the
  // other right after asking.
  RunFrames();
  portrait.picture.LoadRemote("b.png", ShowAs("remote"));
  other.Object().Destroy();
  portrait.Object().Destroy();
  RunSeconds(0.2);
  EXPECT_THAT(shown, IsEmpty());
}

}  // namespace
}  // namespace dl::test
