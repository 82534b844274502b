// The key scripts that the headless runner and the program benchmark read:
// every escape, whole UTF-8 characters as keys, and each fault told with the
// character where its escape starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/key_script.h"

namespace {

using Keys = std::vector<std::string>;

TEST(KeyScript, ReadsEveryEscape) {
  struct Case {
    const char* script;
    Keys keys;
  } cases[] = {
      {"", {}},
      {"12", {"1", "2"}},
      {"\\n\\r", {"\r", "\r"}},
      {"\\b\\t\\e\\f", {"\b", "\t", "\x1b", "\f"}},
      {"\\s\\\\\\_", {" ", "\\", ""}},
      {"\\x41\\x0a\\xff\\xAb", {"A", "\n", "\xff", "\xab"}},
      {"\\x00", {std::string(1, '\0')}},
      // A whole character is one key; a stray byte is a key of its own.
      {"５あ-", {"５", "あ", "-"}},
      {"\xff" "a\xe3\x81", {"\xff", "a", "\xe3\x81"}},
      {"k\\_k", {"k", "", "k"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Keys keys = {"before"};
    keyscript::Error error;
    ASSERT_TRUE(keyscript::Parse(c.script, keys, error)) << keyscript::Describe(error);
    Keys expected = {"before"};
    expected.insert(expected.end(), c.keys.begin(), c.keys.end());
    EXPECT_EQ(keys, expected);
  }
}

TEST(KeyScript, TellsWhereAFaultIs) {
  struct Case {
    const char* script;
    size_t position;
    const char* what;
  } cases[] = {
      {"\\q", 1, "unknown escape \\q"},
      {"12\\N", 3, "unknown escape \\N"},
      {"\\あ", 1, "unknown escape \\あ"},
      // Positions count characters, escapes whole.
      {"あい\\n\\x41\\z", 9, "unknown escape \\z"},
      {"ab\\", 3, "the script ends with a lone backslash"},
      {"\\x4", 1, "\\x needs two hexadecimal digits"},
      {"1\\x", 2, "\\x needs two hexadecimal digits"},
      {"\\x4g", 1, "\\x needs two hexadecimal digits"},
      {"\\x+F", 1, "\\x needs two hexadecimal digits"},
      {"\\x F", 1, "\\x needs two hexadecimal digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Keys keys = {"before"};
    keyscript::Error error;
    EXPECT_FALSE(keyscript::Parse(c.script, keys, error));
    EXPECT_EQ(error.position, c.position);
    EXPECT_EQ(error.what, c.what);
    EXPECT_EQ(keys, Keys{"before"});  // nothing of a faulty script is taken
  }
  keyscript::Error error{4, "unknown escape \\q"};
  EXPECT_EQ(keyscript::Describe(error), "position 4: unknown escape \\q");
}

}  // namespace
