// headless_runner: runs a program against the scripted backend and writes
// what its window would show.
//
//   headless_runner [options] [PROGRAM]
//
// PROGRAM is one of the programs built with the project (lumrow, ...); with
// none, a small built-in scene of every drawing operation runs ("fault" is a
// built-in program that fails at its first Enter, to show the error screen).
// The key script is given with --keys or --keys-file; each character is one
// key press, with the escapes of tools/key_script.h (\n Enter, \_ a poll that
// finds no key, ...).
//
// Into the output folder go a PNG of the screen at each key wait (the
// picture just before the key is taken, named after the keys that led
// there: 003-after-1-2.png, 004-after-1-2-Enter.png), one at the end
// (NNN-end.png), and log.txt: every drawing operation, every formula text
// that the typesetter was given (position and colour), and where each
// picture was taken. The long mode (--long) is for soaks of any length: it
// keeps only what the screen shows, logs only how the run ended and writes
// one picture, at the end. The pictures of an earlier run in the folder
// are removed first; nothing else there is touched, and a log.txt there
// that this runner did not write stops the run.
//
// The exit status and the last line printed tell how the run ended: 0
// "script used up", 3 "program ended", 4 "error screen: line L, code C",
// 1 a failure (an exception no start-up caught), 2 bad arguments.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/lumrow/lumrow.h"
#include "lessons/pellmere/pellmere.h"
#include "lessons/quorrel/quorrel.h"
#include "runtime/cairo_renderer.h"
#include "runtime/display_list.h"
#include "runtime/runtime.h"
#include "runtime/scripted_backend.h"
#include "runtime/text.h"
#include "shell/shell.h"
#include "tools/key_script.h"
#include "tools/whole_number.h"

namespace {

int SceneMain();
int FaultMain();

struct Program {
  const char* name;
  int (*main)();
};

const std::vector<Program>& Programs() {
  static const std::vector<Program> programs = {
      {"scene", SceneMain},
      {"fault", FaultMain},
      {"lumrow", LumrowMain},
      {"pellmere", PellmereMain},
      {"quorrel", QuorrelMain},
  };
  return programs;
}

// The names of the keys that are not letters or digits, as they read in a
// picture's name and the log.
struct KeyName {
  const char* key;
  const char* name;
};
constexpr KeyName kKeyNames[] = {
    {"\r", "Enter"},   {"\n", "Enter"},  {"\b", "BS"},       {"\t", "Tab"},     {"\x1b", "Esc"},
    {" ", "Space"},    {"-", "minus"},   {".", "dot"},       {"/", "slash"},    {"+", "plus"},
    {"*", "star"},     {"=", "equals"},  {"(", "lparen"},    {")", "rparen"},   {",", "comma"},
    {"_", "underscore"},
};

// A key as it reads in a file name or the log.
std::string KeyLabel(const std::string& key) {
  for (const KeyName& k : kKeyNames)
    if (key == k.key) return k.name;
  if (key.size() == 1) {
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (std::isalnum(c)) return key;
    char buf[8];
    std::snprintf(buf, sizeof buf, "x%02X", c);
    return buf;
  }
  // Not ASCII: its code point.
  char buf[16];
  std::snprintf(buf, sizeof buf, "U%04X", static_cast<unsigned>(CodePointOf(key)));
  return buf;
}

// Whether `label` is one that KeyLabel gives.
bool IsKeyLabel(const std::string& label) {
  for (const KeyName& k : kKeyNames)
    if (label == k.name) return true;
  auto hex = [&](size_t from) {
    return std::all_of(label.begin() + static_cast<std::ptrdiff_t>(from), label.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'); });
  };
  if (label.size() == 1) return std::isalnum(static_cast<unsigned char>(label[0])) != 0;
  if (label[0] == 'x') return label.size() == 3 && hex(1);
  return label[0] == 'U' && label.size() >= 5 && label.size() <= 7 && hex(1);
}

// Whether a file of the output folder is a picture this runner writes: a
// numbered one, "NNN-start.png", "NNN-end.png" or "NNN-after-" and up to
// eight key labels, or the long mode's "end.png". Only these are cleared
// from a folder before a run; any other file there is the user's.
bool IsRunnerPicture(const std::string& name) {
  const std::string suffix = ".png";
  if (name == "end" + suffix) return true;
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  size_t digits = 0;
  while (digits < stem.size() && std::isdigit(static_cast<unsigned char>(stem[digits]))) ++digits;
  if (digits < 3 || digits >= stem.size() || stem[digits] != '-') return false;
  const std::string label = stem.substr(digits + 1);
  if (label == "start" || label == "end") return true;
  if (label.rfind("after-", 0) != 0) return false;
  // The labels of the keys, each after a "-"; "minus" is the label of "-".
  std::vector<std::string> keys;
  std::stringstream ss(label.substr(6));
  for (std::string key; std::getline(ss, key, '-');) keys.push_back(key);
  if (label.back() == '-' || keys.empty() || keys.size() > 8) return false;
  return std::all_of(keys.begin(), keys.end(), [](const std::string& k) { return !k.empty() && IsKeyLabel(k); });
}

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') out += '\\', out += c;
    else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else out += c;
  }
  return out + "\"";
}

const char* KindName(OpKind kind) {
  switch (kind) {
    case OpKind::Line: return "Line";
    case OpKind::Box: return "Box";
    case OpKind::FilledBox: return "FilledBox";
    case OpKind::Circle: return "Circle";
    case OpKind::Arc: return "Arc";
    case OpKind::Disc: return "Disc";
    case OpKind::Sector: return "Sector";
    case OpKind::Polyline: return "Polyline";
    case OpKind::Polygon: return "Polygon";
    case OpKind::Text: return "Text";
    case OpKind::Clear: return "Clear";
  }
  return "?";
}

std::string Describe(const DrawOp& op) {
  std::ostringstream o;
  o << KindName(op.kind);
  auto pt = [&](float x, float y) { o << " (" << x << "," << y << ")"; };
  switch (op.kind) {
    case OpKind::Line:
    case OpKind::Box:
    case OpKind::FilledBox:
      pt(op.x1, op.y1);
      pt(op.x2, op.y2);
      break;
    case OpKind::Circle:
    case OpKind::Disc:
      pt(op.x1, op.y1);
      o << " r " << op.r;
      break;
    case OpKind::Arc:
    case OpKind::Sector:
      pt(op.x1, op.y1);
      o << " r " << op.r << " from " << op.start << " to " << op.end;
      break;
    case OpKind::Polyline:
    case OpKind::Polygon:
      for (const Point& p : op.points) pt(p.x, p.y);
      break;
    case OpKind::Text:
      pt(op.x1, op.y1);
      break;
    case OpKind::Clear:
      return o.str();
  }
  o << " colour " << op.colour;
  if (op.kind == OpKind::FilledBox || op.kind == OpKind::Disc || op.kind == OpKind::Sector || op.kind == OpKind::Polygon)
    o << " fill " << op.fill;
  if (op.kind == OpKind::Text) {
    o << " font " << op.font.face << " " << op.font.size << (op.font.bold ? " bold" : "") << (op.font.italic ? " italic" : "")
      << " hs " << op.hs << " vs " << op.vs << " " << Quoted(op.text);
  } else {
    o << " pen " << op.penWidth;
  }
  return o.str();
}

// ---------------------------------------------------------------------------
// The backend: the scripted one, logging as it goes and keeping the picture.

// Thrown at the first idle call: only the error screen idles, and it waits
// for nothing but the window's close.
struct ErrorScreenReached {};

class RunnerBackend : public ScriptedBackend {
 public:
  // `logOps` false logs neither operations nor formulas (the long mode).
  RunnerBackend(std::ostream& log, bool allOps, bool logOps) : log_(log), allOps_(allOps), logOps_(logOps) {}

  void Draw(const DrawOp& op) override {
    ScriptedBackend::Draw(op);
    DisplayList::Change change = picture_.Add(op);
    ++ops_;
    peakKept_ = std::max(peakKept_, Ops().size());
    if (logOps_ && (allOps_ || change.kept || change.cleared))
      log_ << "op " << ops_ << (change.kept || change.cleared ? ": " : " (hidden): ") << Describe(op) << "\n";
  }
  void NoteFormula(const std::string& text, float x, float y, int colour) override {
    ScriptedBackend::NoteFormula(text, x, y, colour);
    if (logOps_) log_ << "formula (" << x << "," << y << ") colour " << colour << " " << Quoted(text) << "\n";
  }
  void Idle() override {
    ScriptedBackend::Idle();
    throw ErrorScreenReached{};
  }
  const DisplayList& Picture() const { return picture_; }
  // The most operations the scripted record held at once.
  size_t PeakKept() const { return peakKept_; }

  // The line and code that the error screen shows ("L,C" before its message),
  // or false when the screen shows no such text.
  bool ErrorShown(int& line, int& code) const {
    for (const DisplayList::Entry& e : picture_.Entries())
      if (e.op.kind == OpKind::Text && e.op.text.find("エラーが発生しました") != std::string::npos &&
          std::sscanf(e.op.text.c_str(), " %d , %d", &line, &code) == 2)
        return true;
    return false;
  }

 private:
  std::ostream& log_;
  bool allOps_;
  bool logOps_;
  DisplayList picture_;
  long ops_ = 0;
  size_t peakKept_ = 0;
};

struct Options {
  std::string program = "scene";
  std::string keys;
  std::string keysFile;
  std::string out = "headless-out";
  int width = 1440, height = 720;
  std::string clock = "12:00:00";
  std::vector<float> randoms;
  bool allOps = false;
  bool pictures = true;
  bool longRun = false;
};

void Usage(std::FILE* to) {
  std::fprintf(to,
               "usage: headless_runner [options] [PROGRAM]\n"
               "Runs PROGRAM against a key script and writes a PNG of the screen at each key wait\n"
               "and at the end, and log.txt with the drawing operations and formula texts.\n"
               "  PROGRAM            ");
  for (const Program& p : Programs()) std::fprintf(to, "%s ", p.name);
  std::fprintf(to,
               "(default: scene, a built-in scene;\n"
               "                     fault fails at its first Enter and shows the error screen)\n"
               "  -k, --keys KEYS    key presses; escapes: \\n or \\r Enter, \\b Backspace, \\t Tab,\n"
               "                     \\e Escape, \\f character 12, \\s blank, \\\\ backslash,\n"
               "                     \\_ a poll that finds no key, \\xHH a byte\n"
               "  --keys-file FILE   key presses read from FILE, with the same escapes, after those of\n"
               "                     --keys; line breaks in the file are not keys (use \\n)\n"
               "  -o, --out DIR      output folder (default: headless-out); the pictures an earlier run\n"
               "                     wrote there (NNN-label.png, end.png) are removed, nothing else\n"
               "  --size WxH         picture size in pixels (default: 1440x720)\n"
               "  --clock hh:mm:ss   the time of day the program reads, which seeds it (default: 12:00:00)\n"
               "  --random r,r,...   fixed values for the random numbers, used first\n"
               "  --all-ops          also log operations drawn out of sight (the measuring line)\n"
               "  --no-pictures      write log.txt only (the log still names each picture)\n"
               "  --long             long runs of any number of keys: keeps only the operations the\n"
               "                     screen shows, logs only the start and how the run ended, and\n"
               "                     writes one picture, end.png (none with --no-pictures); the last\n"
               "                     line but one adds the operations drawn and the most kept at once\n"
               "How the run ended is the last line printed, and the exit status:\n"
               "  0  script used up                the key script ran out at a wait\n"
               "  3  program ended                 the program ended (its end item, PsEND)\n"
               "  4  error screen: line L, code C  the program reached its error screen; the run\n"
               "                                   stops there, with L and C as the screen shows them\n"
               "  1  failed: ...                   an exception that no start-up caught\n"
               "  2  (a message on stderr)         bad arguments, or the output cannot be written\n");
}

// "WxH", each a whole number from 16 to 8000.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  int w = 0, h = 0;
  if (x == std::string::npos || !DigitsNumber(text.substr(0, x), 4, w) || !DigitsNumber(text.substr(x + 1), 4, h))
    return false;
  if (w < 16 || h < 16 || w > 8000 || h > 8000) return false;
  width = w;
  height = h;
  return true;
}

// "hh:mm:ss", a time within a day: the program takes its seed from these
// digits, so anything else would run it with a seed nobody asked for.
bool IsClock(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  int parts[3];
  for (int i = 0; i < 3; ++i)
    if (!DigitsNumber(text.substr(static_cast<size_t>(i) * 3, 2), 2, parts[i])) return false;
  return parts[0] < 24 && parts[1] < 60 && parts[2] < 60;
}

// Reads the command line into `o`; on a bad argument, prints one line
// saying what is wrong and returns false.
bool ParseArgs(int argc, char** argv, Options& o) {
  bool programGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "headless_runner: %s needs a value\n", a.c_str());
        return false;
      }
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "-h" || a == "--help") {
      Usage(stdout);
      std::exit(0);
    } else if (a == "-k" || a == "--keys") {
      if (!value(o.keys)) return false;
    } else if (a == "--keys-file") {
      if (!value(o.keysFile)) return false;
    } else if (a == "-o" || a == "--out") {
      if (!value(o.out)) return false;
    } else if (a == "--size") {
      if (!value(v)) return false;
      if (!ParseSize(v, o.width, o.height)) {
        std::fprintf(stderr, "headless_runner: --size wants WxH, each 16 to 8000, e.g. 1920x1080, not %s\n", v.c_str());
        return false;
      }
    } else if (a == "--clock") {
      if (!value(o.clock)) return false;
      if (!IsClock(o.clock)) {
        std::fprintf(stderr, "headless_runner: --clock wants hh:mm:ss within a day, 00:00:00 to 23:59:59, not %s\n",
                     o.clock.c_str());
        return false;
      }
    } else if (a == "--random") {
      if (!value(v)) return false;
      std::stringstream ss(v);
      std::string item;
      while (std::getline(ss, item, ',')) {
        char* end = nullptr;
        float r = std::strtof(item.c_str(), &end);
        if (end == item.c_str() || *end != '\0' || !(r >= 0 && r < 1)) {
          std::fprintf(stderr, "headless_runner: random values lie in [0, 1): %s\n", item.c_str());
          return false;
        }
        o.randoms.push_back(r);
      }
    } else if (a == "--all-ops") {
      o.allOps = true;
    } else if (a == "--no-pictures") {
      o.pictures = false;
    } else if (a == "--long") {
      o.longRun = true;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "headless_runner: unknown option %s (--help lists the options)\n", a.c_str());
      return false;
    } else if (programGiven) {
      std::fprintf(stderr, "headless_runner: one program a run: %s, then %s\n", o.program.c_str(), a.c_str());
      return false;
    } else {
      o.program = a;
      programGiven = true;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The built-in scene: every drawing operation, the fonts and the palette,
// then an echo of the keys typed until Enter.

void Label(float x, float y, const std::string& text, int colour = 0) { PsSYMBOL40(x, y, 1, 1, colour, text); }

int SceneMain() {
  FE_SETMAPMODE(1);
  FE_MAXIMIZEWINDOW();
  FE_SETFONTNAME("ｺﾞｼｯｸ");
  FE_SETFONTSIZE(16);
  FE_SETDRAWWIDTH(3);
  PsCLS();
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(24, 12, 2, 2, 7, "描画の見本");
  FE_SETFONTBOLD(0);

  // Pen widths 1 to 5.
  for (int w = 1; w <= 5; ++w) {
    FE_SETDRAWWIDTH(static_cast<float>(w));
    PsLINE(24, 70 + w * 16.0f, 0, 200, 70 + w * 16.0f, 0, 0);
    Label(208, 62 + w * 16.0f, std::to_string(w));
  }
  FE_SETDRAWWIDTH(3);
  Label(24, 64, "線の太さ");
  // Boxes, given by corners and by corner plus extent.
  PsLINE(250, 80, 0, 370, 160, 3, 1);
  PsLINE(390, 80, 1, 120, 80, 13, 2, 4);
  Label(250, 170, "枠");
  Label(390, 170, "塗り枠 13/4");
  // Circle, arc and sector: clockwise from 3 o'clock.
  PsCIRCLE(590, 120, 40, 5, 0, 0, 0, 0);
  PsCIRCLE(690, 120, 40, 7, 0, 0.25f, 0, 0);
  PsCIRCLE(790, 120, 40, 9, 0, 0.25f, 1, 11);
  PsCIRCLE(890, 120, 40, 0, 0, 0, 1, 13);
  FE_SETDRAWWIDTH(5);
  PsCIRCLE(960, 120, 0.5f, 0, 0, 0, 1, 0);
  FE_SETDRAWWIDTH(3);
  Label(556, 170, "円　弧0-.25　扇形　円板　点");
  // Polyline and polygon.
  PsCONNECT({{1020, 80}, {1120, 80}, {1070, 160}}, 6, 1, 12);
  PsCONNECT({{1150, 160}, {1175, 80}, {1200, 160}, {1225, 80}, {1250, 160}}, 0, 0, 0);
  Label(1020, 170, "多角形　折れ線");

  // Text: faces, stretches, bold and italic.
  Label(24, 210, "ｺﾞｼｯｸ 16: 番号を入力して下さい。 abc 123 ﾝﾀ");
  PsSYMBOL40(24, 236, 2, 3, 5, "あ１2.");
  FE_SETFONTBOLD(-1);
  PsSYMBOL40(200, 236, 3, 3, 0, "3+4=7");
  FE_SETFONTITALIC(-1);
  PsSYMBOL40(400, 236, 2, 3, 9, "斜体");
  FE_SETFONTITALIC(0);
  FE_SETFONTNAME("Times New Roman");
  FE_SETFONTSIZE(8);
  FE_SETFONTITALIC(-1);
  PsSYMBOL40(554, 214, 10, 7, 0, "x");
  FE_SETFONTITALIC(0);
  FE_SETFONTNAME("ゴシック");
  FE_SETFONTSIZE(16);
  PsSYMBOL40(577, 236, 3, 2, 0, "2");
  FE_SETFONTNAME("MT Extra");
  PsSYMBOL40(640, 236, 6, 3, 0, "l");
  FE_SETFONTNAME("ｺﾞｼｯｸ");
  FE_SETFONTBOLD(0);
  Label(24, 290, "伸長 2x3, 太字 3x3, 斜体, Times New Roman の x, MT Extra の l");

  // The palette, with the number of each colour.
  for (int c = 0; c < 16; ++c) {
    float x = 24 + c * 84.0f;
    PsLINE(x, 330, 1, 72, 56, 0, 2, static_cast<float>(c));
    int ink = (c == 0 || c == 1 || c == 2 || c == 3 || c == 5 || c == 6 || c == 7 || c == 8 || c == 9 || c == 10) ? 15 : 0;
    PsSYMBOL40(x + 8, 340, 2, 2, static_cast<float>(ink), std::to_string(c));
  }
  // The text colours on the background.
  for (int c : {0, 3, 5, 6, 7, 8, 9, 13}) PsSYMBOL40(24 + c * 60.0f, 400, 2, 2, static_cast<float>(c), "字");
  // Drawing outside the window is clipped without error.
  PsSYMBOL40(0, 1800, 1, 1, 0, "out of sight");
  PsLINE(1300, 700, 0, 1600, 900, 0, 0);

  // Keys: echoed until Enter.
  Label(24, 600, "キーを押して下さい（Enter で終わり）:");
  float x = 340;
  for (;;) {
    PsCIRCLE(x + 8, 608, 4, 5, 0, 0, 1, 5);
    std::string key = PfINKEY24();
    PsCIRCLE(x + 8, 608, 4, 15, 0, 0, 1, 15);
    if (key.empty()) continue;
    if (key == "\r") break;
    Label(x, 600, key == "\b" ? "←" : key, 5);
    x += 16;
    if (x > 1400) x = 340;
  }
  PsEND();
}

// The built-in faulty program: its start-up and error screen are the
// programs' own; it echoes keys until Enter, then divides by zero.
int FaultMain() {
  return ProgramMain(ProgramDefinition{"Fault", [] {
                                         PsLINE(0, 0, 1, 1760, 1800, 15, 2, 15);
                                         Label(24, 24, "Enter で実行時エラー:");
                                         float x = 300;
                                         for (std::string key; (key = PfINKEY24()) != "\r";) {
                                           if (key.empty()) continue;
                                           Label(x, 24, key, 5);
                                           x = x > 1400 ? 300 : x + 16;
                                         }
                                         RaiseRuntimeError(kErrDivisionByZero);
                                       }});
}

// ---------------------------------------------------------------------------
// The steps of a run.

namespace fs = std::filesystem;

const Program* FindProgram(const std::string& name) {
  std::string known;
  for (const Program& p : Programs()) {
    if (name == p.name) return &p;
    known += std::string(known.empty() ? "" : ", ") + p.name;
  }
  std::fprintf(stderr, "headless_runner: no program %s here (%s)\n", name.c_str(), known.c_str());
  return nullptr;
}

// The polls of --keys-file, after those already in `polls`. The lines make
// one script (an escape may go on over a line break); where each begins
// tells the line of an error.
bool ReadKeysFile(const std::string& file, std::vector<std::string>& polls) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "headless_runner: cannot read %s\n", file.c_str());
    return false;
  }
  std::string script, line;
  std::vector<size_t> lineStarts;  // in characters
  size_t chars = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lineStarts.push_back(chars);
    for (size_t i = 0; i < line.size(); i += keyscript::CharLength(line, i)) ++chars;
    script += line;
  }
  keyscript::Error error;
  if (keyscript::Parse(script, polls, error)) return true;
  size_t n = std::upper_bound(lineStarts.begin(), lineStarts.end(), error.position - 1) - lineStarts.begin();
  error.position -= lineStarts[n - 1];
  std::fprintf(stderr, "headless_runner: %s, line %zu, %s\n", file.c_str(), n, keyscript::Describe(error).c_str());
  return false;
}

// The polls of the run: those of --keys, then those of --keys-file.
bool ReadKeys(const Options& o, std::vector<std::string>& polls) {
  keyscript::Error error;
  if (!keyscript::Parse(o.keys, polls, error)) {
    std::fprintf(stderr, "headless_runner: --keys, %s\n", keyscript::Describe(error).c_str());
    return false;
  }
  return o.keysFile.empty() || ReadKeysFile(o.keysFile, polls);
}

// The first line of every log this runner writes: a log.txt that does not
// begin with it is someone else's file, which a run does not overwrite.
constexpr char kLogStart[] = "# headless_runner ";

// The output folder, made when missing and cleared of the pictures of an
// earlier run (nothing else in it is touched), and its log opened with the
// run's first line.
bool PrepareOutput(const Options& o, std::ofstream& log) {
  std::error_code ec;
  fs::create_directories(o.out, ec);
  if (ec || !fs::is_directory(o.out, ec)) {
    std::fprintf(stderr, "headless_runner: cannot make the folder %s: %s\n", o.out.c_str(),
                 ec ? ec.message().c_str() : "a file of that name is in the way");
    return false;
  }
  const fs::path logPath = fs::path(o.out) / "log.txt";
  if (fs::exists(logPath, ec)) {
    std::ifstream old(logPath, std::ios::binary);
    std::string first(sizeof kLogStart - 1, '\0');
    const bool empty = fs::file_size(logPath, ec) == 0 && !ec;  // a run stopped before its first line
    if (!empty && (!old.read(first.data(), static_cast<std::streamsize>(first.size())) || first != kLogStart)) {
      std::fprintf(stderr, "headless_runner: %s is not a log of this runner; give another folder with --out\n",
                   logPath.c_str());
      return false;
    }
  }
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(o.out, ec), end; !ec && it != end; it.increment(ec))
    if (IsRunnerPicture(it->path().filename().string())) stale.push_back(it->path());
  for (const fs::path& picture : stale) fs::remove(picture, ec);
  log.open(logPath);
  if (!log) {
    std::fprintf(stderr, "headless_runner: cannot write %s\n", logPath.c_str());
    return false;
  }
  log << kLogStart << o.program << " --keys '" << o.keys << "'";
  if (!o.keysFile.empty()) log << " --keys-file " << o.keysFile;
  if (o.longRun) log << " --long";
  log << " --clock " << o.clock << "\n";
  return true;
}

// The pictures of a run and the keys pressed: at each key the screen just
// before the program takes it, named after the keys since the last Enter
// (eight at most); in the long mode only the count of keys.
class Pictures {
 public:
  Pictures(const Options& o, const RunnerBackend& rt, std::ostream& log) : o_(o), rt_(rt), log_(log) {}

  void OnPoll(const std::string& key) {
    if (key.empty()) return;
    if (o_.longRun) {
      ++pressed_;
      return;
    }
    std::string label = "start";
    if (!sinceEnter_.empty()) {
      label = "after";
      for (const std::string& k : sinceEnter_) label += "-" + KeyLabel(k);
    }
    Shoot(label);
    log_ << "== key " << ++pressed_ << ": " << KeyLabel(key) << "\n";
    if (sinceEnter_.size() >= 8 || (!sinceEnter_.empty() && sinceEnter_.back() == "\r")) sinceEnter_.clear();
    sinceEnter_.push_back(key);
  }

  // Logs a picture of the screen and, unless --no-pictures, writes it; its file name.
  std::string Shoot(const std::string& label) {
    char number[32];
    std::snprintf(number, sizeof number, "%03d-", shots_++);
    std::string file = o_.longRun ? label + ".png" : number + label + ".png";
    log_ << "== picture " << file << "\n";
    if (!o_.pictures) return file;
    cairo_surface_t* surface = RenderImage(rt_.Picture(), o_.width, o_.height);
    cairo_status_t status = cairo_surface_write_to_png(surface, (fs::path(o_.out) / file).c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) std::fprintf(stderr, "headless_runner: cannot write %s\n", file.c_str());
    return file;
  }

  int Shots() const { return shots_; }
  long Pressed() const { return pressed_; }

 private:
  const Options& o_;
  const RunnerBackend& rt_;
  std::ostream& log_;
  int shots_ = 0;
  long pressed_ = 0;
  std::vector<std::string> sinceEnter_;
};

// How a run ended: `how` for the log and the summary, `verdict` for the
// last line printed, `status` for the exit.
struct Ending {
  int status = 0;
  std::string how, verdict;
};

Ending Run(const Program& program, const RunnerBackend& rt) {
  try {
    int returned = program.main();
    return {returned == 0 ? 3 : 1, "returned " + std::to_string(returned),
            returned == 0 ? "program ended" : "failed: the program returned " + std::to_string(returned)};
  } catch (const ProgramEnd&) {
    return {3, "ended", "program ended"};
  } catch (const ScriptExhausted&) {
    return {0, "stopped: the key script is used up", "script used up"};
  } catch (const WindowClosed&) {
    return {3, "window closed", "program ended"};
  } catch (const ErrorScreenReached&) {
    int line = 0, code = 0;
    std::string verdict = rt.ErrorShown(line, code)
                              ? "error screen: line " + std::to_string(line) + ", code " + std::to_string(code)
                              : "error screen: line ?, code ?";
    return {4, "stopped at the " + verdict, verdict};
  } catch (const RuntimeError& e) {
    std::string how = "runtime error " + std::to_string(e.code) + " at " + e.file + ":" + std::to_string(e.line);
    return {1, how, "failed: " + how};
  } catch (const std::exception& e) {
    std::string how = std::string("failed: ") + e.what();
    return {1, how, how};
  }
}

// The log's last line and the summary printed, ending with the verdict;
// `last` is the final picture's file ("" when none was taken).
void Report(const Options& o, const Ending& end, const RunnerBackend& rt, const Pictures& pictures,
            const std::string& last, std::ostream& log) {
  log << "# " << end.how << " after " << pictures.Pressed() << " keys, " << rt.PollCount() << " polls\n";
  if (o.longRun) {
    std::printf("%s: %s after %ld keys, %ld polls; %ld operations drawn, at most %zu kept%s%s\n", o.program.c_str(),
                end.how.c_str(), pictures.Pressed(), rt.PollCount(), rt.DrawCount(), rt.PeakKept(),
                last.empty() ? "" : "; ", last.empty() ? "" : (o.out + "/" + last).c_str());
  } else {
    std::printf("%s: %s after %ld keys; %d pictures in %s (last %s)\n", o.program.c_str(), end.how.c_str(),
                pictures.Pressed(), pictures.Shots(), o.out.c_str(), last.c_str());
  }
  std::printf("%s\n", end.verdict.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, o)) return 2;
  const Program* program = FindProgram(o.program);
  if (!program) return 2;
  std::vector<std::string> polls;
  if (!ReadKeys(o, polls)) return 2;
  std::ofstream log;
  if (!PrepareOutput(o, log)) return 2;

  RunnerBackend rt(log, o.allOps, !o.longRun);
  rt.SetBoundedHistory(o.longRun);
  rt.SetClock(o.clock);
  rt.PushRandoms(o.randoms);
  for (const std::string& p : polls) rt.PushPoll(p);
  std::vector<std::string>().swap(polls);  // a long run's keys are kept once, in the backend
  Pictures pictures(o, rt, log);
  rt.onPoll = [&](const std::string& key) { pictures.OnPoll(key); };

  SetRuntime(&rt);
  Ending end = Run(*program, rt);
  std::string last = (o.longRun && !o.pictures) ? "" : pictures.Shoot("end");
  SetRuntime(nullptr);
  Report(o, end, rt, pictures, last, log);
  return end.status;
}
