#include "KORReportCommon.h"

#include "KORReportErrors.h"
#include "KORReportLevels.h"
#include "KORReportTopoAccess.h"

namespace
{
constexpr unsigned int kReportErrorId = 0x20001;
}

void KORReportRaiseInput(const char* iFile, int iLine)
{
  KORReportInputError(kReportErrorId).Throw(iFile, iLine);
}

void KORReportRaiseInternal(const char* iFile, int iLine)
{
  KORReportInternalError(kReportErrorId).Throw(iFile, iLine);
}

void KORReportRaiseGraph(const char* iFile, int iLine)
{
  KORReportGNGraphError error(kReportErrorId);
  error.PutTopo();
  error.Throw(iFile, iLine);
}

int KORReportTraceLevel() { return ReportTrace(-1); }

unsigned long KORReportTopoNumber(const KORBaseUnknown_var& iCell)
{
  return static_cast<unsigned long>(KORReportTopoAccess::DumpTopo(iCell));
}
