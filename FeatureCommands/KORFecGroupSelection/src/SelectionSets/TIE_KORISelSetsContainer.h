#ifndef TIE_KORISelSetsContainer_h
#define TIE_KORISelSetsContainer_h

#include "KORISelSetsContainer.h"
#include "KORTIEBase.h"

// The adapter of the marker KORISelSetsContainer: nothing to forward.
template <class Impl>
class TIEKORISelSetsContainer : public KORTIEBase<Impl, KORISelSetsContainer>
{
public:
  explicit TIEKORISelSetsContainer(Impl* iImplementation) : KORTIEBase<Impl, KORISelSetsContainer>(iImplementation) {}
};

#endif
