/*
 * Formats each message once, then hands it to the current LogSink, or to standard error while
 * there is none.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace lanternfall {

void Log::Exception(const std::exception& failure) {
  const std::string_view message = failure.what();
  // The text goes in as an argument, so braces inside it are not read as placeholders.
  Format(LogKind::Exception, "{}", fmt::make_format_args(message));
}

void Log::WriteToStandardError(LogKind kind, std::string_view message) {
  constexpr const char* Labels[] = {"info", "warning", "error", "exception"};
  // The precision bounds the print, because a string_view need not end in a null.
  std::fprintf(stderr, "%s: %.*s\n", Labels[static_cast<int>(kind)], static_cast<int>(message.size()), message.data());
}

void Log::Format(LogKind kind, fmt::string_view format, fmt::format_args args) {
  const std::string message = fmt::vformat(format, args);
  if (LogSink::IsAvailable()) {
    LogSink::Current().Write(kind, message);
  } else {
    WriteToStandardError(kind, message);
  }
}

}  // namespace lanternfall
