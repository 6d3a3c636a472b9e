#ifndef KORMatchTestSupport_h
#define KORMatchTestSupport_h

#include "BlendCurves/KORBlendTestSupport.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORParameterizationOption.h"

#include <cmath>
#include <vector>

// A frame tilted against every axis, off the origin.
struct KORMatchFrame
{
  KORMathPoint origin{3.0, -2.0, 5.0};
  KORMathVector x{2.0 / 3.0, 1.0 / 3.0, 2.0 / 3.0};
  KORMathVector y{-1.0 / std::sqrt(5.0), 2.0 / std::sqrt(5.0), 0.0};
  KORMathVector z = x ^ y;
  KORMathPoint At(double iX, double iY, double iZ) const { return origin + iX * x + iY * y + iZ * z; }
};

// A non-rational NURBS curve of the degree on distinct knots with multiplicities.
inline KORNurbsCurve* KORMatchNurbs(KORGeoFactory* iFactory, long iDegree, const std::vector<double>& iKnots,
                                    const std::vector<long>& iMultiplicities, const std::vector<KORMathPoint>& iPoles)
{
  const KORKnotVector knots(iDegree, 0, static_cast<long>(iKnots.size()), iKnots.data(), iMultiplicities.data());
  return iFactory->CreateNurbsCurve(knots, 0, KORMathSetOfPoints(static_cast<long>(iPoles.size()), iPoles.data()),
                                    nullptr, KORParameterizationAsGiven);
}

inline std::vector<KORMathPoint> KORMatchPoles(const KORNurbsCurve& iCurve)
{
  std::vector<KORMathPoint> poles;
  for (long i = 1; i <= iCurve.GetKnotVector()->GetNumberOfControlPoints(); ++i)
    poles.push_back(iCurve.GetOneControlPoint(i));
  return poles;
}

inline double KORMatchStart(const KORCurve& iCurve) { return iCurve.GetStartLimit().GetParam(); }
inline double KORMatchEndParam(const KORCurve& iCurve) { return iCurve.GetEndLimit().GetParam(); }

#endif
