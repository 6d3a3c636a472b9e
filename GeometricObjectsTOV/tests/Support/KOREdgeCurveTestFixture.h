#ifndef KOREdgeCurveTestFixture_h
#define KOREdgeCurveTestFixture_h

#include "KORCurveTestSupport.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveRefTOV.h"
#include "KOREdgeCurveTestGeometry.h"
#include "KORLine.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORRawCollint.h"
#include "KORSimCurve.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Straight curves, edge curves over them, and the geometric truth of equivalent points: two points
// of curves running along the x axis correspond when they have the same x.
class KOREdgeCurveTest : public KORCurveTest
{
protected:
  // The segment from iStart to iEnd: parameter in [-length / 2, length / 2], unit speed.
  KORLine* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd) { return Factory()->CreateLine(iStart, iEnd); }

  static KORCrvLimits LimitsOf(const KORCurve* iCurve)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    return limits;
  }
  static KORCrvLimits Limits(const KORCurve* iCurve, double iLow, double iHigh)
  {
    return KORCrvLimits(iLow, iHigh, iCurve->GetParamReference());
  }
  static KORCrvParam ParamOn(const KORCurve* iCurve, double iValue)
  {
    return KORCrvParam(iValue, iCurve->GetParamReference());
  }
  static KORMathPoint PointOf(const KORCurve* iCurve, const KORCrvParam& iParam)
  {
    return KOREvalAt(iCurve, iParam.GetParam()).point;
  }

  // A similar curve of the curves over their limits, with their orientations.
  KORSimCurve* Similar(std::initializer_list<const KORCurve*> iCurves, std::vector<KORCrvLimits> iLimits,
                       std::vector<int> iOrientations, double iMaxGap = 0.0)
  {
    KORListPtrKORCurve curves;
    for (const KORCurve* curve : iCurves)
      curves.Append(const_cast<KORCurve*>(curve));
    KORListPtrKORCrvLimits limits;
    for (KORCrvLimits& each : iLimits)
      limits.Append(&each);
    KORRawCollint orientations;
    for (int orientation : iOrientations)
      orientations.Append(orientation);
    return Factory()->CreateSimCurve(curves, limits, orientations, iMaxGap);
  }

  static KOREdgeCurveRefTOV* Impl(const KORBaseUnknown* iCurve) { return KORImplOf<KOREdgeCurveRefTOV>(iCurve); }

  KORSurface* NewSurface(unsigned int iTypeCode) { return KOREdgeTestNewSurface(_root, iTypeCode)->Itf(); }
  // A p-curve along x on a surface: O + t D over [iLow, iHigh].
  KORPCurve* NewPCurve(KORSurface* iSurface, const KORMathPoint& iOrigin, const KORMathVector& iDirection,
                       double iLow, double iHigh, unsigned char iHasMathCurve = 0)
  {
    return KOREdgeTestNewPCurve(_root, iSurface, iOrigin, iDirection, iLow, iHigh, 0.0, iHasMathCurve)->Itf();
  }

  // The sequence of Next from the first curve.
  static std::vector<const KORCurve*> CurvesOf(const KOREdgeCurve* iEdgeCurve)
  {
    std::vector<const KORCurve*> curves;
    for (const KORCurve* curve = iEdgeCurve->Next(nullptr); curve; curve = iEdgeCurve->Next(curve))
      curves.push_back(curve);
    return curves;
  }
};

#endif
