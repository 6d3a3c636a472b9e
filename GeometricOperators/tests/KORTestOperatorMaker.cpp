#include "KORTestOperatorMaker.h"

#include "Frame/KORCurveEvaluation.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPoints.h"

#include <algorithm>
#include <cmath>

KORTestCurveAffineSupport::KORTestCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve)
  : KORCurveAffineSupport(iFactory), _curve(iCurve)
{
  _curve->GetLimits(_limits);
}

int KORTestCurveAffineSupport::Run()
{
  KORMathSetOfPoints points;
  for (int k = 0; k <= 10; ++k)
    points.AddPoint(KORPointAt(_curve, KORCrvParam(k / 10., _limits)));
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector third;
  const long dimension = points.GetAffineSpace(origin, first, second, third);
  double deviation = 0.;
  for (long i = 0; i < points.GetNumberOfPoints(); ++i)
  {
    const KORMathVector w = points.GetPoint(i) - origin;
    deviation = std::max(deviation, dimension == 1 ? (w ^ first).Norm() : std::fabs(w * third));
  }
  _space = AffineNone;
  if ((dimension == 1 || dimension == 2) && deviation <= GetFactory()->GetResolution())
    _space = dimension == 1 ? AffineLine : AffinePlane;
  _plane = KORMathPlane(origin, first, second);
  return 0;
}

KORCurveAffineSupport* KORTestOperatorMaker::CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve) const
{
  asked.emplace_back("AffineSupport");
  return new KORTestCurveAffineSupport(iFactory, iCurve);
}
