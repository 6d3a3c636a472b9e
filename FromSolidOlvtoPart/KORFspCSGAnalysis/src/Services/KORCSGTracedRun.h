#ifndef KORCSGTracedRun_h
#define KORCSGTracedRun_h

#include "KORCSGTrace.h"
#include "KORError.h"

// Runs a service; a refusal is traced with the service's signature and raised again.
template <class Work>
auto KORCSGTracedRun(const char* iSignature, Work&& iWork) -> decltype(iWork())
{
  try
  {
    return iWork();
  }
  catch (const KORError&)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error Throw into %s\n", iSignature);
    throw;
  }
}

#endif
