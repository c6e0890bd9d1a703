/*
 * Runs a local server on a folder of its own and talks to it as a plain HTTP client. Ask() and
 * ErrorOf() go through Send(), which numbers the request, posts it and copies the reported changes
 * into `told`; Post() alone leaves the number to the caller. Enter() has to run before commands
 * that need a player, since it obtains the cookie that Post() adds to each form. Restart() drops
 * that cookie, so a test has to enter again afterwards.
 */
#include "server_fixture.h"

#include <filesystem>

#include <httplib.h>

#include "platform/crypto.h"
#include "platform/url.h"

namespace dl::server {
namespace {

// A result without a response must not be dereferenced. It becomes status 0 with an empty body,
// which is how a test sees a dropped request.
Response Received(const httplib::Result& result) {
  return result ? Response{result->status, result->body} : Response{.status = 0};
}

httplib::Client Connect(const LocalServer& server) {
  httplib::Client client(server.Origin());
  // Generous, because a stalled request stays open until the test releases it or moves the clock.
  client.set_read_timeout(60);
  return client;
}

}  // namespace

ServerFixture::ServerFixture() : folder(testing::TempDir() + "dicelane-" + Crypto::NewGuid()) {
  Restart();
}

ServerFixture::~ServerFixture() {
  // The server keeps its database in the folder, so it has to stop before the folder is deleted.
  server.reset();
  std::filesystem::remove_all(folder);
}

void ServerFixture::Restart() {
  // Stops the old server first. The assignment alone would build the new one while the old one
  // still held the same folder. On the first call there is nothing to stop.
  server.reset();
  server = std::make_unique<LocalServer>(folder, 1);
  cookie.clear();
  lastNetid = 0;
}

Response ServerFixture::Get(const std::string& path) const {
  return Received(Connect(*server).Get(path));
}

Response ServerFixture::Post(const std::string& path, Form form, int netid) const {
  // The cookie travels as a form field. insert() keeps existing keys, so a field of the same name
  // passed by a test would win.
  form.insert(cookie.begin(), cookie.end());
  return Received(Connect(*server).Post(path, {{"netid", std::to_string(netid)}},
                                        Url::EncodeForm({form.begin(), form.end()}),
                                        "application/x-www-form-urlencoded"));
}

JsonData ServerFixture::Send(const std::string& path, const Form& form) {
  // Each call takes a fresh number, so the server never sees it as a resend.
  JsonData envelope = JsonMapper::ToObject(Post(path, form, ++lastNetid).body);
  for (const JsonData& change : envelope["cache"].Elements()) {
    // The kind decides the key: 1 is a role field, 2 an item count under its bare id, 3 a daily
    // field, and 4 a field of something named by id, such as "carnival" with "val.0", kept as
    // "carnival.val.0". Values are stored as JSON text, which is why tests compare with "800" and
    // not with a number.
    const int kind = change["b"].GetInt();
    const std::string key = change["k"].GetString();
    if (kind == 1) told["role." + key] = change["v"].ToJson();
    if (kind == 2) told[change["id"].GetString()] = change["r"].ToJson();
    if (kind == 3) told["daily." + key] = change["v"].ToJson();
    if (kind == 4) told[change["id"].GetString() + "." + key] = change["r"].ToJson();
  }
  return envelope;
}

JsonData ServerFixture::Ask(const std::string& path, const Form& form) {
  const JsonData envelope = Send("/s1" + path, form);
  // A fatal assertion cannot be used in a function that returns a value, so after a failure the
  // test goes on with whatever "ret" holds.
  EXPECT_EQ(envelope["err"].GetString(), "") << path << ": " << envelope.ToJson();
  return envelope["ret"];
}

std::string ServerFixture::ErrorOf(const std::string& path, const Form& form) {
  // Empty when the command succeeded, in which case its effects stay.
  return Send("/s1" + path, form)["err"].GetString();
}

JsonData ServerFixture::GuestLogin(const std::string& guestId) {
  return Send("/guest/login/", {{"username", guestId}, {"code", guestId}})["ret"];
}

JsonData ServerFixture::SocialLogin(const std::string& token) {
  return Send("/fb/login/", {{"token", token}})["ret"];
}

JsonData ServerFixture::GameLogin(const JsonData& platformLogin) {
  const JsonData login = Ask("/login/", {{"access", platformLogin["access"].GetString()}});
  // Replaces the cookie of an earlier login, so later requests belong to the new session. The
  // server chooses the name of the field as well as its value.
  cookie = {{login["cookie"]["key"].GetString(), login["cookie"]["val"].GetString()}};
  return login["roles"];
}

void ServerFixture::Enter(const std::string& guestId) {
  GameLogin(GuestLogin(guestId));
  // Entering again as the same guest leads back to the same role with its coins and battles, which
  // the tests with a restart rely on.
  uid = Ask("/role/create/", {{"name", "Asha"}, {"icon", "1"}, {"union", "2"}})["_id"].GetString();
}

int ServerFixture::Count(int item) {
  // This is a command like the others: it uses up a request number and can bring changes into
  // `told`.
  const JsonData items = Ask("/getter/data/item");
  for (const JsonData& instance : items.Elements()) {
    if (instance["id"].GetInt() == item) return instance["val"].GetInt();
  }
  // An item the player does not own is not listed, and counts as none.
  return 0;
}

void ServerFixture::SaveAddress() {
  Ask("/shop/exchangeShop/address", {{"firstName", "Asha"},
                                     {"lastName", "D'Souza"},
                                     {"phone", ""},
                                     {"email", "asha@example.org"},
                                     {"address", "7 Lane Road"}});
}

}  // namespace dl::server
