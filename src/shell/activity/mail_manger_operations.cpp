// Reading, deleting and refreshing mails, and collecting their attachments.

#include <algorithm>

#include "net/clock/server_time.h"
#include "net/http/network_manager.h"
#include "shell/activity/mail_manger.h"

namespace dl {
namespace {

// That is 2,592,000,000 ms, more than a 32-bit signed integer can hold.
constexpr std::int64_t kMailLifetime = 30 * TimeSpan::kMillisPerDay;

bool IsDone(const MailData& mail) {
  return mail.status >= MailData::kDone;
}

// An unread mail with an attachment counts as well, so `getAttachs` also covers mails that were
// never opened.
bool HasAttachmentWaiting(const MailData& mail) {
  return !mail.attr.empty() && !IsDone(mail);
}

std::vector<std::string> IdsOf(const std::vector<MailData>& mails, bool matches(const MailData&)) {
  std::vector<std::string> ids;
  for (const MailData& mail : mails) {
    if (matches(mail)) ids.push_back(mail._id);
  }
  return ids;
}

// `JsonData` is the default for requests whose reply is not looked at, as with the attachments
// below.
template <class Reply = JsonData>
Task<Reply> Ask(int command, RequestForm form = {}) {
  return NetworkManager::Stuff().RequestMustSuccessAsync<Reply>(command, std::move(form));
}

}  // namespace

bool MailManger::hasNewMail() const {
  return std::ranges::any_of(mails,
                             [](const MailData& mail) { return mail.status <= MailData::kNew; });
}

bool MailManger::hasAttachMail() const {
  return std::ranges::any_of(mails, HasAttachmentWaiting);
}

// Goes through `SetStatus`, so the list is sorted and `mailsUpdate` raised even if no visible mail
// has this id.
void MailManger::modifyMail2Status(std::string_view mid, int status) {
  SetStatus({std::string(mid)}, status);
}

void MailManger::getMailsFromHide() {
  for (const MailData& mail : hideMails) {
    if (IsDue(mail)) addMail(mail);
  }
  sortMails();
}

void MailManger::removeExpiredMail() {
  const auto oldestKept = static_cast<double>(ServerTime::Tickets() - kMailLifetime);
  // A mail of exactly 30 days stays, as the comparison is strict. The held-back mails are not
  // touched.
  std::erase_if(mails, [oldestKept](const MailData& mail) { return mail.time < oldestKept; });
}

Task<> MailManger::getMail() {
  initMails(co_await getMailAsync());
}

Task<> MailManger::getSinglemail(std::string id) {
  const MailData mail = co_await Ask<MailData>(GameHttp::MailContentGetter, {{"id", id}});
  Receive(mail);
  // A mail that was held back changes nothing the player sees, so neither a sort nor an event is
  // needed.
  if (IsDue(mail)) sortMails();
}

// `mid` and `cb` are taken by value because the coroutine still uses them after the reply, when
// the caller's own arguments may be gone.
Task<> MailManger::readMail(std::string mid, objectCallBack cb) {
  const MailData reply = co_await Ask<MailData>(GameHttp::MailRead, {{"id", mid}});
  if (MailData* const mail = Find(mid)) {
    // Only a new mail moves on: to `kDone` without an attachment, otherwise to
    // `kAttachmentWaiting`. Without this test, reading a mail again after its attachment was
    // collected would set it back to waiting.
    if (mail->status == MailData::kNew) {
      mail->status = mail->attr.empty() ? MailData::kDone : MailData::kAttachmentWaiting;
    }
    // Only the text is taken from the reply; the status comes from the step above. The callback
    // gets the whole reply, even if the mail has left the list meanwhile.
    mail->content = reply.content;
  }
  sortMails();
  if (cb) cb(reply);
}

Task<> MailManger::delMail(std::string mid, CallBack cb) {
  if (!Find(mid)) co_return;
  const MailDelData reply = co_await Ask<MailDelData>(GameHttp::MailDel, {{"id", mid}});
  if (reply.ok == 1) Remove({mid});
  if (cb) cb();
}

Task<> MailManger::delReadedMails() {
  // The ids are noted before the request, which names no mail itself. A mail that becomes done
  // while it runs therefore stays in the list.
  const std::vector<std::string> ids = IdsOf(mails, IsDone);
  if (ids.empty()) co_return;
  const MailDelData reply = co_await Ask<MailDelData>(GameHttp::MailDel);
  if (reply.ok == 1) Remove(ids);
}

Task<> MailManger::getAttach(std::string mid, CallBack cb) {
  if (!Find(mid)) co_return;
  co_await Ask(GameHttp::MilAttchGatter, {{"id", mid}});
  SetStatus({mid}, MailData::kDone);
  if (cb) cb();
  // `SetStatus` has already raised this event once, before `cb`; listeners run again here after
  // `cb` has done its part.
  mailsUpdate();
}

Task<> MailManger::getAttachs() {
  const std::vector<std::string> ids = IdsOf(mails, HasAttachmentWaiting);
  if (ids.empty()) co_return;
  co_await Ask(GameHttp::MilAttchGatterFast);
  // Uses the ids from before the request, so a mail that arrived meanwhile keeps its status. Ids
  // that are no longer visible are skipped.
  SetStatus(ids, MailData::kDone);
}

// Ids without a visible mail are ignored, and the sort raises `mailsUpdate` in either case.
void MailManger::Remove(const std::vector<std::string>& ids) {
  std::erase_if(mails, [&](const MailData& mail) { return std::ranges::count(ids, mail._id) > 0; });
  sortMails();
}

void MailManger::SetStatus(const std::vector<std::string>& ids, int status) {
  for (const std::string& id : ids) {
    if (MailData* const mail = Find(id)) mail->status = status;
  }
  // Sorting once after the loop raises a single event for the whole batch.
  sortMails();
}

}  // namespace dl
