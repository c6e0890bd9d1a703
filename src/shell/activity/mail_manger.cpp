/*
 * Keeps the visible mails apart from those that are not yet due by the server's clock. `initMails`
 * empties both lists and sends each mail through `Receive`, which picks the list. `addMail` leaves
 * the order alone and tells nobody, so a batch of changes should end with `sortMails`, which also
 * raises `mailsUpdate`.
 */
#include "shell/activity/mail_manger.h"

#include <algorithm>

#include "net/clock/server_time.h"
#include "net/http/network_manager.h"

namespace dl {

Task<std::vector<MailData>> MailManger::getMailAsync() {
  return NetworkManager::Stuff().RequestMustSuccessAsync<std::vector<MailData>>(
      GameHttp::MailsGatter);
}

void MailManger::initMails(const std::vector<MailData>& lst) {
  mails.clear();
  hideMails.clear();
  for (const MailData& mail : lst) Receive(mail);
  sortMails();
}

void MailManger::addMail(const MailData& mail) {
  if (MailData* const known = Find(mail._id)) {
    *known = mail;
  } else {
    mails.push_back(mail);
  }
}

void MailManger::sortMails() {
  std::ranges::stable_sort(mails, [](const MailData& one, const MailData& other) {
    // A lower status wins over a later date: an old mail of status 0 stands before a new one of
    // status 2.
    return one.status != other.status ? one.status < other.status : one.time > other.time;
  });
  mailsUpdate();
}

bool MailManger::IsDue(const MailData& mail) {
  return mail.time <= static_cast<double>(ServerTime::Tickets());
}

// The pointer leads into `mails`, so adding, removing or sorting may leave it on another mail or
// on none.
MailData* MailManger::Find(std::string_view id) {
  const auto found = std::ranges::find(mails, id, &MailData::_id);
  return found == mails.end() ? nullptr : &*found;
}

void MailManger::Receive(const MailData& mail) {
  if (IsDue(mail)) {
    addMail(mail);
  } else {
    hideMails.push_back(mail);
  }
}

}  // namespace dl
