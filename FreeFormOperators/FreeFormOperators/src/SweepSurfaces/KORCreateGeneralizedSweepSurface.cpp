#include "KORFrFGeneralizedSweepSurfaceMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORGeneralizedSweepSurfaceMk2.h"

#include <memory>
#include <new>

KORGeneralizedSweepSurface* CreateGeneralizedSweepSurface(KORGeoFactory* iFactory, KORFrFSweepShape* iShape,
                                                          KORSkillValue iMode)
{
  if (!iFactory || !iShape)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeneralizedSweepSurface", iFactory ? "KORFrFSweepShape" : "KORGeoFactory");
  std::unique_ptr<KORGeneralizedSweepSurfaceMk2> sweep(new (std::nothrow) KORGeneralizedSweepSurfaceMk2(iFactory, iShape));
  if (!sweep)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORGeneralizedSweepSurface");
  if (iMode == BASIC)
    sweep->Run();
  return sweep.release();
}

void Remove(KORGeneralizedSweepSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

KORFrFGeneralizedSweepSurface* CreateFrFGeneralizedSweepSurface(KORGeoFactory* iFactory, KORFrFSection* iSection,
                                                                KORSkillValue iMode)
{
  if (!iFactory || !iSection)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFGeneralizedSweepSurface", iFactory ? "KORFrFSection" : "KORGeoFactory");
  std::unique_ptr<KORFrFGeneralizedSweepSurfaceMk2> sweep(new (std::nothrow)
                                                            KORFrFGeneralizedSweepSurfaceMk2(iFactory, iSection));
  if (!sweep)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFGeneralizedSweepSurface");
  if (iMode == BASIC)
    sweep->Run();
  return sweep.release();
}

void Remove(KORFrFGeneralizedSweepSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
