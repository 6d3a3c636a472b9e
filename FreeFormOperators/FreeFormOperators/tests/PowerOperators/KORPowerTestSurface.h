#ifndef KORPowerTestSurface_h
#define KORPowerTestSurface_h

#include "CurveDegree/KORNurbsCurveTestKit.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <vector>

// Surfaces shared by the tests of the surface degree change and the power operators: wavy NURBS
// patches on non-uniform knots with their poles in a tilted frame off the origin.

// A wavy patch of the degrees over the arcs; iAmplitude scales the waves across the frame's plane.
inline KORFrFNurbsBipar PowerWavyForm(long iDegreeU, long iDegreeV, long iArcsU, long iArcsV, double iAmplitude = 1.0,
                                      double iPhase = 0.0)
{
  const KORMathAxis frame = KitFrame();
  const KORKnotVector knotsU = KitKnots(iDegreeU, iArcsU);
  const KORKnotVector knotsV = KitKnots(iDegreeV, iArcsV);
  const long nu = knotsU.GetNumberOfControlPoints();
  const long nv = knotsV.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const double height = iAmplitude * (std::sin(0.9 * i + iPhase) + 0.7 * std::cos(1.3 * j - 0.4 * i));
      poles.SetPoint(frame.EvalPoint(1.1 * i + 0.2 * j, 0.9 * j - 0.15 * i, height), i * nv + j);
    }
  return KORFrFNurbsBipar(&poles, 0, &knotsU, &knotsV, nu, nv, nullptr);
}

inline KORNurbsSurface* PowerWavySurface(KORGeoFactory* iFactory, long iDegreeU, long iDegreeV, long iArcsU,
                                         long iArcsV, double iAmplitude = 1.0, double iPhase = 0.0)
{
  return PowerWavyForm(iDegreeU, iDegreeV, iArcsU, iArcsV, iAmplitude, iPhase).ConvertToNurbsSurface(iFactory);
}

inline void PowerDomain(const KORSurface* iSurface, double& oU0, double& oV0, double& oU1, double& oV1)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  limits.GetExtremities(oU0, oV0, oU1, oV1);
}

inline KORMathPoint PowerPoint(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  KORMathPoint point;
  iSurface->EvalPoint(param, point);
  return point;
}

// The largest distance between two surfaces at equal parameters over an (iCount + 1)^2 grid of a
// domain, borders included.
inline double PowerGridGap(const KORSurface* iFirst, const KORSurface* iSecond, double iU0, double iV0, double iU1,
                           double iV1, long iCount = 30)
{
  double gap = 0.0;
  for (long i = 0; i <= iCount; ++i)
    for (long j = 0; j <= iCount; ++j)
    {
      const double u = iU0 + (iU1 - iU0) * i / iCount;
      const double v = iV0 + (iV1 - iV0) * j / iCount;
      gap = std::max(gap, PowerPoint(iFirst, u, v).DistanceTo(PowerPoint(iSecond, u, v)));
    }
  return gap;
}

// Bernstein polynomial i of degree n at s, valid outside [0, 1] too.
inline double PowerBernstein(long iDegree, long iIndex, double iS)
{
  double binomial = 1.0;
  for (long k = 1; k <= iIndex; ++k)
    binomial = binomial * static_cast<double>(iDegree - k + 1) / static_cast<double>(k);
  return binomial * std::pow(iS, static_cast<double>(iIndex)) * std::pow(1.0 - iS, static_cast<double>(iDegree - iIndex));
}

// A cubic polynomial on [0, 4] written on knots 0, 1, 2, 4: its last span has length 2, its first 1.
// The polynomial itself, evaluated anywhere, is the truth an extension or a cut must keep.
struct PowerCubic
{
  std::vector<KORMathPoint> poles;

  PowerCubic()
  {
    const KORMathAxis frame = KitFrame();
    poles = {frame.EvalPoint(0, 0, 0), frame.EvalPoint(1.5, 2.0, 0.5), frame.EvalPoint(3.0, -1.0, 1.0),
             frame.EvalPoint(4.0, 0.5, -0.5)};
  }
  KORMathPoint At(double iT) const
  {
    double xyz[3] = {0, 0, 0};
    for (long i = 0; i <= 3; ++i)
    {
      const double b = PowerBernstein(3, i, iT / 4.0);
      xyz[0] += b * poles[i].GetX();
      xyz[1] += b * poles[i].GetY();
      xyz[2] += b * poles[i].GetZ();
    }
    return KORMathPoint(xyz[0], xyz[1], xyz[2]);
  }
  KORNurbsCurve* Curve(KORGeoFactory* iFactory) const
  {
    const double values[] = {0.0, 4.0};
    const long multiplicities[] = {4, 4};
    const KORKnotVector bezier(3, 0, 2, values, multiplicities);
    KORNurbsCurve* single = iFactory->CreateNurbsCurve(bezier, 0, KORMathSetOfPoints(4, poles.data()), nullptr,
                                                       KORParameterizationAsGiven);
    KORFrFNurbsMultiForm form(single, nullptr);
    form.KnotInsertion(1.0, 1);
    form.KnotInsertion(2.0, 1);
    return form.ConvertToNurbsCurve(iFactory);
  }
};

#endif
