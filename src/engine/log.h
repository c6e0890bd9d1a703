/// The log. It writes nothing itself: the log file, the error dialogs and the tests all listen.
#pragma once

#include <string>

#include "engine/event.h"

namespace dl {

enum class LogType {
  Info,
  Warning,
  Error,
  Exception,  ///< A failure that nobody handled, as "TypeName: message".
};

namespace Log {

/// Any thread may write. Listeners hear other threads' messages in the next frame.
void Write(LogType type, std::string text) noexcept;

void Info(std::string text) noexcept;
void Warning(std::string text) noexcept;
void Error(std::string text) noexcept;

/// Raised on the main thread for every message.
Event<const std::string&, LogType>& MessageReceived();

/// Hands other threads' messages to the listeners. The frame loop calls it.
void DeliverQueued();

}  // namespace Log
}  // namespace dl
