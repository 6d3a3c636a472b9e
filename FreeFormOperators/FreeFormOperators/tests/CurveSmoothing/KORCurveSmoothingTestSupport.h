#ifndef KORCurveSmoothingTestSupport_h
#define KORCurveSmoothingTestSupport_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"

#include <cmath>
#include <vector>

// A point of a frame tilted about two axes and moved off the origin.
inline KORMathPoint KORSmoothTilted(double iX, double iY, double iZ)
{
  const double a = 0.6, b = -0.9;
  const double x1 = iX * std::cos(a) - iZ * std::sin(a), z1 = iX * std::sin(a) + iZ * std::cos(a);
  const double y2 = iY * std::cos(b) - z1 * std::sin(b), z2 = iY * std::sin(b) + z1 * std::cos(b);
  return KORMathPoint(x1 + 35.0, y2 - 60.0, z2 + 8.0);
}

// Simple inner knots at uneven steps from 1.5.
inline KORKnotVector KORSmoothKnots(long iDegree, long iPoles)
{
  const long arcs = iPoles - iDegree;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  double knot = 1.5;
  for (long i = 0; i <= arcs; ++i)
  {
    knots.push_back(knot);
    multiplicities.push_back(i == 0 || i == arcs ? iDegree + 1 : 1);
    knot += 0.6 + 0.35 * std::fabs(std::sin(1.7 * static_cast<double>(i)));
  }
  return KORKnotVector(iDegree, 0, arcs + 1, knots.data(), multiplicities.data());
}

// A wavy tilted curve on those knots, with weights when iRational.
inline KORNurbsCurve* KORSmoothCurve(KORGeoFactory* iFactory, long iDegree, long iPoles, bool iRational = false)
{
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long i = 0; i < iPoles; ++i)
  {
    const double t = static_cast<double>(i);
    poles.push_back(KORSmoothTilted(2.0 * t, 3.0 * std::sin(1.1 * t) + (i % 3 == 1 ? 1.5 : 0.0), 0.15 * t * t));
    weights.push_back(1.0 + 0.4 * std::sin(0.8 * t) * std::sin(0.8 * t));
  }
  return iFactory->CreateNurbsCurve(KORSmoothKnots(iDegree, iPoles), iRational ? 1 : 0,
                                    KORMathSetOfPoints(iPoles, poles.data()), iRational ? weights.data() : nullptr,
                                    KORParameterizationAsGiven);
}

inline KORMathPoint KORSmoothPole(const KORNurbsCurve* iCurve, long iIndex)
{
  KORMathPoint pole;
  iCurve->GetOneControlPoint(iIndex, pole);
  return pole;
}

inline KORSurParam KORSmoothUV(const KORPNurbs* iCurve, long iIndex)
{
  KORSurParam uv;
  iCurve->GetOneControlPoint(iIndex, uv);
  return uv;
}

inline std::vector<KORMathPoint> KORSmoothPoles(const KORNurbsCurve& iCurve)
{
  std::vector<KORMathPoint> poles;
  for (long i = 1; i <= iCurve.GetKnotVector()->GetNumberOfControlPoints(); ++i)
    poles.push_back(KORSmoothPole(&iCurve, i));
  return poles;
}

inline double KORSmoothKnot(const KORNurbsCurve& iCurve, bool iLast)
{
  const KORKnotVector* knots = iCurve.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  return iLast ? values[knots->GetNumberOfKnots() - 1] : values[0];
}

// Point and first three derivatives at a global parameter.
struct KORSmoothJet
{
  KORMathPoint point;
  KORMathVector d1, d2, d3;
};

inline KORSmoothJet KORSmoothJetAt(const KORNurbsCurve& iCurve, double iT)
{
  KORSmoothJet jet;
  KORCrvParam param;
  iCurve.CreateParam(iT, param);
  iCurve.Eval(param, KORCrvEvalCommand::EvalUpToThirdDerivative, &jet.point, &jet.d1, &jet.d2, &jet.d3);
  return jet;
}

// atan2 resolves small angles that acos cannot.
inline double KORSmoothAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  return std::atan2((iA ^ iB).Norm(), iA * iB);
}

// The curvature vector C'' normal to C', over |C'|^2.
inline KORMathVector KORSmoothCurvature(const KORSmoothJet& iJet)
{
  const double speed2 = iJet.d1.SquareNorm();
  const KORMathVector normal = iJet.d2 - ((iJet.d2 * iJet.d1) / speed2) * iJet.d1;
  return normal / speed2;
}

// The integral of |C'''|^2 by 5-point Gauss-Legendre on every arc (exact up to degree 5 for
// non-rational curves).
inline double KORSmoothJerkEnergy(const KORNurbsCurve& iCurve)
{
  static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                  0.9061798459386640};
  static const double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                    0.4786286704993665, 0.2369268850561891};
  const KORKnotVector* knots = iCurve.GetKnotVector();
  const double* values = nullptr;
  knots->GetKnots(values);
  double sum = 0.0;
  for (long k = 0; k + 1 < knots->GetNumberOfKnots(); ++k)
  {
    const double mid = 0.5 * (values[k] + values[k + 1]), half = 0.5 * (values[k + 1] - values[k]);
    for (int g = 0; g < 5; ++g)
      sum += half * weights[g] * KORSmoothJetAt(iCurve, mid + half * nodes[g]).d3.SquareNorm();
  }
  return sum;
}

#endif
