#include "input_method.h"

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace xtest {

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

const char kMark[] = "SR_INPUT_METHOD_SESSION=";

// Mozc starts in hiragana mode under IBus (its own setting) and under
// Fcitx5 (the input method is on in every new window, Mozc its first).
const char kIBusMozcConfig[] =
    "engines {\n  name : \"mozc-jp\"\n  longname : \"Mozc\"\n  layout : \"default\"\n  layout_variant : \"\"\n"
    "  layout_option : \"\"\n  rank : 80\n}\nactive_on_launch: True\n";
const char kFcitxProfile[] =
    "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=mozc\n\n[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
    "[Groups/0/Items/1]\nName=mozc\nLayout=\n\n[GroupOrder]\n0=Default\n";
const char kFcitxConfig[] = "[Behavior]\nActiveByDefault=True\nShareInputState=No\n";
const char kFcitxMozcConfig[] = "InitialMode=Hiragana\n";

}  // namespace

InputMethodSession::InputMethodSession(const std::string& display, InputMethod kind, Millis timeout)
    : kind_(kind), display_(display) {
  const auto deadline = Clock::now() + timeout;
  uid_ = getuid();
  gid_ = getgid();
  if (geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) {
      error_ = "no unprivileged user \"nobody\" to run the input method as";
      return;
    }
    uid_ = nobody->pw_uid;
    gid_ = nobody->pw_gid;
    switchUser_ = true;
  }
  char dir[] = "/tmp/sr-input-method-XXXXXX";
  if (!mkdtemp(dir)) {
    error_ = "cannot make a home";
    return;
  }
  home_ = dir;
  const std::string run = home_ + "/run", config = home_ + "/config";
  for (const std::string& d : {run, config, config + "/mozc", config + "/fcitx5", config + "/fcitx5/conf",
                               home_ + "/cache", home_ + "/data", home_ + "/bin"})
    fs::create_directories(d);
  auto write = [](const std::string& path, const char* text) { std::ofstream(path) << text; };
  write(config + "/mozc/ibus_config.textproto", kIBusMozcConfig);
  write(config + "/fcitx5/profile", kFcitxProfile);
  write(config + "/fcitx5/config", kFcitxConfig);
  write(config + "/fcitx5/conf/mozc.conf", kFcitxMozcConfig);
  chmod(home_.c_str(), 0755);
  chmod(run.c_str(), 0700);
  if (switchUser_) {
    bool owned = chown(home_.c_str(), uid_, gid_) == 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(home_))
      owned = owned && chown(e.path().c_str(), uid_, gid_) == 0;
    if (!owned) {
      error_ = "cannot give the home to the unprivileged user";
      return;
    }
  }

  const std::string bus = "unix:path=" + run + "/bus";
  env_ = {kMark + home_, "HOME=" + home_, "XDG_RUNTIME_DIR=" + run, "XDG_CONFIG_HOME=" + config,
          "XDG_CACHE_HOME=" + home_ + "/cache", "XDG_DATA_HOME=" + home_ + "/data", "DBUS_SESSION_BUS_ADDRESS=" + bus,
          // No accessibility bus for the input methods' windows.
          "NO_AT_BRIDGE=1", "GTK_A11Y=none"};
  if (kind_ == InputMethod::IBusMozc) {
    env_.insert(env_.end(), {"XMODIFIERS=@im=ibus", "GTK_IM_MODULE=ibus"});
  } else {
    env_.insert(env_.end(), {"XMODIFIERS=@im=fcitx", "GTK_IM_MODULE=fcitx", "SDL_IM_MODULE=fcitx"});
  }

  // What the daemons say goes to a log in the home, not into the test's.
  const std::string log = " 2>>\"$HOME/session.log\"";
  // The bus and the input method run in a session of their own, as on a
  // desktop: the scheduler then shares the processors between them and the
  // test's session (every test that runs beside, the X servers, the programs)
  // as between two sessions. A program's window library waits only 300 ms for
  // the input method's answer to each key and takes the key as typed
  // directly when none came: inside the test's session, with every processor
  // busy elsewhere, the answer came later now and then.
  bus_ = std::make_unique<Child>(
      AsUser({"setsid", "sh", "-c",
              "exec dbus-daemon --session --address=" + bus + " --nofork --nopidfile --print-address=1" + log}),
      display_, false, env_);
  std::string line;
  if (!bus_->Started() || !bus_->WaitForLine("unix:", line, std::chrono::duration_cast<Millis>(deadline - Clock::now()))) {
    error_ = "the session bus did not start (is dbus-daemon installed?)";
    return;
  }
  const std::string daemon = kind_ == InputMethod::IBusMozc
                                 ? "ibus-daemon --panel=disable --config=disable --emoji-extension=disable --replace"
                                 : "fcitx5";
  daemon_ = std::make_unique<Child>(AsUser({"setsid", "sh", "-c", "exec " + daemon + " >/dev/null" + log}), display_,
                                    false, env_);
  if (!daemon_->Started()) {
    error_ = "the input method did not start";
    return;
  }
  ready_ = WaitForMozc(std::chrono::duration_cast<Millis>(deadline - Clock::now()));
}

InputMethodSession::~InputMethodSession() { EndAll(); }

std::vector<std::string> InputMethodSession::AsUser(std::vector<std::string> argv) const {
  if (!switchUser_) return argv;
  std::vector<std::string> out = {"setpriv", "--reuid=" + std::to_string(uid_), "--regid=" + std::to_string(gid_),
                                  "--clear-groups", "--"};
  out.insert(out.end(), argv.begin(), argv.end());
  return out;
}

std::string InputMethodSession::Said(const std::string& command) const {
  std::string out;
  if (RunCommand(AsUser({"sh", "-c", "exec " + command + " 2>/dev/null"}), display_, &out, 10s, env_) != 0) return "";
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

namespace {

const char kDBusSend[] = "dbus-send --session --print-reply=literal ";
// (Asking Fcitx5 itself before it is on the bus would start another.)
const char kFcitxOnTheBus[] =
    "--dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5";
const char kFcitxController[] = "--dest=org.fcitx.Fcitx5 /controller org.fcitx.Fcitx.Controller1.";

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

// Mozc is the engine in use once the input method says so; until then the
// question is asked again.
bool InputMethodSession::WaitForMozc(Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  bool onTheBus = false;
  for (;;) {
    if (kind_ == InputMethod::IBusMozc) {
      // (Setting the engine says it failed even when it did not: the engine
      // in use tells.)
      // Until the daemon answers the command complains: not a word of it.
      Said("ibus engine mozc-jp");
      if (Said("ibus engine") == "mozc-jp") return true;
    } else {
      onTheBus = onTheBus || Has(Said(kDBusSend + std::string(kFcitxOnTheBus)), "boolean true");
      // Fcitx5 owns its names before it has loaded its add-ons and runs its
      // loop, and a program's window library waits only 300 ms for the input
      // context it asks for at start-up: one asked for then comes too late,
      // and the program types without the input method for the rest of its
      // run. The front end answers once the loop runs (the question waits
      // for it), and then it hands out input contexts at once.
      if (onTheBus && Has(Said(kDBusSend + std::string("--dest=org.freedesktop.portal.Fcitx "
                                                       "/org/freedesktop/portal/inputmethod "
                                                       "org.freedesktop.DBus.Introspectable.Introspect")),
                          "org.fcitx.Fcitx.InputMethod1"))
        return true;
    }
    if (Clock::now() >= deadline) {
      error_ = kind_ == InputMethod::IBusMozc ? "IBus did not take Mozc as its engine"
               : onTheBus                     ? "Fcitx5 is on the bus, but its front end never answered"
                                              : "Fcitx5 did not come up";
      return false;
    }
    std::this_thread::sleep_for(100ms);
  }
}

std::string InputMethodSession::Describe() {
  auto oneLine = [](std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string("(no answer)") : text.substr(first);
  };
  std::string out;
  int status = 0;
  if (!daemon_ || daemon_->WaitForExit(status, 0ms)) {
    out = "the input method has ended";
  } else if (kind_ == InputMethod::IBusMozc) {
    out = "engine: " + oneLine(Said("ibus engine"));
  } else if (!Has(Said(kDBusSend + std::string(kFcitxOnTheBus)), "boolean true")) {
    out = "Fcitx5 is not on the bus";
  } else {
    const std::string ask = kDBusSend + std::string(kFcitxController);
    out = "input method: " + oneLine(Said(ask + "CurrentInputMethod")) + "; " + oneLine(Said(ask + "DebugInfo"));
  }
  std::ifstream in(home_ + "/session.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string tail;
  for (size_t i = lines.size() > 5 ? lines.size() - 5 : 0; i < lines.size(); ++i) tail += " | " + lines[i];
  return out + "; its log ends:" + (tail.empty() ? " (empty)" : tail);
}

std::unique_ptr<Child> InputMethodSession::Run(const std::vector<std::string>& argv, bool withStderr) {
  std::vector<std::string> args = argv;
  if (!args.empty()) {
    const fs::path copy = fs::path(home_) / "bin" / fs::path(args[0]).filename();
    std::error_code failed;
    fs::copy_file(args[0], copy, fs::copy_options::overwrite_existing, failed);
    if (!failed) {
      chmod(copy.c_str(), 0755);
      args[0] = copy.string();
    }
  }
  return std::make_unique<Child>(AsUser(args), display_, withStderr, env_);
}

// Every process with the session's mark is asked to end, then made to; the
// home goes last.
void InputMethodSession::EndAll() {
  if (home_.empty()) return;
  const std::string mark = kMark + home_;
  for (pid_t pid : ProcessesWithEnvironment(mark)) kill(pid, SIGTERM);
  const auto deadline = Clock::now() + 3s;
  while (!ProcessesWithEnvironment(mark).empty() && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
  for (pid_t pid : ProcessesWithEnvironment(mark)) kill(pid, SIGKILL);
  daemon_.reset();
  bus_.reset();
  std::error_code ignored;
  fs::remove_all(home_, ignored);
}

}  // namespace xtest
