#include "KORAcquisitionTestSupport.h"

#include "KORClassMacros.h"

#include "KORIUIActivate.h"
#include "KORInPlace3DSite.h"
#include "KORInPlaceSite.h"
#include "TIE_KORIUIActivate.h"
#include "TIE_KORInPlace3DSite.h"
#include "TIE_KORInPlaceSite.h"

namespace
{
class KORAcqSite : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORAcqSite(const KORMathTransformation& iPositioning, bool iHas) : _positioning(iPositioning), _has(iHas) {}
  int GetPositioning(KORMathTransformation& oPositioning, int)
  {
    if (!_has)
      return 1;
    oPositioning = _positioning;
    return 0;
  }
  int CanInPlaceActivate() { return 0; }
  int UIActivate(int) { return 0; }

private:
  KORMathTransformation _positioning;
  bool _has;
};

KORImplementClass(KORAcqSite, Implementation, KORBaseUnknown, FeatureCommandsTests)
KORImplementTIE(KORInPlace3DSite, KORAcqSite)
KORImplementTIE(KORInPlaceSite, KORAcqSite)
KORImplementTIE(KORIUIActivate, KORAcqSite)

class KORAcqLonelySite : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KORAcqLonelySite(const KORMathTransformation& iPositioning) : _positioning(iPositioning) {}
  int GetPositioning(KORMathTransformation& oPositioning, int)
  {
    oPositioning = _positioning;
    return 0;
  }

private:
  KORMathTransformation _positioning;
};

KORImplementClass(KORAcqLonelySite, Implementation, KORBaseUnknown, FeatureCommandsTests)
KORImplementTIE(KORInPlace3DSite, KORAcqLonelySite)
} // namespace

KORBaseUnknown* KORAcqNewSite(const KORMathTransformation& iPositioning, bool iHasPositioning)
{
  return new KORAcqSite(iPositioning, iHasPositioning);
}

KORBaseUnknown* KORAcqNewLonelySite(const KORMathTransformation& iPositioning)
{
  return new KORAcqLonelySite(iPositioning);
}
