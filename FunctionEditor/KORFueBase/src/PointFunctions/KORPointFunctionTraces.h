#ifndef KORPointFunctionTraces_h
#define KORPointFunctionTraces_h

#include "KORFETraces.h"
#include "KORTrace.h"

#include <cstdio>
#include <string>

// The point-by-point functions write to the editor's traces only when they are on.
inline void KORPtPtRunWrite(const std::string& iText)
{
  if (KORFERunTrace && KORFERunTrace->IsActive())
    KORFERunTrace->traput(iText.c_str());
}
inline void KORPtPtDebugWrite(const std::string& iText)
{
  if (KORFEDebugTrace && KORFEDebugTrace->IsActive())
    KORFEDebugTrace->traput(iText.c_str());
}
inline bool KORPtPtRunOn() { return KORFERunTrace && KORFERunTrace->IsActive(); }

// A double as the dumps write it.
inline std::string KORPtPtNumber(double iValue)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%g", iValue);
  return text;
}

#endif
