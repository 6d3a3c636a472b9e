#include "SurfaceIntersections/KORSurSurBorderTrack.h"

#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"

KORSurSurBorderTrack KORSurSurBorderTrack::Between(long iSurface, double iStart, double iEnd, const double iFrom[2],
                                                   const double iTo[2])
{
  KORSurSurBorderTrack track{iSurface, {iFrom[0], iFrom[1]}, {0., 0.}};
  const double span = iEnd - iStart;
  for (int c = 0; c < 2; ++c)
  {
    track.direction[c] = span != 0. ? (iTo[c] - iFrom[c]) / span : 0.;
    track.origin[c] -= iStart * track.direction[c];
  }
  return track;
}

void KORSurSurBorderTrack::Lift(const double* iValue, bool iConstant, double* oValue) const
{
  const long other = 1 - surface;
  for (int c = 0; c < 2; ++c)
    oValue[2 * surface + c] = (iConstant ? origin[c] : 0.) + iValue[0] * direction[c];
  oValue[2 * other] = iValue[1];
  oValue[2 * other + 1] = iValue[2];
}

KORMathSetOfPointsNDTwoTangents* KORSurSurBorderTrack::LiftConfusion(
  const KORMathSetOfPointsNDWithVectors& iConfusion) const
{
  const long count = iConfusion.GetNumberOfPoints();
  auto* points = new KORMathSetOfPointsNDTwoTangents(4, count);
  double x[4];
  for (long i = 0; i < count; ++i)
  {
    Lift(iConfusion.GetPoint(i), true, x);
    points->AddPoint(x);
  }
  Lift(iConfusion.GetVector(0), false, x);
  points->SetFirstTangent(x);
  Lift(iConfusion.GetVector(count - 1), false, x);
  points->SetLastTangent(x);
  return points;
}

bool KORSurSurBorderTrack::LiftQuinticData(KORIntersectionCrvSurMk2& ioIntersection,
                                           std::unique_ptr<KORMathSetOfPointsND> oData[4]) const
{
  auto parameters = std::make_unique<KORMathSetOfPointsND>(1);
  KORMathSetOfPointsND data[3] = {KORMathSetOfPointsND(3), KORMathSetOfPointsND(3), KORMathSetOfPointsND(3)};
  if (!ioIntersection.GetDataForQuintic(*parameters, data[0], data[1], data[2]))
    return false;
  oData[0] = std::move(parameters);
  double x[4];
  for (int k = 0; k < 3; ++k)
  {
    oData[k + 1] = std::make_unique<KORMathSetOfPointsND>(4, data[k].GetNumberOfPoints());
    for (long i = 0; i < data[k].GetNumberOfPoints(); ++i)
    {
      // (u, v) is affine in w: its derivatives of any order are the direction times w's.
      Lift(data[k].GetPoint(i), k == 0, x);
      oData[k + 1]->AddPoint(x);
    }
  }
  return true;
}
