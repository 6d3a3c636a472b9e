#include "KORSurSurResultLoop.h"

#include "KORSurSurResultCurve.h"

KORSurSurResultLoop::KORSurSurResultLoop(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                         KORSurSurResultCurve** iCurves, long iCount)
  : _factory(iFactory), _surfaces{iSurface1, iSurface2}, _curves(iCurves, iCurves + iCount),
    _orientations(static_cast<size_t>(2 * iCount), 0)
{
}

KORSurSurResultLoop::~KORSurSurResultLoop()
{
  for (KORSurSurResultCurve* curve : _curves)
    delete curve;
}

void KORSurSurResultLoop::GetOrientation(long iIndex, short oOrientations[2]) const
{
  oOrientations[0] = _orientations[static_cast<size_t>(iIndex)];
  oOrientations[1] = _orientations[static_cast<size_t>(GetNumberOfCurves() + iIndex)];
}

void KORSurSurResultLoop::SetLoopOrientation(KORSurface* iSurface, short iOrientation)
{
  _loopOrientations[SideOf(iSurface)] = iOrientation;
}

void KORSurSurResultLoop::SetPCurveOrientation(KORSurface* iSurface, long iIndex, short iOrientation)
{
  OrientationsOn(SideOf(iSurface))[iIndex] = iOrientation;
}

KORListPtrKORPCurve KORSurSurResultLoop::GetLoopOnSurface(KORSurface* iSurface, short** oPCurveOrientations,
                                                          short* oLoopOrientation)
{
  KORListPtrKORPCurve pcurves;
  for (KORSurSurResultCurve* curve : _curves)
    pcurves.Append(curve->GetPCurve(iSurface, 1));
  const long side = SideOf(iSurface);
  if (oPCurveOrientations)
    *oPCurveOrientations = OrientationsOn(side);
  if (oLoopOrientation)
    *oLoopOrientation = _loopOrientations[side];
  return pcurves;
}

KORListPtrKOREdgeCurve KORSurSurResultLoop::GetLoop(short** oOrientations, short* oLoopOrientation1,
                                                    short* oLoopOrientation2)
{
  KORListPtrKOREdgeCurve edgeCurves;
  for (KORSurSurResultCurve* curve : _curves)
    edgeCurves.Append(curve->GetEdgeCurve(1));
  if (oOrientations)
    *oOrientations = OrientationsOn(0);
  if (oLoopOrientation1)
    *oLoopOrientation1 = _loopOrientations[0];
  if (oLoopOrientation2)
    *oLoopOrientation2 = _loopOrientations[1];
  return edgeCurves;
}
