#include "platform/reachability.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace dl::Reachability {
namespace {

std::optional<bool> fixedAnswer;

bool IsConnected(const ifaddrs& link) {
  if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) {
    return false;
  }
  return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

bool IsNetworkReachable() {
  if (fixedAnswer) return *fixedAnswer;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  for (const ifaddrs* link = links.get(); link; link = link->ifa_next) {
    if (IsConnected(*link)) return true;
  }
  return false;
}

void Override(std::optional<bool> reachable) {
  fixedAnswer = reachable;
}

}  // namespace dl::Reachability
