// The window's event handling with an input method, without a real one:
// SDL's passes over the X events and Mozc in hiragana mode are played here,
// the backend's own handling (the events it is given, the gate of the key
// events, its pumps) is the real one. Keys come out in the order typed,
// however the key events arrive, and what is composed is there to show.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "runtime/window_events.h"

namespace {

SDL_Event KeyDown(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  return e;
}

SDL_Event Text(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
  return e;
}

SDL_Event Editing(const std::string& text, int start = 0) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  std::strncpy(e.edit.text, text.c_str(), sizeof e.edit.text - 1);
  e.edit.start = start;
  return e;
}

SDL_Keycode SymOf(char key) {
  switch (key) {
    case '\r': return SDLK_RETURN;
    case '\b': return SDLK_BACKSPACE;
    case '\x1b': return SDLK_ESCAPE;
    default: return static_cast<SDL_Keycode>(key);
  }
}

// Mozc in hiragana mode, as SDL asks it about each key: it takes every
// printable key (composing its full-width form: "/" is "・", a "." with no
// digit before it "。") and Enter, Backspace and Escape while it composes;
// what it makes of them it gives as SDL's editing and text events.
struct PlayedMozc {
  std::string composing;  // as the characters it shows
  std::vector<std::string> chars;
  bool Take(char key, std::vector<SDL_Event>& answers) {
    if (key >= ' ' && key < 127) {
      static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
      const bool afterDigit = !chars.empty() && chars.back().size() == 3 && chars.back()[0] == '\xef' &&
                              chars.back() >= "０" && chars.back() <= "９";
      chars.push_back(key >= '0' && key <= '9' ? kDigits[key - '0'] : key == '/' ? "・" : key == '-' ? "ー"
                      : key == '.' ? (afterDigit ? "．" : "。") : std::string(1, key));
    } else if (chars.empty()) {
      return false;  // nothing composed: Enter, Backspace, Escape are keys
    } else if (key == '\r') {
      std::string all;
      for (const std::string& c : chars) all += c;
      answers.push_back(Text(all));
      chars.clear();
    } else if (key == '\b') {
      chars.pop_back();
    } else if (key == '\x1b') {
      chars.clear();
    }
    std::string shown;
    for (const std::string& c : chars) shown += c;
    answers.push_back(Editing(shown));
    return true;
  }
};

XEvent KeyEvent(char key) {
  XEvent e{};
  e.type = KeyPress;
  e.xkey.keycode = static_cast<unsigned char>(key);
  return e;
}

// SDL's pass: the X events that have come are read (each key event through
// the backend's gate), then handled one after the other; a key is offered
// to the input method when text input is on, and one it does not take is a
// key down (with its text) at once; what the input method made of its keys
// comes only at the end of the pass. With `gateless`, every key event read
// goes on, as SDL alone would have it.
struct PlayedWindow {
  WindowEvents events;
  PlayedMozc mozc;
  std::deque<XEvent> sent;   // by the X server, not yet read
  std::deque<XEvent> queue;  // read, not yet handled
  bool gateless = false;
  int passes = 0;

  void Pass() {
    ++passes;
    while (!sent.empty()) {
      const XEvent e = sent.front();
      sent.pop_front();
      if (events.KeyEventRead(e) || gateless) queue.push_back(e);
    }
    std::vector<SDL_Event> answers;
    while (!queue.empty()) {
      const char key = static_cast<char>(queue.front().xkey.keycode);
      queue.pop_front();
      if (events.TextInputOn() && mozc.Take(key, answers)) continue;
      events.Handle(KeyDown(SymOf(key)));
      if (events.TextInputOn() && key >= ' ' && key < 127) events.Handle(Text(std::string(1, key)));
    }
    for (const SDL_Event& a : answers) events.Handle(a);
  }
  void Pump() {
    events.PumpWith([this] { Pass(); }, [this](XEvent& e) { queue.push_front(e); });
  }
  void Type(const std::string& keys) {
    for (char k : keys) sent.push_back(KeyEvent(k));
  }
  // The program polls until it has `n` keys (or nothing more comes).
  std::vector<std::string> Take(size_t n) {
    events.TakeKeys(true);
    std::vector<std::string> got;
    for (int polls = 0; got.size() < n && polls < 100; ++polls) {
      Pump();
      if (events.keys.empty()) continue;
      got.push_back(events.keys.front());
      events.keys.pop_front();
    }
    events.TakeKeys(false);
    return got;
  }
};

// How the key events arrive: groups read in one pass each; within a group
// every order of key downs, compositions and commits in one pass comes up.
TEST(WindowEventsWithAnInputMethod, KeysComeOutInTheOrderTyped) {
  struct Case {
    const char* name;
    std::vector<std::string> groups;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"3 Enter Enter in one pass", {"3\r\r"}, {"3", "\r"}},
      {"4, later Enter Enter in one pass", {"4", "\r\r"}, {"4", "\r"}},
      {"a commit, a key, a composition", {"3\r\r4\r"}, {"3", "\r", "4"}},
      {"two entries typed ahead", {"12\r\r34\r\r"}, {"12", "\r", "34", "\r"}},
      {"3/4 and .5", {"3/4\r\r.5\r\r"}, {"3/4", "\r", ".5", "\r"}},
      {"Backspace in the composition", {"35\b\r\r"}, {"3", "\r"}},
      {"Backspace after it", {"3\r\b"}, {"3", "\b"}},
      {"Escape ends the composition", {"3\x1b\r"}, {"\r"}},
      {"each key a pass of its own", {"3", "\r", "\r", "7", "\r", "\r"}, {"3", "\r", "7", "\r"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayedWindow w;
    std::vector<std::string> got;
    for (const std::string& group : c.groups) {
      w.Type(group);
      for (const std::string& k : w.Take(c.keys.size() - got.size())) got.push_back(k);
    }
    for (const std::string& k : w.Take(c.keys.size() + 1 - got.size())) got.push_back(k);
    EXPECT_EQ(got, c.keys);
    EXPECT_EQ(w.events.Composed(), "");
  }
}

// The play is true to the fault: without the gate, SDL's one pass gives
// Enter before the 3 it follows.
TEST(WindowEventsWithAnInputMethod, WithoutTheGateEnterOvertakesTheCommit) {
  PlayedWindow w;
  w.gateless = true;
  w.Type("3\r\r");
  EXPECT_EQ(w.Take(2), (std::vector<std::string>{"\r", "3"}));
}

// Keys typed while the program draws are held until it takes keys, and then
// are handled under the text input of the wait that takes them: at a wait
// with text input off a key is a key, the input method composes nothing.
TEST(WindowEventsWithAnInputMethod, HeldKeysGoUnderTheTextInputOfTheWaitThatTakesThem) {
  PlayedWindow w;
  w.Type("7\r\rx");
  w.Pump();  // the program draws: nothing is handled
  EXPECT_TRUE(w.events.keys.empty());
  EXPECT_EQ(w.passes, 1);
  EXPECT_EQ(w.Take(2), (std::vector<std::string>{"7", "\r"}));
  // The entry is done: text input goes off before the next wait takes "x".
  w.events.SetTextInput(false);
  EXPECT_EQ(w.Take(1), (std::vector<std::string>{"x"}));
  EXPECT_EQ(w.events.Composed(), "");
  EXPECT_TRUE(w.mozc.chars.empty()) << "the input method was given the key";
}

// What the input method composes is there to show as SDL hands it in, in
// pieces for a long one; what it commits is one key, whole, also when SDL
// hands a long commit in pieces (each as much as its 32-byte field holds);
// a key down is a key even while it composes.
TEST(WindowEventsWithAnInputMethod, TheCompositionAsItComes) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::string composed;
    std::vector<std::string> keys;
  };
  const std::string longText = "１２３４５６７８９０１";  // 33 bytes: two pieces
  const Case cases[] = {
      {"a start", {Editing("３")}, "３", {}},
      {"an edit", {Editing("３"), Editing("３・")}, "３・", {}},
      {"in pieces", {Editing("１２３４５６７８９０"), Editing("１", 10)}, longText, {}},
      {"a commit", {Editing("３・４"), Text("３・４"), Editing("")}, "", {"3/4"}},
      {"a commit that is no number", {Editing("1月2日"), Text("1月2日"), Editing("")}, "", {"1月2日"}},
      {"a long commit in pieces", {Text("１２３４５６７８９０"), Text("月"), Editing("")}, "", {"1234567890月"}},
      {"two commits", {Text("３"), Text("４"), Editing("")}, "", {"3", "4"}},
      {"a commit after a full piece's commit", {Text("１２３４５６７８９０"), Editing(""), Text("月")}, "",
       {"1234567890", "月"}},
      {"a key down while composing", {Editing("３"), KeyDown(SDLK_RETURN)}, "３", {"\r"}},
      {"a commit after a key down", {KeyDown(SDLK_RETURN), Text("３"), Editing("")}, "", {"\r", "3"}},
      {"Escape", {Editing("５"), Editing("")}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowEvents events;
    for (const SDL_Event& e : c.events) events.Handle(e);
    EXPECT_EQ(events.Composed(), c.composed);
    EXPECT_EQ(std::vector<std::string>(events.keys.begin(), events.keys.end()), c.keys);
  }
}

}  // namespace
