#ifndef KORAnaBlendTestKit_h
#define KORAnaBlendTestKit_h

#include "CurveDegree/KORNurbsCurveTestKit.h"
#include "KORAnalyticBlendSurface.h"
#include "KORFrFNurbsBipar.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "PowerOperators/KORPowerTestSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <memory>
#include <vector>

// Geometry of the analytic blend tests: patches in a tilted frame off the origin, lines of their
// parameter planes, and the jets that the continuity checks compare.

// Point, first and second derivatives and unit normal of a surface at relative positions (0 to 1) of
// its domain.
struct AnaJet
{
  KORMathPoint point;
  KORMathVector du, dv, duu, dvv, normal;
};

inline AnaJet AnaJetAt(const KORSurface* iSurface, double iS, double iT)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(iSurface, u0, v0, u1, v1);
  const KORSurParam param = iSurface->CreateParam(u0 + iS * (u1 - u0), v0 + iT * (v1 - v0));
  AnaJet jet;
  iSurface->EvalPoint(param, jet.point);
  KORMathVector duv;
  iSurface->EvalFirstDeriv(param, jet.du, jet.dv);
  iSurface->EvalSecondDeriv(param, jet.duu, duv, jet.dvv);
  jet.normal = jet.du ^ jet.dv;
  jet.normal.Normalize();
  return jet;
}

// Normal curvature of a surface in the direction of one of its parameter derivatives.
inline double AnaNormalCurvature(const KORMathVector& iFirst, const KORMathVector& iSecond, const KORMathVector& iNormal)
{
  return (iSecond * iNormal) / iFirst.SquareNorm();
}

// A bicubic patch whose poles lie in the frame's plane at height iHeight, covering [x0, x1] x [y0, y1]
// of the plane (u along the first frame direction), its inner poles moved within the plane.
inline KORFrFNurbsBipar AnaPlanarForm(const KORMathAxis& iFrame, double iX0, double iX1, double iY0, double iY1,
                                      long iArcsU = 3, long iArcsV = 4)
{
  const KORKnotVector knotsU = KitKnots(3, iArcsU);
  const KORKnotVector knotsV = KitKnots(3, iArcsV);
  const long nu = knotsU.GetNumberOfControlPoints(), nv = knotsV.GetNumberOfControlPoints();
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const double x = iX0 + (iX1 - iX0) * i / double(nu - 1) + 0.08 * std::sin(1.3 * j + i);
      const double y = iY0 + (iY1 - iY0) * j / double(nv - 1) + 0.1 * std::cos(0.7 * i + 2.0 * j);
      poles.SetPoint(iFrame.EvalPoint(x, y, 0.0), i * nv + j);
    }
  return KORFrFNurbsBipar(&poles, 0, &knotsU, &knotsV, nu, nv, nullptr);
}

// A frame turned about the first one so that its plane is square to the first one's.
inline KORMathAxis AnaUprightFrame(const KORMathAxis& iFrame, double iOffsetX, double iOffsetZ)
{
  const KORMathVector x = iFrame.GetFirstDirection(), y = iFrame.GetSecondDirection(), z = iFrame.GetThirdDirection();
  const KORMathPoint origin = iFrame.GetOrigin() + iOffsetX * x + iOffsetZ * z;
  // u climbs along z, v runs along y as on the first patch.
  return KORMathAxis(origin, z, y, -1.0 * x);
}

// The line of constant relative u (iS) over the whole v range, in increasing v unless reversed.
inline KORPLine* AnaIsoU(KORGeoFactory* iFactory, KORSurface* iSurface, double iS, bool iReversed = false)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(iSurface, u0, v0, u1, v1);
  const double u = u0 + iS * (u1 - u0);
  const KORSurParam a = iSurface->CreateParam(u, iReversed ? v1 : v0), b = iSurface->CreateParam(u, iReversed ? v0 : v1);
  return iFactory->CreatePLine(a, b, iSurface);
}

// The line of constant relative v (iT) over the whole u range.
inline KORPLine* AnaIsoV(KORGeoFactory* iFactory, KORSurface* iSurface, double iT, bool iReversed = false)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(iSurface, u0, v0, u1, v1);
  const double v = v0 + iT * (v1 - v0);
  const KORSurParam a = iSurface->CreateParam(iReversed ? u1 : u0, v), b = iSurface->CreateParam(iReversed ? u0 : u1, v);
  return iFactory->CreatePLine(a, b, iSurface);
}

// The blend surface of an operator's first result.
inline KORNurbsSurface* AnaFirstSurface(KORAnalyticBlendSurface* iBlend)
{
  iBlend->BeginningBlend();
  if (!iBlend->NextBlend())
    return nullptr;
  return dynamic_cast<KORNurbsSurface*>(iBlend->GetSurface());
}

struct AnaBlendDeleter
{
  void operator()(KORAnalyticBlendSurface* iBlend) const
  {
    KORAnalyticBlendSurface* blend = iBlend;
    Remove(blend);
  }
};
using AnaBlend = std::unique_ptr<KORAnalyticBlendSurface, AnaBlendDeleter>;

inline bool AnaFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}


#include <functional>
#include <string>

// The id and the text parameters of the free-form input error a call raises; empty when none.
inline std::string AnaDiagnostic(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    std::string text = std::to_string(error.GetId());
    for (int k = 1; k <= error.GetStringParameterCount(); ++k)
      text += std::string(" | ") + error.GetStringParameter(k);
    return text;
  }
  return "";
}

#endif
