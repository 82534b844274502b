// The X server's watch: what the window layer learns of the X server and of
// the process behind the window library's back.
//
// X errors. Once the run is ending nothing the X server reports matters. An
// error about our own window means that another client destroyed it: the
// user ended the run, and the next wait ends it cleanly. Any other error
// goes to the handler found before (Xlib's default ends the process).
//
// A broken connection ends the process at once: with status 0 and no word
// when the server still answers on the socket it had (another client cut
// our connection), otherwise with one line on standard error and status 1
// (the display was lost).
//
// SIGTERM and SIGINT are noted, and a byte on a pipe wakes a wait that
// sleeps; a signal the process was started ignoring stays ignored. Held up
// where no wait sees it, the run still ends half a second later, status 0
// (SIGALRM is the window layer's for that: a tool that wants to end itself
// after a while sends itself SIGTERM).
#pragma once

#include <X11/Xlib.h>
#include <signal.h>

#include <string>

// Puts the X error handlers in place (once a process, before the window
// library starts: the library hands back to whatever handler it found when
// it quits) and begins a run: not ending, the window not lost. The program's
// name starts the line that says the display was lost.
void WatchXServer(const std::string& programName);
// Once the window exists: its X id (errors and its destruction name it) and
// the socket of the server it is on (a server started since on the same
// display number is not ours).
void WatchXWindow(Display* display, unsigned long window);
// The window's X id; 0 before it exists and after the run.
unsigned long WatchedXWindow();
void ForgetXWindow();
// Another client destroyed the window.
void NoteXWindowLost();
bool XWindowLost();
// The run is ending: what the server reports from here on is of no account.
void EndXWatch();

// The stop signals, caught from the start, before the window opens, so that
// one that comes during the opening ends the run at the first wait too.
class StopSignals {
 public:
  // Makes the wake pipe and catches SIGTERM and SIGINT.
  void Catch();
  // Puts the handlers found back and closes the pipe.
  void Release();
  static bool Requested();
  // The pipe's reading end (-1 without a pipe): readable once a signal came.
  int WakeFd() const { return wakeRead_; }
  // Empties the pipe.
  void DrainWake() const;

 private:
  int wakeRead_ = -1, wakeWrite_ = -1;
  struct sigaction previousTerm_ {}, previousInt_ {}, previousAlarm_ {};
  bool caught_ = false, alarmCaught_ = false;
};
