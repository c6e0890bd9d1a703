/*
 * Checks the form for a delivery address. `FaultsOnSubmit` tells which fields stop the sending,
 * and `FaultsWhileTyping` which ones deserve a hint before that, and the two judge a phone
 * differently.
 */
#include "lobby/shop/address_rules.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

ExchangeAdress FormWith(std::string phone, std::string email) {
  return {"Asha", "Rao", std::move(phone), std::move(email), "12 Lake Road, Pune"};
}

TEST(AddressRules, OnlyThePhoneMayBeLeftEmpty) {
  EXPECT_EQ(FaultsOnSubmit({}),
            (AddressFaults{.firstName = true, .lastName = true, .email = true, .address = true}));
  EXPECT_FALSE(FaultsOnSubmit(FormWith("", "a@example.in")).Any());
}

TEST(AddressRules, APhoneIsSentWhenItIsDigitsAndHintedAtWhileItIsShort) {
  const struct {
    const char* phone;
    bool refused;
    bool hinted;
  } cases[] = {
      {"12345", false, true},       {"9876543210", false, true},    {"19876543210", false, false},
      {"98765 43210", true, false}, {"+919876543210", true, false}, {"123\n", true, true},
      {"१२३४", true, true}};
  for (const auto& [phone, refused, hinted] : cases) {
    const ExchangeAdress form = FormWith(phone, "a@example.in");
    EXPECT_EQ(FaultsOnSubmit(form), AddressFaults{.phone = refused}) << phone;
    EXPECT_EQ(FaultsWhileTyping(form), AddressFaults{.phone = hinted}) << phone;
  }
}

TEST(AddressRules, AnEmailAddressNeedsANameAndAWholeHost) {
  for (const char* email : {"a@example.in", "first.last-2_x@mail-1.example.info",
                            "a@[192.168.10.1]", "आशा@उदाहरण.in"}) {
    EXPECT_FALSE(FaultsOnSubmit(FormWith("", email)).email) << email;
  }
  // The last label needs two to four letters: "in" and "info" pass, "i" and "store" do not. A line
  // break at the end is refused too.
  for (const char* email :
       {"a", "a@example", "a@example.i", "a@example.store", "@example.in", "a b@example.in",
        "a,b@example.in", "a@example..in", "a@example.in\n"}) {
    EXPECT_TRUE(FaultsOnSubmit(FormWith("", email)).email) << email;
  }
}

TEST(AddressRules, AHugeEmailAddressIsJudgedLikeAnyOther) {
  std::string email = "a@";
  // Makes 800,000 characters, on which a matcher that recurses or backtracks could run out of
  // stack or time. The "!" below forces a failure at the very end, the costliest place for it.
  for (int label = 0; label < 200'000; ++label) email += "a-a.";
  EXPECT_FALSE(FaultsOnSubmit(FormWith("", email + "in")).email);
  EXPECT_TRUE(FaultsOnSubmit(FormWith("", email + "!")).email);
}

}  // namespace
}  // namespace dl
