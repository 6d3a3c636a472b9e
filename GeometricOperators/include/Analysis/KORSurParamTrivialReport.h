#ifndef KORSurParamTrivialReport_h
#define KORSurParamTrivialReport_h

#include "KORIsoParameter.h"
#include "KORSurParamReport.h"

class KORSurface;

// Moves a parameter to a fixed value of one coordinate: u for KORIsoParameterU, v otherwise. The
// surfaces are not owned and must outlive the report.
class KORSurParamTrivialReport : public KORSurParamReport
{
public:
  KORSurParamTrivialReport(KORSurface* iFirst, KORSurface* iSecond, KORIsoParameter iDirection, double iFirstValue,
                           double iSecondValue);
  // Onto the second surface at the second value.
  void DirectReport(const KORSurParam& iParam, KORSurParam& oParam) const override;
  // Onto the first surface at the first value.
  void ReverseReport(const KORSurParam& iParam, KORSurParam& oParam) const override;

private:
  KORSurface* _first;
  KORSurface* _second;
  KORIsoParameter _direction;
  double _firstValue;
  double _secondValue;
};

#endif
