#include "KORFrFCouplingMapping.h"

#include "KORClassNameMacros.h"
#include "KORCouplingArcPoint.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCouplingMappingIso.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"

namespace
{
// The section plane of the frame at t; a frame kind without it cannot carry the mapping.
void KORCouplingMappingPlane(KORFrFMovingFrame* iFrame, double iT, double* oP, double* oN, double* oP1, double* oN1,
                             double* oP2, double* oN2)
{
  if (!iFrame->EvalNormal(iT, oP, oN, oP1, oN1, oP2, oN2))
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
}
} // namespace

KORFrFCouplingMapping::KORFrFCouplingMapping(KORFrFMovingFrame* iFrame, KORFrFCompositeCurve* iGuide, long iArc)
  : _frame(iFrame), _guide(iGuide), _arc(iArc)
{
  if (!iFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFCouplingMapping", "KORFrFMovingFrame");
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFCouplingMapping", "KORFrFCompositeCurve");
  if (iArc < 0 || iArc >= iGuide->GetNumberOfCurves())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Arc");
}

KORFrFCouplingMapping::KORFrFCouplingMapping(const KORFrFCouplingMapping& iOther)
  : KORMathFunctionXY(iOther), _frame(iOther._frame), _guide(iOther._guide), _arc(iOther._arc)
{
}

KORImplementNamedIsA(KORFrFCouplingMapping, "KORMathFunctionXYUtil1", KORMathFunctionXY)

KORMathFunctionXY* KORFrFCouplingMapping::Duplicate() const { return new KORFrFCouplingMapping(*this); }

double KORFrFCouplingMapping::Eval(const double& iT, const double& iS) const
{
  double f = 0.0;
  Eval(iT, iS, OptionValue, &f, nullptr, nullptr, nullptr, nullptr, nullptr);
  return f;
}

void KORFrFCouplingMapping::Eval(const double& iT, const double& iS, long iMask, double* oF, double* oFt, double* oFs,
                                 double* oFtt, double* oFts, double* oFss) const
{
  const bool first = (iMask & OptionFirstDeriv) != 0;
  const bool second = (iMask & OptionSecondDeriv) != 0;
  double p[3];
  double n[3];
  double p1[3];
  double n1[3];
  double p2[3];
  double n2[3];
  KORCouplingMappingPlane(_frame, iT, p, n, first || second ? p1 : nullptr, first || second ? n1 : nullptr,
                          second ? p2 : nullptr, second ? n2 : nullptr);
  double c[3];
  double c1[3];
  double c2[3];
  KORCouplingArcPoint(_guide, _arc, iS, second ? 2 : first ? 1 : 0, c, c1, c2);
  const double d[3] = {c[0] - p[0], c[1] - p[1], c[2] - p[2]};
  if (oF)
    *oF = KORCouplingDot(d, n);
  if (first)
  {
    if (oFt)
      *oFt = KORCouplingDot(d, n1) - KORCouplingDot(p1, n);
    if (oFs)
      *oFs = KORCouplingDot(c1, n);
  }
  if (second)
  {
    if (oFtt)
      *oFtt = KORCouplingDot(d, n2) - 2.0 * KORCouplingDot(p1, n1) - KORCouplingDot(p2, n);
    if (oFts)
      *oFts = KORCouplingDot(c1, n1);
    if (oFss)
      *oFss = KORCouplingDot(c2, n);
  }
}

double KORFrFCouplingMapping::EvalFirstDerivX(const double& iT, const double& iS) const
{
  double ft = 0.0;
  Eval(iT, iS, OptionFirstDeriv, nullptr, &ft, nullptr, nullptr, nullptr, nullptr);
  return ft;
}

double KORFrFCouplingMapping::EvalFirstDerivY(const double& iT, const double& iS) const
{
  double fs = 0.0;
  Eval(iT, iS, OptionFirstDeriv, nullptr, nullptr, &fs, nullptr, nullptr, nullptr);
  return fs;
}

KORFrFCouplingMappingIso* KORFrFCouplingMapping::GetIso(double iT) const
{
  double p[3];
  double n[3];
  KORCouplingMappingPlane(_frame, iT, p, n, nullptr, nullptr, nullptr, nullptr);
  return new KORFrFCouplingMappingIso(p, n, 1, _guide, _arc);
}
