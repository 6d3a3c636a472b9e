#include "KORDraftExplicitInterpol.h"

#include "KORDraftSampler.h"

KORDraftExplicitInterpol::KORDraftExplicitInterpol(const KORDraftSampler& iSampler)
  : KORRuleInterpolation(iSampler), _draftSampler(iSampler)
{
}

double KORDraftExplicitInterpol::ExtraError(double iT, const double iInterpolated[6]) const
{
  const double s = _draftSampler.GetHalfStart();
  const double e = _draftSampler.GetHalfEnd();
  const KORMathVector neutral = _draftSampler.CurvePoint(iT);
  const double c[3] = {neutral.GetX(), neutral.GetY(), neutral.GetZ()};
  double error = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    const double gap = (e * iInterpolated[k] - s * iInterpolated[k + 3]) / (e - s) - c[k];
    error += gap * gap;
  }
  return error;
}
