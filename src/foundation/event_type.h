/// The events of the bus. Only their names travel on it.
#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace dl {

enum class EVENTTYPE {
  SWITCH_PAGE = 0,
  SWITCH_WAITER = 1,
  SWITCH_WEBVIEW = 3,
  FILTER_BUTTON_CLICK = 4,
  FILTER_BUTTON_KEY_CLICK = 5,
  TIME_SECOND_UPDATE = 6,  ///< With the server's `DateTime`.
  TIME_HOUR_UPDATE = 8,    ///< With the server's `DateTime`.
  REFRESH_UI = 9,
  PAGE_BLOCK = 13,
  DIALOG_BLOCK = 14,
  INPUT_BLOCK = 15,
  PAGE_BLOCK_OFFSET = 16,
  ATTR_UPDATE = 18,
  MSG_TAG_UPDATE = 19,
  SWITCH_DAY = 20,
};
BOOST_DESCRIBE_ENUM(EVENTTYPE, SWITCH_PAGE, SWITCH_WAITER, SWITCH_WEBVIEW, FILTER_BUTTON_CLICK,
                    FILTER_BUTTON_KEY_CLICK, TIME_SECOND_UPDATE, TIME_HOUR_UPDATE, REFRESH_UI,
                    PAGE_BLOCK, DIALOG_BLOCK, INPUT_BLOCK, PAGE_BLOCK_OFFSET, ATTR_UPDATE,
                    MSG_TAG_UPDATE, SWITCH_DAY)

inline std::string_view EventKey(EVENTTYPE type) {
  return boost::describe::enum_to_string(type, "");
}

}  // namespace dl
