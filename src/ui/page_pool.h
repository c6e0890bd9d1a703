/// Closed pages that wait, hidden, for the next opening of their name.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "ui/page.h"

namespace dl {

class PagePool {
 public:
  void Put(const std::string& name, Ref<Page> page);
  /// The page of that name that has waited longest, or none.
  Ref<Page> Take(std::string_view name);
  void Destroy(std::string_view name);

 private:
  std::map<std::string, std::deque<Ref<Page>>, std::less<>> dic_;
};

}  // namespace dl
