/*
 * Fails the running test when the capture is destroyed with errors still in it; TakeErrors removes
 * the expected ones before that.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lanternfall {

LogCapture::~LogCapture() {
  for (const Line& line : _lines) {
    if (line.Kind >= LogKind::Error) ADD_FAILURE() << "Unexpected error in the log: " << line.Message;
  }
}

int LogCapture::Count(LogKind kind, std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      _lines, [&](const Line& line) { return line.Kind == kind && line.Message.find(text) != std::string::npos; }));
}

// Erases what it counts, so a second call with the same text gives 0.
int LogCapture::TakeErrors(std::string_view text) {
  return static_cast<int>(std::erase_if(_lines, [&](const Line& line) {
    return line.Kind >= LogKind::Error && line.Message.find(text) != std::string::npos;
  }));
}

}  // namespace lanternfall
