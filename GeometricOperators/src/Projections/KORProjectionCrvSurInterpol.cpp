#include "Projections/KORProjectionCrvSurInterpol.h"

#include "Distances/KORDistanceJets.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "Projections/KOREquationsProjectionCrvSur.h"

KORProjectionCrvSurInterpol::KORProjectionCrvSurInterpol(const KORMathFunctionXY* const iSurface[3],
                                                         KOREquationsProjectionCrvSur* iSystem,
                                                         const KORMathIntervalND* iBox)
  : KORMathCleverInterpol(3, iSystem, iBox, 1e-8, 0.0), _surface{iSurface[0], iSurface[1], iSurface[2]},
    _firstNormal(iSystem->GetFirstNormal()), _secondNormal(iSystem->GetSecondNormal())
{
}

KORProjectionCrvSurInterpol::~KORProjectionCrvSurInterpol() = default;

double KORProjectionCrvSurInterpol::Quality(const double* iX)
{
  double f[2];
  _system->Eval(iX, f);
  double a = 0.0, b = 0.0;
  if (_firstNormal && _secondNormal)
  {
    a = KORDot3(_firstNormal, _firstNormal);
    b = KORDot3(_secondNormal, _secondNormal);
  }
  else if (!_firstNormal && !_secondNormal)
  {
    double su[3], sv[3];
    for (int k = 0; k < 3; ++k)
      _surface[k]->Eval(iX[0], iX[1], KORMathFunctionXY::OptionFirstDeriv, nullptr, &su[k], &sv[k], nullptr, nullptr,
                        nullptr);
    a = KORDot3(su, su);
    b = KORDot3(sv, sv);
  }
  double quality = 0.0;
  if (a > KOREpsg)
    quality += f[0] * f[0] / a;
  if (b > KOREpsg)
    quality += f[1] * f[1] / b;
  return quality;
}
