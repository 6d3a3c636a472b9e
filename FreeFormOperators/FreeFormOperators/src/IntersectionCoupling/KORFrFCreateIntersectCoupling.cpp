#include "KORFrFCreateIntersectCoupling.h"

#include "KORCrvLimits.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFIntersectionCoupling.h"
#include "KORFrFOpeInputError.h"
#include "KORListPtrKORCurve.h"

namespace
{
constexpr const char* KORCreateCouplingName = "CreateFrFCoupling";
} // namespace

KORFrFCoupling* CreateIntersectCoupling(KORGeoFactory* iFactory, KORListPtrKORFrFCompositeCurve* iGuides,
                                        KORFrFMovingFrame* iFrame, unsigned char iMemorize)
{
  if (!iGuides)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORFrFCompositeCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORGeoFactory");
  auto* coupling = new KORFrFIntersectionCoupling(iFactory, iGuides, iFrame, 0);
  coupling->SetPreviousPointMemorization(iMemorize);
  return coupling;
}

KORFrFCoupling* CreateIntersectCoupling(KORListPtrKORCurve* iCurves, KORCrvLimits* iLimits, KORGeoFactory* iFactory,
                                        KORFrFMovingFrame* iFrame, unsigned char iMemorize)
{
  if (!iLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORCrvLimits");
  if (!iCurves)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORLISTP(KORCurve)");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORGeoFactory");
  if (!iFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORFrFMovingFrame");
  for (KORCurve* curve : *iCurves)
  {
    if (!curve)
      KORFrFRaise(0x20003, __FILE__, __LINE__, KORCreateCouplingName, "KORCurve");
  }
  // The chains are the coupling's once it is made; until then they are removed here on failure.
  KORListPtrKORFrFCompositeCurve guides;
  try
  {
    for (int i = 1; i <= iCurves->Size(); ++i)
      guides.Append(CreateCompositeCurve((*iCurves)[i], iLimits[i - 1]));
    auto* coupling = new KORFrFIntersectionCoupling(iFactory, &guides, iFrame, 1);
    coupling->SetPreviousPointMemorization(iMemorize);
    return coupling;
  }
  catch (...)
  {
    for (KORFrFCompositeCurve* guide : guides)
    {
      KORFrFCompositeCurve* made = guide;
      Remove(made);
    }
    throw;
  }
}
