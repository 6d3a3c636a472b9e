#include "KORFETraces.h"

#include "KORGetEnv.h"
#include "KORTrace.h"

KORTrace* KORFEDebugTrace = nullptr;
KORTrace* KORFERunTrace = nullptr;

namespace
{
// Made in mode 0; the host switches a trace on by its name in the environment.
KORTrace* MakeFETrace(const char* iName, const char* iTitle)
{
  KORTrace* trace = new KORTrace(iName, iTitle, 0, "STDOUT", 1024);
  trace->SetActive(KORGetEnv(iName) ? 1 : 0);
  return trace;
}
} // namespace

int KORFETraceInit()
{
  if (!KORFEDebugTrace)
    KORFEDebugTrace = MakeFETrace("FE0XYDebug", "Debug FunctionEditor");
  if (!KORFERunTrace)
    KORFERunTrace = MakeFETrace("FE0XYRun", "Environment RunTime du FunctionEditor");
  return 0;
}

namespace
{
const int FETracesMade = KORFETraceInit();
} // namespace
