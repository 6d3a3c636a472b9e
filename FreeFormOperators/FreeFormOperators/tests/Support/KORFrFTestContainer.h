#ifndef KORFrFTestContainer_h
#define KORFrFTestContainer_h

#include "KORCircle.h"
#include "KORCylinder.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

// A root container made through the container entry points (resolution 0.001), closed at the end
// of the test; the free-form tests build their geometry in its factory.
class KORFrFTestContainer
{
public:
  KORFrFTestContainer() : _factory(KORCreateTOVContainer(0.001)) {}
  ~KORFrFTestContainer() { KORCloseTOVContainer(_factory); }
  KORFrFTestContainer(const KORFrFTestContainer&) = delete;
  KORFrFTestContainer& operator=(const KORFrFTestContainer&) = delete;

  KORGeoFactory* Factory() const { return _factory; }
  double Resolution() const { return _factory->GetResolution(KORResolutionC0); }

  KORCurve* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    return _factory->CreateLine(iStart, iEnd);
  }
  // The arc of radius iRadius about iCentre in a plane parallel to xy, between two angles.
  KORCurve* Arc(const KORMathPoint& iCentre, double iRadius, double iStart, double iEnd) const
  {
    const KORMathPlane plane(iCentre, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
    return _factory->CreateCircle(iRadius, plane, iStart, iEnd);
  }
  // A non-rational B-spline of the degree on its poles, uniform over [0, arcs].
  KORCurve* Nurbs(long iDegree, const std::vector<KORMathPoint>& iPoles) const
  {
    const long count = static_cast<long>(iPoles.size());
    const KORKnotVector vector(iDegree, 0, count - iDegree, 0.0, 1.0);
    return _factory->CreateNurbsCurve(vector, 0, KORMathSetOfPoints(count, iPoles.data()), nullptr,
                                      KORParameterizationAsGiven);
  }

private:
  KORGeoFactory* _factory;
};

// The current limits of a curve.
inline KORCrvLimits KORFrFLimitsOf(const KORCurve* iCurve)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return limits;
}

// The diagnostic of the free-form input error that a call raises; empty when it raises none.
inline std::string KORFrFDiagnosticOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetNLSDiagnostic();
  }
  return "";
}

// A straight p-line of a unit cylinder about z from -1 to 1 and half a turn: the side of its domain
// at the first corner along the axis, wherever the cylinder puts its height.
inline KORPLine* KORFrFCylinderRuling(KORGeoFactory* iFactory)
{
  const KORMathAxis axis(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0),
                         KORMathVector(0, 0, 1));
  KORSurface* cylinder = iFactory->CreateCylinder(axis, 1.0, -1.0, 1.0, 0.0, std::numbers::pi);
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam corner, alongV, alongU;
  cylinder->CreateParam(u0, v0, corner);
  cylinder->CreateParam(u0, v1, alongV);
  cylinder->CreateParam(u1, v0, alongU);
  KORMathPoint start, end;
  cylinder->EvalPoint(corner, start);
  cylinder->EvalPoint(alongV, end);
  const bool vIsHeight = std::fabs(end.GetZ() - start.GetZ()) > 1.0;
  return iFactory->CreatePLine(corner, vIsHeight ? alongV : alongU, cylinder);
}

#endif
