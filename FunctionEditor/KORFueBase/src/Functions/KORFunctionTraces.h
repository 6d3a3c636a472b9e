#ifndef KORFunctionTraces_h
#define KORFunctionTraces_h

#include "KORFETraces.h"
#include "KORTrace.h"

#include <string>

// Writes to the editor's traces only when they are on; the texts are built only then.
inline bool KORFERunOn() { return KORFERunTrace && KORFERunTrace->IsActive(); }
inline bool KORFEDebugOn() { return KORFEDebugTrace && KORFEDebugTrace->IsActive(); }
inline void KORFERunWrite(const std::string& iText)
{
  if (KORFERunOn())
    KORFERunTrace->traput(iText.c_str());
}
inline void KORFEDebugWrite(const std::string& iText)
{
  if (KORFEDebugOn())
    KORFEDebugTrace->traput(iText.c_str());
}
// A double as the traces write it.
std::string KORFENumber(double iValue);

#endif
