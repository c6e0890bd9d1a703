/*
 * Checks the mailbox against a scripted server: which mails are visible and in what order, and how
 * reading, collecting and deleting change them. Listed turns the visible mails into one text, so
 * that a single comparison covers order, id and status.
 */
#include "shell/activity/mail_manger.h"

#include <gmock/gmock.h>

#include "shell/server_fixture.h"

namespace dl {
namespace {

using test::Await;

class MailMangerTest : public test::ScriptedServerFixture {
 protected:
  static double DaysAgo(double days) { return Millis(ServerTime::Now().AddDays(-days)); }

  /// Each visible mail's id and status, in order.
  std::string Listed() const {
    std::string text;
    for (const MailData& mail : box.mails) text += fmt::format("{}{} ", mail._id, mail.status);
    return text;
  }

  MailManger& box = MailManger::Stuff();
};

TEST_F(MailMangerTest, OrdersHoldsBackAndExpiresMails) {
  // The second "read" replaces the first, as both have one id. Unread mails come before read ones,
  // newest first, and "future" is held back until its time.
  box.initMails({{._id = "read", .time = DaysAgo(1)},
                 {._id = "old", .time = DaysAgo(29.5)},
                 {._id = "future", .time = DaysAgo(-1)},
                 {._id = "fresh", .time = DaysAgo(2)},
                 {._id = "read", .time = DaysAgo(1), .status = 2}});
  box.removeExpiredMail();
  EXPECT_EQ(Listed(), "fresh0 old0 read2 ");

  // A day later "old" is 30.5 days old and expires, whereas at 29.5 days it was kept.
  SetServerDate(ServerTime::Now().AddDays(1));
  box.getMailsFromHide();
  box.removeExpiredMail();
  EXPECT_EQ(Listed(), "future0 fresh0 read2 ");
}

TEST_F(MailMangerTest, ReadingAndCollectingMoveAMailOn) {
  box.initMails({{._id = "gift", .attr = "coins"}, {._id = "note"}});
  server.On("/public/mail/read", Success(R"({"content":"Hello"})"));
  // A mail with an attachment stops at status 1 until that is collected; one without goes straight
  // to 2.
  Await(box.readMail("gift", {}));
  Await(box.readMail("note", {}));
  EXPECT_EQ(Listed(), "gift1 note2 ");
  EXPECT_EQ(box.mails[0].content, "Hello");
  EXPECT_FALSE(box.hasNewMail());

  server.Once("/public/mail/submit", Refusal("busy"));
  EXPECT_EQ(FailureOfTask(box.getAttach("gift", [] { ADD_FAILURE(); })), "busy: ");
  EXPECT_EQ(FailureOfTask(box.getAttachs()), "cmd id 143 not registerd.");
  EXPECT_TRUE(box.hasAttachMail());
  Await(box.getAttach("gift", {}));
  EXPECT_FALSE(box.hasAttachMail());
}

TEST_F(MailMangerTest, AReplyFindsItsMailsAlthoughTheListHasChanged) {
  box.initMails({{._id = "a", .time = 3}, {._id = "b", .time = 2}, {._id = "c", .status = 2}});
  server.On("/public/mail/remove", Success(R"({"ok":1})"));
  // The list changes between making these requests and awaiting them, so a remembered position
  // would hit the wrong mail. "b" becomes read here, yet delReadedMails takes only "c".
  const Task<> requests[] = {box.delMail("a", {}), box.getAttach("b", {}), box.delReadedMails()};
  box.addMail({._id = "new", .time = 4});
  box.sortMails();
  for (const Task<>& request : requests) Await(request);
  EXPECT_EQ(Listed(), "new0 b2 ");

  server.On("/public/mail/remove", Success(R"({"ok":0})"));
  Await(box.delMail("b", {}));
  EXPECT_EQ(box.mailCnt(), 2);
}

}  // namespace
}  // namespace dl
