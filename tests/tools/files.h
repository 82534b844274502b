// What the tools' tests read back of a run: a whole file, and the one line
// with which a tool or script refuses what it was given.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The file's bytes, "" when it is missing.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Whether `said` is one line that starts with `start` and holds `holds`.
inline ::testing::AssertionResult OneLineSaying(const std::string& said, const std::string& start,
                                                const std::string& holds) {
  if (said.empty() || said.find('\n') != said.size() - 1) return ::testing::AssertionFailure() << "not one line: " << said;
  if (said.rfind(start, 0) != 0) return ::testing::AssertionFailure() << "does not start with " << start << ": " << said;
  if (said.find(holds) == std::string::npos) return ::testing::AssertionFailure() << "says no " << holds << ": " << said;
  return ::testing::AssertionSuccess();
}
