#include "KORFrFSectionChecks.h"

#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"

#include <cmath>
#include <vector>

namespace
{
bool FrFSectionIsFinite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}
} // namespace

void FrFSectionCheckParameter(double iT)
{
  if (!std::isfinite(iT))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Parameter");
}

void FrFSectionCheckChord(const KORMathPoint& iP1, const KORMathPoint& iP2, const KORMathVector& iD)
{
  const KORMathVector chord = iP2 - iP1;
  if (!FrFSectionIsFinite(chord) || !FrFSectionIsFinite(iD))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Points");
  const double length = chord.Norm();
  // A point chord or a normal along the chord would make every profile point collapse.
  if (length * length <= KOREpsg)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Points");
  if ((iD ^ chord).Norm() <= KOREpsg * length)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Direction");
}

KORMathVector FrFSectionPlaneNormal(const KORFrFProfile& iProfile, const KORMathPoint& iP1, const KORMathPoint& iP2,
                                    double iTolerance)
{
  const KORMathVector chord = iP2 - iP1;
  const double length = chord.Norm();
  if (!FrFSectionIsFinite(chord) || length <= iTolerance)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Profile");
  const KORMathVector unit = chord * (1. / length);
  std::vector<KORMathPoint> points(static_cast<size_t>(iProfile.GetNumberOfPoints()));
  iProfile.GetPoints(points.data());
  // A curve lies on a line only when all its poles do: the farthest pole tells.
  KORMathVector normal;
  double farthest = 0.;
  for (const KORMathPoint& point : points)
  {
    const KORMathVector across = unit ^ (point - iP1);
    const double distance = across.Norm();
    if (distance > farthest)
    {
      farthest = distance;
      normal = across;
    }
  }
  if (farthest <= iTolerance)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Profile");
  return normal * (1. / farthest);
}
