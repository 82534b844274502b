// A learner's desktop input method for tests of real windows: a session bus
// and IBus with Mozc, or Fcitx5 with Mozc, in hiragana mode, on a private X
// server, run as an unprivileged user with a home of its own (Mozc's server
// refuses to run as root: as root the session runs as "nobody" through
// setpriv; no user is created). Programs are run as that user within it.
// The bus and the input method run in a session of their own, as on a
// desktop. Everything the session started (the bus, the input method's
// daemons and servers, the programs) is ended with it, on every path: each
// of them carries the session's mark in its environment.
//
//   XvfbServer x;
//   InputMethodSession im(x.Display(), InputMethod::IBusMozc);
//   ASSERT_TRUE(im.Ready()) << im.Error();
//   std::unique_ptr<Child> app = im.Run({SR_BINARY_DIR "/pellmere"});
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "xvfb.h"

namespace xtest {

enum class InputMethod { IBusMozc, Fcitx5Mozc };

class InputMethodSession {
 public:
  // Starts the bus and the input method and waits (up to `timeout`) until
  // Mozc is the engine in use (IBus) or the front end that programs ask for
  // their input contexts answers (Fcitx5).
  InputMethodSession(const std::string& display, InputMethod kind, Millis timeout = 30s);
  ~InputMethodSession();
  InputMethodSession(const InputMethodSession&) = delete;
  InputMethodSession& operator=(const InputMethodSession&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Error() const { return error_; }
  // What the input method says of itself, for a test that it failed: whether
  // it still runs, the engine (IBus) or the input method and the input
  // contexts it serves (Fcitx5), and the last lines it wrote to its log.
  std::string Describe();
  // Runs a program as the session's user, in its environment (a copy of the
  // binary in the session's home, so that the user may run it wherever the
  // build lies).
  std::unique_ptr<Child> Run(const std::vector<std::string>& argv, bool withStderr = false);

 private:
  std::vector<std::string> AsUser(std::vector<std::string> argv) const;
  // What a command run as the session's user writes to its standard output
  // (its last line break dropped); "" when it fails.
  std::string Said(const std::string& command) const;
  bool WaitForMozc(Millis timeout);
  void EndAll();

  InputMethod kind_;
  std::string display_;
  std::string home_;
  std::vector<std::string> env_;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
  bool switchUser_ = false;
  std::unique_ptr<Child> bus_;
  std::unique_ptr<Child> daemon_;
  bool ready_ = false;
  std::string error_;
};

}  // namespace xtest
