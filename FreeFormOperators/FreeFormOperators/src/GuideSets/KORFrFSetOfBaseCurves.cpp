#include "KORFrFSetOfBaseCurves.h"

#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"

namespace
{
KORMathPoint FrFStartOf(KORFrFCompositeCurve& iCurve)
{
  return iCurve.GetOneStartPoint(0);
}

KORMathPoint FrFEndOf(KORFrFCompositeCurve& iCurve)
{
  return iCurve.GetOneEndPoint(iCurve.GetNumberOfCurves() - 1);
}

// The end of curve iIndex that the fixed point of side iSide (0 start, 1 end) takes: the given
// orientation decides when there is one, else the nearer end within the tolerance.
bool FrFSharedEnd(KORFrFCompositeCurve& iCurve, const long* iOrientations, long iIndex, int iSide,
                  const KORMathPoint& iReference, double iTolerance, KORMathPoint& oPoint)
{
  const KORMathPoint start = FrFStartOf(iCurve);
  const KORMathPoint end = FrFEndOf(iCurve);
  if (iOrientations)
  {
    const bool forwards = iSide == 0 ? iOrientations[iIndex] == 1 : iOrientations[iIndex] != -1;
    oPoint = forwards == (iSide == 0) ? start : end;
    return oPoint.DistanceTo(iReference) <= iTolerance;
  }
  oPoint = start.DistanceTo(iReference) <= iTolerance ? start : end;
  return oPoint.DistanceTo(iReference) <= iTolerance;
}

// The mean of the shared ends of side iSide, or null when one curve does not share it.
KORMathPoint* FrFFixedPoint(long iCount, KORFrFCompositeCurve** iCurves, const long* iOrientations, int iSide,
                            double iTolerance)
{
  const bool firstForwards = !iOrientations || iOrientations[0] == 1;
  const bool takeStart = (iSide == 0) == firstForwards;
  const KORMathPoint reference = takeStart ? FrFStartOf(*iCurves[0]) : FrFEndOf(*iCurves[0]);
  KORMathPoint sum = reference;
  for (long i = 1; i < iCount; ++i)
  {
    KORMathPoint shared;
    if (!FrFSharedEnd(*iCurves[i], iOrientations, i, iSide, reference, iTolerance, shared))
      return nullptr;
    sum = sum + shared;
  }
  return new KORMathPoint(sum / static_cast<double>(iCount));
}

bool FrFAllClosed(long iCount, KORFrFCompositeCurve** iCurves)
{
  for (long i = 0; i < iCount; ++i)
  {
    if (!iCurves[i]->GetClosure())
      return false;
  }
  return true;
}

// Curves without elements (or missing ones) share nothing.
bool FrFCurvesUsable(long iCount, KORFrFCompositeCurve** iCurves)
{
  if (iCount < 2 || !iCurves)
    return false;
  for (long i = 0; i < iCount; ++i)
  {
    if (!iCurves[i] || iCurves[i]->GetNumberOfCurves() < 1)
      return false;
  }
  const KORCurve* first = iCurves[0]->GetOneCurve(0);
  return first && first->GetContainer();
}
} // namespace

void KORFrFSetOfBaseCurves::ComputeFixedPoints(long iCount, KORFrFCompositeCurve** iCurves,
                                               const long* iOrientations, KORMathPoint*& oStart,
                                               KORMathPoint*& oEnd)
{
  oStart = nullptr;
  oEnd = nullptr;
  if (!FrFCurvesUsable(iCount, iCurves))
    return;
  const double tolerance = iCurves[0]->GetOneCurve(0)->GetContainer()->GetResolution();
  oStart = FrFFixedPoint(iCount, iCurves, iOrientations, 0, tolerance);
  if (FrFAllClosed(iCount, iCurves))
    return;
  oEnd = FrFFixedPoint(iCount, iCurves, iOrientations, 1, tolerance);
}
