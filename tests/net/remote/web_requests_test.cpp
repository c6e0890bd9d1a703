/*
 * Sends requests from the URL helpers, the resource manager, the task pool and the web singleton
 * to a `TestServer`, and checks what reaches the caller. The fixture registers one picture and
 * each test adds the replies it needs; a path left unregistered, such as `/gone`, gives the
 * failure case. Calls that return a task are awaited, while calls that take a callback need frames
 * to run before their notes are compared.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/resources.h"
#include "foundation/tasks/task_manager.h"
#include "net/remote/http_util.h"
#include "net/remote/ovra_web_request.h"
#include "net/remote/remote_res.h"
#include "net/remote/resource_manager.h"
#include "net/remote/www_load_task.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/failure.h"
#include "support/frames.h"
#include "support/test_server.h"

namespace dl::test {
namespace {

using testing::ElementsAre;

class WebRequests : public testing::Test {
 protected:
  WebRequests() { server.On("/picture", png); }

  /// A callback that notes what it is told.
  template <class T>
  static auto NoteIn(std::vector<T>& notes) {
    // The vector is held by reference, so it has to outlive the request. The cast lets one helper
    // serve several payloads: with `bool` a picture is noted only as present or absent.
    return [&notes](const auto& value) { notes.push_back(static_cast<T>(value)); };
  }

  TestServer server;
  C_OvraWebRequest& web = C_OvraWebRequest::Instance();
  const std::string png = Resources::LoadFile("LocalServer/social_portrait.png").value();
};

TEST(HttpUtil, PutsParametersOverTheQuery) {
  // The new `y` takes the old one's place in the query, and `z`, which is new, goes to the end.
  EXPECT_EQ(HttpUtil::MakeGetUrl("http://h/p?x=1&y=2", {{"y", "3"}, {"z", "4"}}),
            "http://h/p?x=1&y=3&z=4");
  // The value is escaped but the name is not: `&` becomes `%26` while the brackets stay.
  EXPECT_EQ(HttpUtil::MakeGetUrl("http://h/p", {{"z[]", "a&b"}}), "http://h/p?z[]=a%26b");
  // The query is rebuilt even without parameters: `flag` gains a `=`, and `%2F` does not become
  // `%252F`.
  EXPECT_EQ(HttpUtil::MakeGetUrl("http://h/p?flag&x=a%2Fb", {}), "http://h/p?flag=&x=a%2Fb");
}

TEST_F(WebRequests, AwaitedDownloadsFailWithTheirReason) {
  server.On("/json", R"({"a":1})");
  server.On("/page", "<html/>");
  const auto json = [&](const char* path) {
    return Await(HttpUtil::RequestJson(server.Url(path)));
  };
  EXPECT_EQ(json("/json")["a"].GetInt(), 1);
  // This page is served without an error, so the failure comes from the parser and quotes the
  // body.
  EXPECT_EQ(FailureOf([&] { json("/page"); }), "error in parse json: <html/>");
  EXPECT_EQ(FailureOf([&] { json("/gone"); }), "http error");
  EXPECT_TRUE(Await(HttpUtil::RequestTextureAsync(server.Url("/picture"))));
}

TEST_F(WebRequests, ATextureComesFromTheHostOnlyWhenItIsNotBuiltIn) {
  RemoteRes::Stuff().SetRemoteResDir(server.Url());
  server.On("/ResourceManager/a.png", png);
  server.On("/ResourceManager/b.jpg", png);
  // The host has no reply for this one, so it has to come from the built-in resources. For the two
  // below, the last argument picks the suffix: 0 asks for `.png`, 1 for `.jpg`.
  EXPECT_TRUE(Await(ResourceManager::LoadTextureAsync("UITexture/logo", 0)));
  EXPECT_TRUE(Await(ResourceManager::LoadTextureAsync("a", 0)));
  EXPECT_TRUE(Await(ResourceManager::LoadTextureAsync("b", 1)));
}

TEST_F(WebRequests, ThePoolsGetReportsAFailureToo) {
  const TaskManager pool(web);
  int status = 0;
  TaskManager::CoroutineTask(std::make_shared<WWWLoadTask>(
      server.Url("/gone"), [&](const HttpResponse& response) { status = response.status; }));
  RunFrames(5);
  EXPECT_EQ(status, 404);
}

TEST_F(WebRequests, EachKindOfDownloadReportsAFailureInItsOwnWay) {
  server.On("/sound", Resources::LoadFile("Video/click.wav").value());
  std::vector<bool> pictures;
  std::vector<std::optional<std::string>> bundles;
  std::vector<AudioClip> clips;
  for (const char* path : {"/picture", "/sound", "/gone"}) {
    web.GetTexture(server.Url(path), NoteIn(pictures));
    web.GetAssetBundle(server.Url(path), NoteIn(bundles));
    web.GetAudioClip(server.Url(path), NoteIn(clips));
    // Running frames after each path keeps the notes in the order of the paths.
    RunFrames(3);
  }
  EXPECT_THAT(pictures, ElementsAre(true, false, false));
  // A bundle is handed over as raw bytes, so the sound counts as a success here too; only the
  // missing path gives no value.
  EXPECT_THAT(bundles, ElementsAre(png, testing::_, std::nullopt));
  // A failed audio download makes no call at all, so three requests leave one note.
  ASSERT_EQ(clips.size(), 1);
  EXPECT_EQ(clips[0].length, AudioClip::Load("Video/click")->length);
}

TEST_F(WebRequests, UploadsCarryTheirBytes) {
  server.On("/put", "");
  std::vector<bool> wentThrough;
  for (const char* path : {"/put", "/gone"}) {
    web.UploadByPut(server.Url(path), png, NoteIn(wentThrough));
    RunFrames(3);
  }
  web.Post(server.Url("/post"), {{"name", "Asha"}}, {});
  RunFrames(3);
  EXPECT_THAT(wentThrough, ElementsAre(true, false));
  EXPECT_EQ(server.Requests("/put").at(0).method, "PUT");
  EXPECT_EQ(server.Requests("/put").at(0).body, png);
  EXPECT_EQ(server.Requests("/post").at(0).Field("name"), "Asha");
}

TEST_F(WebRequests, AFileAppearsOnlyWhenItsDownloadIsWhole) {
  const std::string file = DataFolder::Path("downloads/a.png");
  // The dropped reply serves one request only; after it the fixture's picture answers again, so
  // the first round fails and the second succeeds.
  server.Once("/picture", TestReply::Drop());
  std::vector<HttpResponse> responses;
  std::vector<float> progress;
  for (const bool whole : {false, true}) {
    web.DownloadFile(server.Url("/picture"), file, NoteIn(responses), NoteIn(progress));
    RunFrames(3);
    // The flag doubles as the index: `false` is the first response, `true` the second. `at` throws
    // if the callback has not come.
    EXPECT_EQ(responses.at(whole).Ok(), whole);
    EXPECT_EQ(Files::Exists(file), whole);
  }
  EXPECT_EQ(Files::Read(file), png);
  EXPECT_FALSE(progress.empty());
}

}  // namespace
}  // namespace dl::test
