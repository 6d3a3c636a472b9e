#ifndef KORCurveAffineSupportMk2_h
#define KORCurveAffineSupportMk2_h

#include "KORCrvLimits.h"
#include "KORCurveAffineSupport.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

class KORMathSetOfPoints;

// The point, line or plane holding curves within a tolerance, found from 11 samples per curve; lines,
// circles and p-curves on planes are answered at once. The curves are borrowed.
class KORCurveAffineSupportMk2 : public KORCurveAffineSupport
{
public:
  KORCurveAffineSupportMk2(KORGeoFactory* iFactory, const KORCurve* iCurve);
  KORCurveAffineSupportMk2(KORGeoFactory* iFactory, const KORCurve* const* iCurves, long iCount);

  // 1 when a shortcut answered, 0 when the samples did.
  int Run() override;

  void SetCurve(const KORCurve* iCurve) override;
  void SetCurves(const KORCurve* const* iCurves, long iCount) override;
  void SetLimits(const KORCurve* iCurve, const KORCrvLimits& iLimits) override;
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetTolerance(double iTolerance) override { _tolerance = iTolerance; }
  AffineSpace GetAffineSpace() const override { return _space; }
  void GetMathPoint(KORMathPoint& oPoint) const override { oPoint = _origin; }
  void GetMathLine(KORMathLine& oLine) const override;
  void GetMathPlane(KORMathPlane& oPlane) const override;
  double GetDistance() const override { return _distance; }

private:
  bool RunShortcut();
  void Sample(KORMathSetOfPoints& oPoints) const;
  double LargestDeviation(const KORMathSetOfPoints& iPoints, long iDimension) const;

  std::vector<const KORCurve*> _curves;
  std::vector<KORCrvLimits> _limits;
  double _tolerance;
  AffineSpace _space = AffineNone;
  KORMathPoint _origin;
  KORMathVector _directions[3];
  double _distance = 0.0;
};

#endif
