#ifndef KORReportRsurShared_h
#define KORReportRsurShared_h

#include "KORBrpLocation.h"
#include "KORReportErrors.h"
#include "KORReportLimitsBloc.h"

// What a face selection's constructors drop before an error leaves them.
inline void KORRsurForget(KORBrpLocation*& ioSupport, KORReportLimitsBloc& ioLimits)
{
  if (ioSupport)
    ioSupport->Erase();
  ioSupport = nullptr;
  ioLimits.Reset();
}

// A cell without a node in the scope.
[[noreturn]] inline void KORRsurRaiseNoNode(const char* iFile, int iLine)
{
  KORReportGNGraphError error(0x20001);
  error.PutTopo();
  error.Throw(iFile, iLine);
  throw error;
}

#endif
