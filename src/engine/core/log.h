#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/service.h"

namespace lanternfall {

enum class LogKind { Info, Warning, Error, Exception };

// Takes the log over from standard error for as long as it lives.
class LogSink : public Service<LogSink> {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogKind kind, std::string_view message) = 0;
};

// The developers' log. Nothing written here reaches the player.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogKind::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogKind::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogKind::Error, format, fmt::make_format_args(args...));
  }
  static void Exception(const std::exception& failure);

  static void WriteToStandardError(LogKind kind, std::string_view message);

 private:
  static void Format(LogKind kind, fmt::string_view format, fmt::format_args args);
};

// Calls out, logging a failure in place of passing it on. Returns whether the call got to its end.
template <class Call>
bool Guarded(Call&& call) {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return false;
  }
}

}  // namespace lanternfall
