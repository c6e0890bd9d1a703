/*
 * Issues random secrets and looks up what they stand for: an access token leads to a login hash, a
 * cookie to a Session. Each Session also keeps its latest replies, found by request number.
 */
#include "localserver/sessions.h"

#include "platform/crypto.h"

namespace dl::server {
namespace {

/// More than the client ever has under way at once.
constexpr std::size_t kRepliesKept = 64;

std::string NewSecret() {
  // 16 bytes give 32 hex digits.
  return Crypto::Hex(Crypto::RandomBytes(16));
}

}  // namespace

const Reply* Session::FindReply(std::string_view netid) const {
  for (const auto& [number, reply] : replies_) {
    // The pointer holds until 64 newer replies have pushed this one out.
    if (number == netid) return &reply;
  }
  return nullptr;
}

void Session::KeepReply(std::string netid, Reply reply) {
  // The oldest goes first, so there are never more than 64.
  if (replies_.size() == kRepliesKept) replies_.pop_front();
  replies_.emplace_back(std::move(netid), std::move(reply));
}

std::string Sessions::GrantAccess(std::string loginHash) {
  return loginByAccess_.emplace(NewSecret(), std::move(loginHash)).first->first;
}

std::string Sessions::LoginHashOf(const std::string& access) const {
  const auto entry = loginByAccess_.find(access);
  return entry == loginByAccess_.end() ? std::string() : entry->second;
}

std::string Sessions::Open(std::string guid) {
  return byCookie_.emplace(NewSecret(), std::move(guid)).first->first;
}

Session* Sessions::Find(const std::string& cookie) {
  const auto entry = byCookie_.find(cookie);
  // Map entries stay in place when others are added, so the pointer holds until CloseAll.
  return entry == byCookie_.end() ? nullptr : &entry->second;
}

}  // namespace dl::server
