#include "KORAnalyticBlendSurface.h"

#include "KORAnalyticBlendSurfaceMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORPCurve.h"

#include <memory>
#include <new>

namespace
{
constexpr const char* kAnaCreateName = "KORAnalyticBlendSurface";
} // namespace

KORAnalyticBlendSurface* CreateAnalyticBlendSurface(KORGeoFactory* iFactory, const KORCurve* iCurve1,
                                                    KORCrvLimits iLimits1, const KORCurve* iCurve2,
                                                    KORCrvLimits iLimits2, KORSkillValue iMode)
{
  if (!iFactory || !iCurve1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kAnaCreateName, iCurve1 ? "KORGeoFactory" : "KORCurve");
  const auto* onSurface1 = dynamic_cast<const KORPCurve*>(iCurve1);
  const auto* onSurface2 = dynamic_cast<const KORPCurve*>(iCurve2);
  if (!onSurface1 && !iCurve2)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kAnaCreateName, "KORCurve");
  std::unique_ptr<KORAnalyticBlendSurface> blend;
  if (onSurface1 && !iCurve2)
    blend.reset(new (std::nothrow) KORAnalyticExtrapolSurfaceMk2(iFactory, onSurface1, iLimits1, nullptr, iLimits2));
  else if (onSurface1 && onSurface2)
    blend.reset(new (std::nothrow) KORAnalyticBlendSurfaceSurSurMk2(iFactory, onSurface1, iLimits1, onSurface2, iLimits2));
  else
  {
    if (!onSurface1 && !onSurface2)
      blend.reset(new (std::nothrow) KORAnalyticBlendSurfaceCrvCrvMk2(iFactory, iCurve1, iLimits1, iCurve2, iLimits2));
    else
      blend.reset(new (std::nothrow) KORAnalyticBlendSurfaceCrvSurMk2(iFactory, iCurve1, iLimits1, iCurve2, iLimits2));
    if (!blend)
      KORFrFRaise(0x20002, __FILE__, __LINE__, kAnaCreateName);
  }
  if (blend && iMode == BASIC)
    blend->Run();
  return blend.release();
}

void Remove(KORAnalyticBlendSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
