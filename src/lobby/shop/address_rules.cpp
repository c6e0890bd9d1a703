/*
 * Judges the form in two ways that share the check for empty fields: strictly when it is sent, and
 * by rough hints while the player types.
 */
#include "lobby/shop/address_rules.h"

#include "engine/strings.h"
#include "engine/utf8.h"
#include "platform/regex.h"

namespace dl {
namespace {

constexpr std::size_t kLocalPhoneLength = 10;

// The part after the last dot has two to four Latin letters or one to three digits, so "info"
// passes and "museum" does not.
constexpr std::string_view kEmailPattern =
    R"(^([\w\-.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w\-]+\.)+)))"
    R"(([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";
/// The letters of every script, with the vowel signs without which no Hindi word can be written.
constexpr std::string_view kWordCharacters = R"(\pL\pM\p{Nd}_)";

// An empty text matches, while a plus sign, a blank or a dash does not.
bool IsPhoneNumber(std::string_view text) {
  static const Regex digits("^[0-9]*$");
  return digits.IsMatch(text);
}

bool IsEmailAddress(std::string_view text) {
  // The replacement is a bare list of classes, so each \w in the pattern has to stand inside
  // square brackets.
  static const Regex email(ReplaceAll(kEmailPattern, R"(\w)", kWordCharacters));
  return email.IsMatch(text);
}

AddressFaults MissingFields(const ExchangeAdress& form) {
  return {.firstName = form.firstName.empty(),
          .lastName = form.lastName.empty(),
          .address = form.address.empty()};
}

}  // namespace

AddressFaults FaultsOnSubmit(const ExchangeAdress& form) {
  AddressFaults faults = MissingFields(form);
  faults.phone = !IsPhoneNumber(form.phone);
  faults.email = !IsEmailAddress(form.email);
  return faults;
}

AddressFaults FaultsWhileTyping(const ExchangeAdress& form) {
  AddressFaults faults = MissingFields(form);
  // Ten units or fewer set the mark and eleven clear it; an empty number is marked here although
  // it can be sent.
  faults.phone = Utf8::Utf16Length(form.phone) <= kLocalPhoneLength;
  faults.email = form.email.find('@') == std::string::npos;
  return faults;
}

}  // namespace dl
