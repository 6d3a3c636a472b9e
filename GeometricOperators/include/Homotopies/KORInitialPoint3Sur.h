#ifndef KORInitialPoint3Sur_h
#define KORInitialPoint3Sur_h

#include "KORSurParam.h"

// The start of a three-surface homotopy: a parameter on each surface.
class KORInitialPoint3Sur
{
public:
  KORInitialPoint3Sur(KORSurParam& iParam1, KORSurParam& iParam2, KORSurParam& iParam3)
    : _params{iParam1, iParam2, iParam3}
  {
  }
  KORInitialPoint3Sur(const KORInitialPoint3Sur& iOther)
    : _params{iOther.GetSurParam(1), iOther.GetSurParam(2), iOther.GetSurParam(3)}
  {
  }
  KORInitialPoint3Sur& operator=(const KORInitialPoint3Sur&) = default;
  ~KORInitialPoint3Sur() = default;

  // 1 the first surface's, 2 the second's, any other value the third's.
  KORSurParam GetSurParam(long iIndex) const { return _params[iIndex == 1 ? 0 : iIndex == 2 ? 1 : 2]; }

private:
  KORSurParam _params[3];
};

#endif
