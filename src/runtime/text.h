// String and number services of the runtime layer.
//
// Texts are UTF-8 inside the program. A character is single-byte when its
// code page 932 form takes one byte (ASCII and the half-width katakana such
// as "ﾝ" and "ﾀ") and double-byte otherwise. The K-functions count
// characters; positions start at 1 and 0 means "not found".
#pragma once

#include <string>
#include <vector>

// The characters of a text, one string each.
std::vector<std::string> SplitChars(const std::string& s);
// The first character of a text ("" for an empty text).
std::string FirstChar(const std::string& s);
// The code point of the (first) character of `ch`; U+FFFD for a broken
// sequence, 0 for an empty text.
char32_t CodePointOf(const std::string& ch);
// The UTF-8 text of a code point (at most U+10FFFF).
std::string CharOf(char32_t cp);
// True when the (first) character of `ch` takes one byte in code page 932.
bool IsSingleByteChar(const std::string& ch);

int PfKLEN(const std::string& s);                                      // characters
int PfLEN(const std::string& s);                                       // code page 932 bytes
std::string PfKMID24(const std::string& s, int start, int length = -1);  // -1: to the end
std::string PfKLEFT24(const std::string& s, int n);
std::string PfKRIGHT24(const std::string& s, int n);
int PfKINSTR(const std::string& s, const std::string& find, int start = 1);

// The number text: a blank (or "-"), then the value rounded to six
// significant digits, plain decimal, no zero before the point, no trailing
// zeros and no bare point. 0.4242 gives " .4242", -3 gives "-3".
std::string PfSTR244(float value);
// The leading number of a text (leading blanks skipped), else 0.
float PfVAL(const std::string& s);
// INT: the largest whole number not above v.
float PnFInt(float v);
// The nearest whole number; halves go away from zero.
long PbFstInt(float v);
