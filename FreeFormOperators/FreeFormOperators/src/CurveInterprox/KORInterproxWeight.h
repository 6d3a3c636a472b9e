#ifndef KORInterproxWeight_h
#define KORInterproxWeight_h

#include "KORFrFOpeInputError.h"

#include <cmath>

// A tension, curvature or tolerance weight must be a finite number, not below 0: 0x20008 with its name.
inline void KORInterproxCheckWeight(double iValue, const char* iName)
{
  if (!std::isfinite(iValue) || iValue < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, iName);
}

// A new weight of an operator made of one-piece operators: checked, kept, and given to every piece by
// iSetter (a member of the piece's class).
template <class Pieces, class Setter>
void KORInterproxSetWeight(double iValue, const char* iName, double& oKept, Pieces& ioPieces, Setter iSetter)
{
  KORInterproxCheckWeight(iValue, iName);
  oKept = iValue;
  for (auto& piece : ioPieces)
    ((*piece).*iSetter)(iValue);
}

#endif
