#include "Fill/KORFillSurfaceG1Mk2.h"
#include "Fill/KORFillSurfaceG1MultiFormMk2.h"
#include "Fill/KORFillSurfaceG1S4Mk2.h"
#include "Fill/KORFillSurfaceG1S4MultiFormMk2.h"

KORFillSurfaceG1Mk2::KORFillSurfaceG1Mk2(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves,
                                         const KORCrvLimits* iLimits)
  : KORFillSurfaceMk2(iFactory, iNbSides, iCurves, iLimits)
{
  CalculPeignes();
}

long KORFillSurfaceG1Mk2::AdjacentSideOf(long iIndex, long iSide) const
{
  if (iSide == 0)
    return iIndex;
  if (iSide == 3)
    return (iIndex + _sideCount - 1) % _sideCount;
  return -1;
}

KORFillSurfaceG1S4Mk2::KORFillSurfaceG1S4Mk2(KORGeoFactory* iFactory, const KORCurve** iCurves,
                                             const KORCrvLimits* iLimits)
  : KORFillSurfaceMk2(iFactory, 4, iCurves, iLimits)
{
  CalculPeignes();
}

void KORFillSurfaceG1S4Mk2::Run() { RunFourSided(_continuities.data(), true); }

KORFillSurfaceG1MultiFormMk2::KORFillSurfaceG1MultiFormMk2(KORGeoFactory* iFactory, long iNbSides,
                                                           long iNbMultiForms,
                                                           const KORFrFNurbsMultiForm** iMultiForms,
                                                           const long* iOrders)
  : KORFillSurfaceMk2(iFactory, iNbSides, iNbMultiForms, iMultiForms, iOrders)
{
  ComputeCombsBarycentre(_multiForms);
  CalculPeignes();
}

void KORFillSurfaceG1MultiFormMk2::CalculPeignes() { CentredCombsFrom(_multiForms, _multiFormOrders.data()); }

void KORFillSurfaceG1MultiFormMk2::Run() { RunCentred(_multiFormCount, _multiFormOrders.data(), false, false); }

KORFillSurfaceG1S4MultiFormMk2::KORFillSurfaceG1S4MultiFormMk2(KORGeoFactory* iFactory, long iNbSides,
                                                               const KORFrFNurbsMultiForm** iMultiForms,
                                                               const long* iOrders)
  : KORFillSurfaceMk2(iFactory, iNbSides, 4, iMultiForms, iOrders)
{
  ComputeCombsBarycentre(_multiForms);
  CalculPeignes();
}

void KORFillSurfaceG1S4MultiFormMk2::CalculPeignes() { FourSidedCombsFrom(_multiForms, _multiFormOrders.data()); }

void KORFillSurfaceG1S4MultiFormMk2::Run() { RunFourSided(_multiFormOrders.data(), false); }

long KORFillSurfaceG1S4MultiFormMk2::AdjacentSideOf(long iIndex, long iSide) const
{
  const long nu = _piecesU.empty() ? 1 : _piecesU[0], nv = _piecesV.empty() ? 1 : _piecesV[0];
  const long row = iIndex / nv, column = iIndex % nv;
  if (iSide == 3 && row == 0)
    return 3;
  if (iSide == 1 && row == nu - 1)
    return 1;
  if (iSide == 0 && column == 0)
    return 0;
  if (iSide == 2 && column == nv - 1)
    return 2;
  return -1;
}
