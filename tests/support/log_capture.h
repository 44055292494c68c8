#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace lanternfall {

// Collects the log of a test, and fails the test for every error that it did not take.
class LogCapture final : public LogSink {
 public:
  ~LogCapture() override;

  void Write(LogKind kind, std::string_view message) override { _lines.push_back({kind, std::string(message)}); }

  // How many lines of that kind contain the text.
  int Count(LogKind kind, std::string_view text) const;
  // Marks the errors and exceptions that contain the text as expected, and says how many there were.
  int TakeErrors(std::string_view text);

 private:
  struct Line {
    LogKind Kind;
    std::string Message;
  };

  std::vector<Line> _lines;
};

}  // namespace lanternfall
