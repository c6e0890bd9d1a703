/// The error codes that the server answers with. Each is also a key of the language files.
#pragma once

#include <string>
#include <string_view>

#include "engine/exception.h"

namespace dl::server {

/// Ends a command with the error code that is its message, and undoes what the command did.
class Refusal : public Exception {
 public:
  // Copies the code, so the view need not outlive the call.
  explicit Refusal(std::string_view code) : Exception(std::string(code)) {}
};

// Both arguments are evaluated before the check, so the condition must not rely on the code being
// chosen only on failure.
inline void Require(bool condition, std::string_view code) {
  if (!condition) throw Refusal(code);
}

namespace error {

// These strings go out in replies and serve as language keys, so changing one means changing its
// key in the language files as well.
constexpr std::string_view kLogout = "logout";
constexpr std::string_view kLoginInvalid = "login_invalid";
constexpr std::string_view kBadRequest = "bad_request";
constexpr std::string_view kUnknownCommand = "unknown_command";
// Also the refusal used when SetFaultPercent picks the faults.
constexpr std::string_view kServerBusy = "server_busy";
constexpr std::string_view kServerError = "server_error";
constexpr std::string_view kStorageFailed = "storage_failed";
constexpr std::string_view kBindTaken = "bind_taken";
constexpr std::string_view kBindOnlyLogin = "bind_only_login";
constexpr std::string_view kRoleMissing = "role_missing";
constexpr std::string_view kNameInvalid = "name_invalid";
constexpr std::string_view kNameLocked = "name_locked";
// Player::Charge uses this for any item but coupons, which have the code below.
constexpr std::string_view kItemNotEnough = "item_not_enough";
constexpr std::string_view kCouponsNotEnough = "coupons_not_enough";
constexpr std::string_view kBattleUnknown = "battle_unknown";
constexpr std::string_view kBattleImpossible = "battle_impossible";
constexpr std::string_view kAdLimit = "ad_limit";
constexpr std::string_view kAddressMissing = "address_missing";
constexpr std::string_view kBetPlaced = "bet_placed";
constexpr std::string_view kBetNotRefundable = "bet_not_refundable";
constexpr std::string_view kRewardNotEarned = "reward_not_earned";
constexpr std::string_view kRewardClaimed = "reward_claimed";

// Kept by hand: a new code must be added here too, for the compiler does not notice one that is
// left out. The array takes its size from the entries, so a loop over it needs no separate count.
inline constexpr std::string_view kAll[] = {
    kLogout,           kLoginInvalid,  kBadRequest,     kUnknownCommand,   kServerBusy,
    kServerError,      kStorageFailed, kBindTaken,      kBindOnlyLogin,    kRoleMissing,
    kNameInvalid,      kNameLocked,    kItemNotEnough,  kCouponsNotEnough, kBattleUnknown,
    kBattleImpossible, kAdLimit,       kAddressMissing, kBetPlaced,        kBetNotRefundable,
    kRewardNotEarned,  kRewardClaimed};

}  // namespace error
}  // namespace dl::server
