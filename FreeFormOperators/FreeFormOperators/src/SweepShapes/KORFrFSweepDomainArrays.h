#ifndef KORFrFSweepDomainArrays_h
#define KORFrFSweepDomainArrays_h

#include "KORMathInterval.h"

// Frees the domains of a sweep and their curve index arrays, and nulls the pointers.
inline void FrFSwFreeDomainArrays(KORMathInterval*& ioDomains, long*& ioStarts, long*& ioEnds)
{
  delete[] ioDomains;
  delete[] ioStarts;
  delete[] ioEnds;
  ioDomains = nullptr;
  ioStarts = nullptr;
  ioEnds = nullptr;
}

#endif
