#ifndef KORReportCommon_h
#define KORReportCommon_h

// What the reports share: raising the report errors with the source position, the trace level and the
// number of a cell in traces.

#include "KORBaseUnknown_var.h"

#include <iostream>

// Each raises the error of its class with the id 0x20001.
[[noreturn]] void KORReportRaiseInput(const char* iFile, int iLine);
[[noreturn]] void KORReportRaiseInternal(const char* iFile, int iLine);
// The graph error, marked as concerning topology.
[[noreturn]] void KORReportRaiseGraph(const char* iFile, int iLine);

#define KORReportInputFailure() KORReportRaiseInput(__FILE__, __LINE__)
#define KORReportInternalFailure() KORReportRaiseInternal(__FILE__, __LINE__)
#define KORReportGraphFailure() KORReportRaiseGraph(__FILE__, __LINE__)

// The report trace level (0: no trace).
int KORReportTraceLevel();

// The number of a cell in traces.
unsigned long KORReportTopoNumber(const KORBaseUnknown_var& iCell);

// The output of the traces and of the check's findings.
inline std::ostream& KORReportOut() { return std::cout; }

#endif
