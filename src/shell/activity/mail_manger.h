/// The player's mails. Each login replaces them; those dated in the future are held back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/task.h"
#include "foundation/callbacks.h"
#include "foundation/stuff_object.h"
#include "shell/activity/mail_data.h"

namespace dl {

class MailManger : public StuffObject<MailManger> {
 public:
  static constexpr int maxMailNum = 99;

  static Task<std::vector<MailData>> getMailAsync();
  void initMails(const std::vector<MailData>& lst);

  int mailCnt() const { return static_cast<int>(mails.size()); }
  /// Replaces the visible mail of the same `_id`, or appends this one.
  void addMail(const MailData& mail);
  /// By status, and within one the newest first.
  void sortMails();

  // What a mail page needs, in mail_manger_operations.cpp. The list may change while a request
  // runs, so a reply finds its mails by `_id`. After a failure no callback is called.

  bool hasNewMail() const;
  bool hasAttachMail() const;
  void modifyMail2Status(std::string_view mid, int status);

  /// Shows the held-back mails whose date has come.
  void getMailsFromHide();
  /// Drops the mails that are more than 30 days old.
  void removeExpiredMail();
  Task<> getMail();
  Task<> getSinglemail(std::string id);

  /// The callback gets the server's `MailData`.
  Task<> readMail(std::string mid, objectCallBack cb);

  /// These four send nothing when no visible mail is concerned.
  Task<> delMail(std::string mid, CallBack cb);
  Task<> delReadedMails();
  Task<> getAttach(std::string mid, CallBack cb);
  Task<> getAttachs();

  std::vector<MailData> mails;
  std::vector<MailData> hideMails;
  /// Raised after every sort.
  Event<> mailsUpdate;

 private:
  static bool IsDue(const MailData& mail);

  /// Among the visible mails; null when there is none.
  MailData* Find(std::string_view id);
  void Receive(const MailData& mail);
  void Remove(const std::vector<std::string>& ids);
  void SetStatus(const std::vector<std::string>& ids, int status);
};

}  // namespace dl
