#include "KORExtIGeoVisu.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR3DBoundingSphere.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORMathBox.h"
#include "KORTopBodyTools.h"
#include "KORTrace.h"
#include "KORVisSettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

KORGviImplementBase(KORExtIGeoVisu)

void KORExtIGeoVisu::SetGraphicAttribut() {}

KORGraphicAttributeSet KORExtIGeoVisu::DefaultAttributeSet(int iPrimitiveKind)
{
  KORGraphicAttributeSet set(0xFD014000u, 0xFFu);
  set.SetPrimitiveKind(iPrimitiveKind);
  return set;
}

KORTrace& KORExtIGeoVisu::Trace()
{
  static KORTrace trace("dbgKORVisGeomVisu", "Geometry visualisation", 0, "STDOUT", 512);
  return trace;
}

namespace
{
// Half the diagonal of the box around its centre; an empty box gives nothing.
bool GeoVisuBoxSphere(const KORGeometry& iGeometry, KOR3DBoundingSphere& oSphere)
{
  KORMathBox box;
  iGeometry.GetBoundingBox(box);
  if (box.IsEmpty())
    return false;
  double xmin = 0., ymin = 0., zmin = 0., xmax = 0., ymax = 0., zmax = 0.;
  box.GetExtremities(xmin, ymin, zmin, xmax, ymax, zmax);
  const float centre[3] = {static_cast<float>((xmin + xmax) * 0.5), static_cast<float>((ymin + ymax) * 0.5),
                           static_cast<float>((zmin + zmax) * 0.5)};
  const double dx = xmax - xmin, dy = ymax - ymin, dz = zmax - zmin;
  const float radius = static_cast<float>(0.5 * std::sqrt(dx * dx + dy * dy + dz * dz));
  if (!std::isfinite(radius) || !std::isfinite(centre[0]) || !std::isfinite(centre[1]) || !std::isfinite(centre[2]))
    return false;
  oSphere = KOR3DBoundingSphere(centre, radius, 0.f);
  return true;
}

// The resolution of a model of the default size: the floor of a sag for geometry without a container.
constexpr double GeoVisuDefaultResolution = 0.001;

// A sag the tessellator can honour: at least the floor (also for a value that is not finite), and at
// most the largest single-precision value, which the representation stores.
float GeoVisuUsableSag(double iSag, double iFloor)
{
  if (!std::isfinite(iSag) || iSag < iFloor)
    return static_cast<float>(iFloor);
  return static_cast<float>(std::min(iSag, static_cast<double>(std::numeric_limits<float>::max())));
}
} // namespace

void KORExtIGeoVisu::ComputeBoundingAndSag(const KORGeometry* iGeometry, KOR3DBoundingSphere& oSphere, float* oSag,
                                           float* oCurveSag) const
{
  oSphere = KOR3DBoundingSphere();
  if (!iGeometry)
  {
    oSphere.SetInfinite();
    return;
  }
  try
  {
    // A box that is empty or not finite bounds nothing the viewer can frame: the sphere is infinite.
    if (!GeoVisuBoxSphere(*iGeometry, oSphere))
      oSphere.SetInfinite();
    // A body with an infinite cell bounds nothing either, whatever its box (anything else answers 0).
    else if (KORTopBodyTools::GetInfinite(iGeometry))
    {
      oSphere.SetInfinite();
      if (Trace().IsActive())
        Trace().TraPrint("geometry %d is infinite with radius %.3f\n", static_cast<int>(iGeometry->GetPersistentTag()),
                         static_cast<double>(oSphere.GetRadius()));
    }
  }
  catch (const KORError&)
  {
    oSphere.SetInfinite();
  }
  if (!oSag && !oCurveSag)
    return;
  double sag = KORGet3DAccuracyMode() ? KORGet3DFixedAccuracy()
                                      : KORGet3DProportionnalAccuracy() * oSphere.GetRadius() * 0.01;
  // The floor is the container's resolution, the default model's without one: a sag of 0 would draw
  // nothing at all.
  const KORGeoFactory* factory = iGeometry->GetContainer();
  const double resolution = factory ? factory->GetResolution(KORResolutionC0) : 0.;
  const double floor = std::isfinite(resolution) && resolution > 0. ? resolution : GeoVisuDefaultResolution;
  const float usable = GeoVisuUsableSag(sag, floor);
  if (oSag)
    *oSag = usable;
  if (oCurveSag)
  {
    // A share of the display sag; one that is not positive takes the floor too.
    const double curve = KORGet3DCurveAccuracy() * usable * 0.01;
    *oCurveSag = GeoVisuUsableSag(curve > 0. ? curve : floor, 0.);
  }
}
