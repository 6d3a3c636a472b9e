#ifndef KORFrFTestContainer_h
#define KORFrFTestContainer_h

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORTOVEntryPoints.h"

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

#endif
