#include "runtime/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/runtime.h"

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray continuation byte counts as a character of its own
}

}  // namespace

char32_t CodePointOf(const std::string& ch) {
  if (ch.empty()) return 0;
  unsigned char b0 = static_cast<unsigned char>(ch[0]);
  if (b0 < 0x80) return b0;
  size_t n = SequenceLength(b0);
  if (n == 1 || ch.size() < n) return 0xFFFD;
  char32_t cp = n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
  return cp;
}

std::string CharOf(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string FirstChar(const std::string& s) {
  if (s.empty()) return std::string();
  size_t n = SequenceLength(static_cast<unsigned char>(s[0]));
  return s.substr(0, n > s.size() ? s.size() : n);
}

std::vector<std::string> SplitChars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = SequenceLength(static_cast<unsigned char>(s[i]));
    if (i + n > s.size()) n = s.size() - i;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

bool IsSingleByteChar(const std::string& ch) {
  char32_t cp = CodePointOf(ch);
  if (cp < 0x80) return true;
  // Half-width katakana and punctuation, U+FF61 to U+FF9F, are single bytes in cp932.
  return cp >= 0xFF61 && cp <= 0xFF9F;
}

int PfKLEN(const std::string& s) { return static_cast<int>(SplitChars(s).size()); }

int PfLEN(const std::string& s) {
  int bytes = 0;
  for (const std::string& ch : SplitChars(s)) bytes += IsSingleByteChar(ch) ? 1 : 2;
  return bytes;
}

std::string PfKMID24(const std::string& s, int start, int length) {
  std::vector<std::string> chars = SplitChars(s);
  if (start < 1) start = 1;
  std::string out;
  for (int i = start - 1; i < static_cast<int>(chars.size()); ++i) {
    if (length >= 0 && i - (start - 1) >= length) break;
    out += chars[i];
  }
  return out;
}

std::string PfKLEFT24(const std::string& s, int n) { return n <= 0 ? std::string() : PfKMID24(s, 1, n); }

std::string PfKRIGHT24(const std::string& s, int n) {
  int len = PfKLEN(s);
  if (n <= 0) return std::string();
  if (n >= len) return s;
  return PfKMID24(s, len - n + 1);
}

int PfKINSTR(const std::string& s, const std::string& find, int start) {
  std::vector<std::string> chars = SplitChars(s);
  std::vector<std::string> needle = SplitChars(find);
  if (start < 1) start = 1;
  if (needle.empty()) return start <= static_cast<int>(chars.size()) ? start : 0;
  for (int i = start - 1; i + static_cast<int>(needle.size()) <= static_cast<int>(chars.size()); ++i) {
    bool match = true;
    for (size_t j = 0; j < needle.size() && match; ++j) match = chars[i + j] == needle[j];
    if (match) return i + 1;
  }
  return 0;
}

std::string PfSTR244(float value) {
  if (!std::isfinite(value)) RaiseRuntimeError(kErrOverflow);
  double v = value;
  std::string sign = v < 0 ? "-" : " ";
  if (v == 0) return " 0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.5e", std::fabs(v));
  // buf is "d.ddddde+XX": six significant digits and the exponent.
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 5);
  int exponent = std::atoi(buf + 8);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string body;
  if (exponent >= 0) {
    int intDigits = exponent + 1;
    if (static_cast<int>(digits.size()) <= intDigits) {
      body = digits + std::string(intDigits - digits.size(), '0');
    } else {
      body = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  } else {
    body = "." + std::string(-exponent - 1, '0') + digits;
  }
  return sign + body;
}

float PfVAL(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  size_t begin = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool any = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, any = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, any = true;
  }
  if (!any) return 0;
  std::string number = s.substr(begin, i - begin);
  // An exponent counts only when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    if (j > expDigits) number += "e" + s.substr(i + 1, j - i - 1);
  }
  double v = std::strtod(number.c_str(), nullptr);
  float f = static_cast<float>(v);
  if (!std::isfinite(f)) RaiseRuntimeError(kErrOverflow);
  return f;
}

float PnFInt(float v) { return std::floor(v); }

long PbFstInt(float v) {
  if (!std::isfinite(v) || std::fabs(v) > 2.0e9f) RaiseRuntimeError(kErrOverflow);
  return std::lround(v);
}
