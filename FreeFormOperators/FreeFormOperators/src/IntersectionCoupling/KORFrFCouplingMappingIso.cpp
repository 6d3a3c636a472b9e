#include "KORFrFCouplingMappingIso.h"

#include "KORClassNameMacros.h"
#include "KORCouplingArcPoint.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"

#include <cmath>

KORFrFCouplingMappingIso::KORFrFCouplingMappingIso(const double* iP, const double* iN, long, KORFrFCompositeCurve* iGuide,
                                                   long iArc)
  : _guide(iGuide), _arc(iArc)
{
  if (!iP || !iN)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFCouplingMappingIso", "double");
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFCouplingMappingIso", "KORFrFCompositeCurve");
  if (iArc < 0 || iArc >= iGuide->GetNumberOfCurves())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Arc");
  for (int k = 0; k < 3; ++k)
  {
    if (!std::isfinite(iP[k]) || !std::isfinite(iN[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Plane");
    _p[k] = iP[k];
    _n[k] = iN[k];
  }
  iGuide->GetOneCrvLimit(iArc, 0, _start);
  _startValue = _start.GetParam();
  _forward = iGuide->GetOneCrvOrientation(iArc) >= 0;
}

KORFrFCouplingMappingIso::KORFrFCouplingMappingIso(const KORFrFCouplingMappingIso& iOther)
  : KORMathFunctionX(iOther), _guide(iOther._guide), _arc(iOther._arc), _start(iOther._start),
    _startValue(iOther._startValue), _forward(iOther._forward)
{
  for (int k = 0; k < 3; ++k)
  {
    _p[k] = iOther._p[k];
    _n[k] = iOther._n[k];
  }
}

KORFrFCouplingMappingIso::KORFrFCouplingMappingIso(const double* iP, const double* iN,
                                                   const KORFrFCouplingMappingIso& iArcOf)
  : KORFrFCouplingMappingIso(iArcOf)
{
  if (!iP || !iN)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFCouplingMappingIso", "double");
  for (int k = 0; k < 3; ++k)
  {
    if (!std::isfinite(iP[k]) || !std::isfinite(iN[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Plane");
    _p[k] = iP[k];
    _n[k] = iN[k];
  }
}

KORFrFCCvParam KORFrFCouplingMappingIso::ParamAt(double iS) const
{
  return KORCouplingArcParam(_arc, _start, _startValue, _forward, iS);
}

KORImplementIsA(KORFrFCouplingMappingIso, KORMathFunctionX)

KORMathFunctionX* KORFrFCouplingMappingIso::Duplicate() const { return new KORFrFCouplingMappingIso(*this); }

void KORFrFCouplingMappingIso::Eval(const double& iS, long iMask, double* oG, double* oG1, double* oG2) const
{
  const int order = (iMask & OptionSecondDeriv) ? 2 : (iMask & OptionFirstDeriv) ? 1 : 0;
  double c[3];
  double c1[3];
  double c2[3];
  KORCouplingArcPoint(_guide, _arc, _start, _startValue, _forward, iS, order, c, c1, c2);
  if ((iMask & OptionValue) && oG)
  {
    const double d[3] = {c[0] - _p[0], c[1] - _p[1], c[2] - _p[2]};
    *oG = KORCouplingDot(d, _n);
  }
  if ((iMask & OptionFirstDeriv) && oG1)
    *oG1 = KORCouplingDot(c1, _n);
  if ((iMask & OptionSecondDeriv) && oG2)
    *oG2 = KORCouplingDot(c2, _n);
}

double KORFrFCouplingMappingIso::Eval(const double& iS) const
{
  double g = 0.0;
  Eval(iS, OptionValue, &g, nullptr, nullptr);
  return g;
}

double KORFrFCouplingMappingIso::EvalFirstDeriv(const double& iS) const
{
  double g1 = 0.0;
  Eval(iS, OptionFirstDeriv, nullptr, &g1, nullptr);
  return g1;
}

double KORFrFCouplingMappingIso::EvalSecondDeriv(const double& iS) const
{
  double g2 = 0.0;
  Eval(iS, OptionSecondDeriv, nullptr, nullptr, &g2);
  return g2;
}
