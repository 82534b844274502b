// The start-up, the random seed from the clock and the error screen.
#include <exception>

#include "runtime/runtime.h"
#include "runtime/text.h"
#include "shell/shell.h"

namespace {

// Whether the running program carries its own re-seeding routine (Pellmere
// does not: its generator is seeded once, at start-up).
bool g_carriesReseed = true;

// The seed from the clock: hours + minutes + seconds, a whole number 0 to 141.
void SeedFromClock() {
  const std::string now = PfTIME24();
  const float hours = PfVAL(PfKLEFT24(now, 2));
  const float minutes = PfVAL(PfKMID24(now, 4, 2));
  const float seconds = PfVAL(PfKRIGHT24(now, 2));
  PaRandomize(hours + minutes + seconds);
}

void StartUp(const ProgramDefinition& program) {
  FE_SETMAPMODE(1);
  FE_MAXIMIZEWINDOW();
  FE_SETFONTNAME("ｺﾞｼｯｸ");
  FE_SETFONTSIZE(16);
  FE_SETDRAWWIDTH(3);
  SeedFromClock();
  TextPen.InkColour = 4;
  ProgramInfo.ProgramTitle = program.title;
  CurrentRuntime().SetTitle(program.title);
  // The fixed work arrays, all 0 or "".
  NumberWork = NumberWorkRecord{};
  PrimeFactorTable.FactorTable.Reset();
  PrimeFactorTable.PrimeList.Reset();
  AnswerField.InputX = 1056;
  AnswerField.InputY = 648;
}

const char kErrorMessage[] = "エラーが発生しました。マウスで×をクリックして下さい。";

}  // namespace

int ProgramMain(const ProgramDefinition& program) {
  struct RestoreReseed {
    ~RestoreReseed() { g_carriesReseed = true; }
  } restoreReseed;
  g_carriesReseed = program.reseedFromClock;

  try {
    // From here on every runtime error ends on the error screen.
    RuntimeError error;
    try {
      StartUp(program);
      if (program.mainMenu) program.mainMenu();
      return 0;
    } catch (const RuntimeError& raised) {
      error = raised;
    } catch (const std::exception&) {
      // A fault of the program itself: shown like a runtime error rather than
      // ending the learner's session without a word.
      error.code = kErrIllegalCall;
    }
    ErrorScreen(error);
  } catch (const ProgramEnd&) {
    return 0;
  } catch (const WindowClosed&) {
    return 0;
  }
  return 0;
}

void ReseedRandom() {
  if (g_carriesReseed) SeedFromClock();
}

void ErrorScreen(const RuntimeError& error) {
  PsCLS();
  const std::string lineText = PfSTR244(static_cast<float>(error.line));
  const std::string codeText = PfSTR244(static_cast<float>(error.code));
  PsSYMBOL40(288, 432, 1, 1, 13, lineText + "," + codeText + kErrorMessage);
  // Only closing the window ends the run from here.
  for (;;) PbCheckAll();
}
