#ifndef TIE_KORISelSet_h
#define TIE_KORISelSet_h

#include "KORISelSet.h"
#include "KORTIEBase.h"

// The adapter of the marker KORISelSet: nothing to forward.
template <class Impl>
class TIEKORISelSet : public KORTIEBase<Impl, KORISelSet>
{
public:
  explicit TIEKORISelSet(Impl* iImplementation) : KORTIEBase<Impl, KORISelSet>(iImplementation) {}
};

#endif
