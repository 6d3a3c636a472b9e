#include "KORFillSurface.h"

#include "Fill/KORFillComb.h"
#include "Fill/KORFillSurfaceG1Mk2.h"
#include "Fill/KORFillSurfaceG1MultiFormMk2.h"
#include "Fill/KORFillSurfaceG1S4Mk2.h"
#include "Fill/KORFillSurfaceG1S4MultiFormMk2.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"

#include <new>

namespace
{
constexpr const char* kFillOperatorName = "KORFillSurface";

void FillRequire(const void* iArgument, const char* iType)
{
  if (!iArgument)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kFillOperatorName, iType);
}

void FillRequireSides(long iNbSides)
{
  // The centre model of the sub-patches needs a polygon of at least three sides.
  if (iNbSides < 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, kFillOperatorName, "NbSides");
}

void FillRequireCurves(long iNbSides, const KORCurve** iCurves, const KORCrvLimits* iLimits)
{
  FillRequire(iCurves, "KORCurve");
  FillRequire(iLimits, "KORCrvLimits");
  for (long i = 0; i < iNbSides; ++i)
    FillRequire(iCurves[i], "KORCurve");
}

void FillRequireCombs(long iNbSides, long iNbMultiForms, const KORFrFNurbsMultiForm** iMultiForms, const long* iOrders)
{
  FillRequire(iMultiForms, "KORFrFNurbsMultiForm");
  if (!iOrders)
    KORFrFRaise(0x20008, __FILE__, __LINE__, kFillOperatorName, "Orders");
  if (iNbMultiForms < 3 || iNbMultiForms > iNbSides)
    KORFrFRaise(0x20008, __FILE__, __LINE__, kFillOperatorName, "NbMultiForms");
  for (long i = 0; i < iNbMultiForms; ++i)
  {
    FillRequire(iMultiForms[i], "KORFrFNurbsMultiForm");
    KORFillRequireComb(iMultiForms[i], kFillOperatorName, "CreateFillSurface");
  }
}

template <class Operator, class... Arguments>
KORFillSurface* FillMake(KORSkillValue iSkill, Arguments... iArguments)
{
  Operator* made = new (std::nothrow) Operator(iArguments...);
  if (!made)
    KORFrFRaise(0x20002, __FILE__, __LINE__, kFillOperatorName);
  return KORFrFRunAtCreation<KORFillSurface>(made, iSkill);
}
} // namespace

KORFillSurface* CreateFillSurface(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves,
                                  KORCrvLimits* iLimits, KORSkillValue iSkill)
{
  FillRequire(iFactory, "KORGeoFactory");
  FillRequireCurves(iNbSides, iCurves, iLimits);
  FillRequireSides(iNbSides);
  if (iNbSides == 4)
    return FillMake<KORFillSurfaceG1S4Mk2>(iSkill, iFactory, iCurves, static_cast<const KORCrvLimits*>(iLimits));
  return FillMake<KORFillSurfaceG1Mk2>(iSkill, iFactory, iNbSides, iCurves, static_cast<const KORCrvLimits*>(iLimits));
}

KORFillSurface* CreateFillSurface(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves,
                                  KORCrvLimits* iLimits, long iNbMultiForms, const KORFrFNurbsMultiForm** iMultiForms,
                                  long* iOrders, KORSkillValue iSkill)
{
  FillRequire(iFactory, "KORGeoFactory");
  if (iCurves)
    for (long i = 0; i < iNbSides; ++i)
      FillRequire(iCurves[i], "KORCurve");
  FillRequireSides(iNbSides);
  FillRequireCombs(iNbSides, iNbMultiForms, iMultiForms, iOrders);
  const long* orders = iOrders;
  if (iNbMultiForms == 4)
    return FillMake<KORFillSurfaceG1S4MultiFormMk2>(iSkill, iFactory, iNbSides, iMultiForms, orders);
  return FillMake<KORFillSurfaceG1MultiFormMk2>(iSkill, iFactory, iNbSides, iNbMultiForms, iMultiForms, orders);
}

void Remove(KORFillSurface*& ioFill)
{
  delete ioFill;
  ioFill = nullptr;
}
