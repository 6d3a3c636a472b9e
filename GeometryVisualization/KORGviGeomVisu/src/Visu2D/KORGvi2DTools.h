#ifndef KORGvi2DTools_h
#define KORGvi2DTools_h

#include "KOR2DBoundingBox.h"
#include "KOR2DCustomRep.h"
#include "KORExtIGeoVisu.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORTrace.h"

#include <cmath>
#include <initializer_list>

// What the 2D members share: their trace, the parameter box of a curve and the one-primitive
// representation.
namespace KORGvi2D
{
inline KORTrace& Trace()
{
  static KORTrace trace("dbgKORGviBuildRep", "2D geometry visualisation", 0, "STDOUT", 512);
  return trace;
}

inline bool AllFinite(std::initializer_list<double> iValues)
{
  for (double value : iValues)
    if (!std::isfinite(value))
      return false;
  return true;
}

// The curve's box in its parameter plane: low (umin, vmin), high (umax, vmax). False for a box that
// cannot be read or is not finite. May raise the curve's errors.
inline bool ParameterBox(const KORPCurve& iCurve, double& oUMin, double& oVMin, double& oUMax, double& oVMax)
{
  KORSurLimits box;
  iCurve.GetBoundingBoxUV(box);
  if (box.IsEmpty())
    return false;
  box.GetExtremities(oUMin, oVMin, oUMax, oVMax);
  return AllFinite({oUMin, oVMin, oUMax, oVMax});
}

inline KOR2DBoundingBox BoxOf(double iUMin, double iVMin, double iUMax, double iVMax)
{
  return KOR2DBoundingBox(static_cast<float>(iUMin), static_cast<float>(iUMax), static_cast<float>(iVMin),
                          static_cast<float>(iVMax));
}

// The representation of one primitive with the default attribute set and the bounding element given.
inline KOR2DCustomRep* OnePrimitiveRep(KORGraphicPrimitive* iPrimitive, const KORBoundingElement& iBounding)
{
  auto* rep = new KOR2DCustomRep;
  rep->AddGP(iPrimitive, KORExtIGeoVisu::DefaultAttributeSet());
  rep->SetBoundingElement(iBounding);
  return rep;
}
} // namespace KORGvi2D

#endif
