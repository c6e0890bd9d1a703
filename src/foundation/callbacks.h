/// The callback types that several rooms share.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace dl {

using CallBack = std::function<void()>;
using StringCallBack = std::function<void(const std::string& s)>;
using objectCallBack = std::function<void(const std::any& o)>;
using IntStringCallBack = std::function<void(int i, const std::string& s)>;

/// A listener of the event bus that answers. It takes one argument or none.
template <class... Arg>
using EventDelegate = std::function<bool(const Arg&... arg)>;

}  // namespace dl
