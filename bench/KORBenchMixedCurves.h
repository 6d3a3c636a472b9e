#ifndef KORBenchMixedCurves_h
#define KORBenchMixedCurves_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <cmath>

// The curves that the container and document benchmarks save: lines, circles and NURBS curves in turn,
// one NURBS curve in two rational.
namespace KORBench
{
// A cubic NURBS curve of two arcs (five poles), its poles moved by iRank; rational for odd ranks.
inline void CreateNurbsCurve(KORGeoFactory* iFactory, long iRank)
{
  static const double knots[] = {0., 0.4, 1.};
  static const long multiplicities[] = {4, 1, 4};
  static const KORKnotVector vector(3, 0, 3, knots, multiplicities);
  const double x = static_cast<double>(iRank);
  KORMathSetOfPoints poles(5);
  double weights[5];
  for (long i = 0; i < 5; ++i)
  {
    poles.SetPoint(KORMathPoint(x + i, std::sin(0.5 * i), std::cos(0.3 * i)), i);
    weights[i] = 1. + 0.25 * i;
  }
  const long rational = iRank % 2;
  iFactory->CreateNurbsCurve(vector, rational, poles, rational ? weights : nullptr, KORParameterizationAsGiven);
}

inline void AddMixedCurves(KORGeoFactory* iFactory, long iCurves)
{
  for (long i = 0; i < iCurves; ++i)
  {
    const double x = static_cast<double>(i);
    switch (i % 3)
    {
    case 0:
      iFactory->CreateLine(KORMathPoint(x, 0., 0.), KORMathPoint(x, 1., 2.));
      break;
    case 1:
      iFactory->CreateCircle(1. + 1e-3 * x,
                             KORMathPlane(KORMathPoint(x, 1., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., .6, .8)),
                             0., KOR2PI);
      break;
    default:
      CreateNurbsCurve(iFactory, i);
      break;
    }
  }
}
} // namespace KORBench

#endif
