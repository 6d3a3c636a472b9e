#ifndef KORProcCompSwitches_h
#define KORProcCompSwitches_h

#include "KORTrace.h"

#include <string>

// The trace channel "ProcComp" of the comparison.
extern KORTrace ProcCompTrace;

// COMPARE_ON: 0 off, 1 on, 2 on with CompareOutput after each good update. "0", "1", "2" and unset are
// kept for the process from the first query; any other value reads as 1 and is read again next time.
int KORProcCompareLevel();
// COMPARE_TRACES "1" (kept from the first query): every text goes to the result file.
bool KORProcCompTracesAll();
// The base name of the files: COMPARE_OUT, or "CompareFile".
std::string KORProcCompBaseName();

#endif
