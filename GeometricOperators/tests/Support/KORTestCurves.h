#ifndef KORTestCurves_h
#define KORTestCurves_h

#include "KORCreateConfusion.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// The segment from (iX0, iY0, 0) to (iX1, iY1, 0).
inline KORCurve* KORTestSegmentXY(KORGeoFactory* iFactory, double iX0, double iY0, double iX1, double iY1)
{
  return iFactory->CreateLine(KORMathPoint(iX0, iY0, 0.), KORMathPoint(iX1, iY1, 0.));
}

// A non-rational NURBS curve of the given degree on its poles, uniform over [0, arcs].
inline KORCurve* KORTestNurbsThrough(KORGeoFactory* iFactory, long iDegree, const std::vector<KORMathPoint>& iPoles)
{
  const long count = static_cast<long>(iPoles.size());
  const KORKnotVector vector(iDegree, 0, count - iDegree, 0.0, 1.0);
  return iFactory->CreateNurbsCurve(vector, 0, KORMathSetOfPoints(count, iPoles.data()), nullptr,
                                    KORParameterizationAsGiven);
}

// The graph (t, iSign f(t), 0) over [0, arcs] of the uniform cubic spline f whose control values are
// +-1 in blocks of two or three, starting and ending with a block of four: f changes sign once per
// block border, at the middle of the arc whose four controls are (s, s, -s, -s), where it vanishes by
// symmetry. x = t exactly (poles at the Greville abscissae). oRoots, when given, receives the t of
// those zeros. The iArcs + 3 controls must hold 8 + 2 to 3 per inner block: iArcs from
// 2 iCrossings + 3 to 3 iCrossings + 2.
inline KORCurve* KORTestSplineGraph(KORGeoFactory* iFactory, long iArcs, long iCrossings, double iSign,
                                    std::vector<double>* oRoots = nullptr)
{
  const long count = iArcs + 3;
  const long middle = count - 8;
  const long blocks = iCrossings - 1;
  const long threes = middle - 2 * blocks;
  std::vector<double> controls;
  double value = 1.0;
  const auto push = [&](long iLength) {
    for (long k = 0; k < iLength; ++k)
      controls.push_back(value);
    if (oRoots && static_cast<long>(controls.size()) < count)
      oRoots->push_back(static_cast<double>(controls.size()) - 2.0 + 0.5);
    value = -value;
  };
  push(4);
  for (long b = 0; b < blocks; ++b)
    push(b < threes ? 3 : 2);
  push(4);
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < count; ++i)
  {
    const double knots[3] = {std::clamp(i - 2.0, 0.0, double(iArcs)), std::clamp(i - 1.0, 0.0, double(iArcs)),
                             std::clamp(double(i), 0.0, double(iArcs))};
    poles.push_back(KORMathPoint((knots[0] + knots[1] + knots[2]) / 3.0, iSign * controls[i], 0.0));
  }
  return KORTestNurbsThrough(iFactory, 3, poles);
}

// A cubic winding in space over [0, 6], moved by iShift.
inline KORCurve* KORTestWindingCurve(KORGeoFactory* iFactory, const KORMathVector& iShift = KORMathVector(0., 0., 0.))
{
  std::vector<KORMathPoint> poles;
  for (int i = 0; i < 9; ++i)
    poles.push_back(KORMathPoint(1.5 * i, 2.0 * std::sin(0.9 * i), std::cos(1.3 * i) + 0.1 * i) + iShift);
  return KORTestNurbsThrough(iFactory, 3, poles);
}

// The circle of centre iCentre and radius iRadius in the plane of the orthonormal iU, iV, as four
// rational quadratic quarters over [0, 4], its arcs meeting on the directions +-iU, +-iV.
inline KORCurve* KORTestRationalCircle(KORGeoFactory* iFactory, const KORMathPoint& iCentre, const KORMathVector& iU,
                                       const KORMathVector& iV, double iRadius)
{
  const double knots[] = {0.0, 1.0, 2.0, 3.0, 4.0};
  const long multiplicities[] = {3, 2, 2, 2, 3};
  const KORKnotVector vector(2, 0, 5, knots, multiplicities);
  const double x[] = {1.0, 1.0, 0.0, -1.0, -1.0, -1.0, 0.0, 1.0, 1.0};
  const double y[] = {0.0, 1.0, 1.0, 1.0, 0.0, -1.0, -1.0, -1.0, 0.0};
  KORMathSetOfPoints poles(9);
  double weights[9];
  for (long i = 0; i < 9; ++i)
  {
    poles.SetPoint(iCentre + (iRadius * x[i]) * iU + (iRadius * y[i]) * iV, i);
    weights[i] = i % 2 ? std::sqrt(0.5) : 1.0;
  }
  return iFactory->CreateNurbsCurve(vector, 1, poles, weights, KORParameterizationAsGiven);
}

// The unit circle of the XY plane as four rational quadratic quarters over [0, 4], its arcs meeting on
// the axes.
inline KORCurve* KORTestRationalUnitCircle(KORGeoFactory* iFactory)
{
  return KORTestRationalCircle(iFactory, KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0),
                               KORMathVector(0.0, 1.0, 0.0), 1.0);
}

// A copy of a NURBS curve changed through its multi-form (knots inserted, degree raised, reversed ...).
inline KORCurve* KORTestCopyOf(KORGeoFactory* iFactory, const KORCurve* iCurve,
                               const std::function<void(KORMathNurbsMultiForm&)>& iChange)
{
  KORMathNurbsMultiForm form(iCurve, nullptr);
  iChange(form);
  return form.ConvertToNurbsCurve(iFactory);
}

// The copy that runs the other way.
inline KORCurve* KORTestReversedCopy(KORGeoFactory* iFactory, const KORCurve* iCurve)
{
  return KORTestCopyOf(iFactory, iCurve, [](KORMathNurbsMultiForm& f) { f.Invert(); });
}

// The edge curve that the library's edge-curve computation merges from two curves; null when none.
inline KOREdgeCurve* KORTestMergedEdgeCurve(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2)
{
  KOREdgeCurveComputation* computation = CreateEdgeCurveComputation(iFactory, iCurve1, iCurve2);
  KOREdgeCurve* edge = computation->GetEdgeCurve();
  Remove(computation);
  return edge;
}

// Poles of a cubic over [0, 2] that rises through z = 0 once, at a slant.
inline const std::vector<KORMathPoint> KORTestRisingPoles{
  {0., 0., -1.}, {1., 1., -0.5}, {2., -0.5, 0.3}, {3., 0.8, 1.}, {4., 0.2, 1.5}};

// Where z changes sign on the curve between iLow and iHigh, by bisection (to rounding).
inline double KORTestZeroOfZ(const KORCurve& iCurve, double iLow, double iHigh)
{
  const bool rising = KORPointAt(iCurve, iLow).GetZ() < 0.;
  for (int k = 0; k < 60; ++k)
  {
    const double middle = 0.5 * (iLow + iHigh);
    ((KORPointAt(iCurve, middle).GetZ() < 0.) == rising ? iLow : iHigh) = middle;
  }
  return 0.5 * (iLow + iHigh);
}

// The points of a curve at iIntervals + 1 evenly spaced global parameters from its start to its end.
inline std::vector<KORMathPoint> KORTestPointsAlong(const KORCurve& iCurve, int iIntervals)
{
  KORCrvParam low, high;
  iCurve.GetStartLimit(low);
  iCurve.GetEndLimit(high);
  std::vector<KORMathPoint> points;
  for (int k = 0; k <= iIntervals; ++k)
    points.push_back(KORPointAt(iCurve, low.GetParam() + k * (high.GetParam() - low.GetParam()) / iIntervals));
  return points;
}

#endif
