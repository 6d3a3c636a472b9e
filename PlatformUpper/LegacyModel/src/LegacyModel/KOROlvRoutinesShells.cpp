#include "KOROlvRoutines.h"

#include "KOROlvCodes.h"
#include "KOROlvModel.h"

#include <cmath>

// Shell and skin elements answer what a fixture scripted (KOROlvScriptedCall); nothing is written
// unless the whole answer is accepted.

void soclsh(const int& iElement, double& oOffset1, double& oOffset2, int& oStack, int& oConstraints, int& oCode)
{
  (void)iElement;
  // Scripted: the stack and the constraint count (integers), the two offsets (reals).
  int integers[2] = {};
  double offsets[2] = {};
  KOROlvScriptedCall("soclsh", integers, 2, offsets, 2, oCode);
  if (oCode)
    return;
  if (!std::isfinite(offsets[0]) || !std::isfinite(offsets[1]))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oOffset1 = offsets[0], oOffset2 = offsets[1];
  oStack = integers[0], oConstraints = integers[1];
}

void sol245(const int& iElement, int& oSupport, int& oFlag, int& oCode)
{
  (void)iElement;
  int integers[2] = {};
  KOROlvScriptedCall("sol245", integers, 2, nullptr, 0, oCode);
  if (!oCode)
    oSupport = integers[0], oFlag = integers[1];
}

void anlcle(const int& iElement, int& oAnswer, int& oCode)
{
  (void)iElement;
  int answer = 0;
  KOROlvScriptedCall("anlcle", &answer, 1, nullptr, 0, oCode);
  if (!oCode)
    oAnswer = answer;
}
