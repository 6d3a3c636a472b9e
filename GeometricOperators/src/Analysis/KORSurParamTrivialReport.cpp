#include "KORSurParamTrivialReport.h"

#include "KORSurParam.h"
#include "KORSurface.h"

KORSurParamTrivialReport::KORSurParamTrivialReport(KORSurface* iFirst, KORSurface* iSecond,
                                                   KORIsoParameter iDirection, double iFirstValue,
                                                   double iSecondValue)
  : _first(iFirst), _second(iSecond), _direction(iDirection), _firstValue(iFirstValue), _secondValue(iSecondValue)
{
}

namespace
{
void KORReportOnto(const KORSurface* iSurface, KORIsoParameter iDirection, double iValue, const KORSurParam& iParam,
                   KORSurParam& oParam)
{
  if (iDirection == KORIsoParameterU)
    iSurface->CreateParam(iValue, iParam.GetParamV(), oParam);
  else
    iSurface->CreateParam(iParam.GetParamU(), iValue, oParam);
}
} // namespace

void KORSurParamTrivialReport::DirectReport(const KORSurParam& iParam, KORSurParam& oParam) const
{
  KORReportOnto(_second, _direction, _secondValue, iParam, oParam);
}

void KORSurParamTrivialReport::ReverseReport(const KORSurParam& iParam, KORSurParam& oParam) const
{
  KORReportOnto(_first, _direction, _firstValue, iParam, oParam);
}
