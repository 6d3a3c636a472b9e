#include "KORTorusEquation.h"

#include "KORIsClassName.h"
#include "KORTorusTrigFunctions.h"

#include <cmath>
#include <cstring>

KORTorusEquation::KORTorusEquation(const KORTorusTrigFunctions* iTrig, double iP, double iQ, double iK, double iO)
  : _trig(iTrig)
  , _p(iP)
  , _q(iQ)
  , _k(iK)
  , _o(iO)
  , _kind((iP != 0.0 || iQ != 0.0 ? 1 : 0) | (iK != 0.0 ? 2 : 0))
{
}

KORTorusEquation::~KORTorusEquation() { _trig = nullptr; }

int KORTorusEquation::IsAKindOf(const char* iClassName) const
{
  return KORIsClassName(iClassName, "KORTorusEquation") || KORIsClassName(iClassName, "KORMathCoordinateGroup") ||
         KORMathFunctionXY::IsAKindOf(iClassName);
}

int KORTorusEquation::IsOption(long iMask) const { return (iMask & ~0x17L) == 0 ? 1 : 0; }

const char* KORTorusEquation::IsA() const { return "KORTorusEquation"; }

KORMathFunctionXY* KORTorusEquation::Duplicate() const { return new KORTorusEquation(*this); }

KORTorusEquation::Terms KORTorusEquation::At(double iU, double iV) const { return TermsFrom(_trig->At(iU, iV)); }

KORTorusEquation::Terms KORTorusEquation::TermsFrom(const KORTorusTrigFunctions::Values& iValues) const
{
  Terms terms;
  terms.closedForm = ClosedForm<double>();
  terms.at.d = 0.0;
  terms.at.e = 0.0;
  if (HasRadialTerm())
  {
    terms.at.d = _p * iValues.cosTheta + _q * iValues.sinTheta;
    terms.at.e = -_p * iValues.sinTheta + _q * iValues.cosTheta;
  }
  terms.at.rho = iValues.rho;
  terms.at.rSinPhi = iValues.rSinPhi;
  terms.at.rCosPhi = iValues.rCosPhi;
  return terms;
}

// The formulas are the torus's closed form (KORMathTorusTerms) on one coordinate: the radial factor
// A = p cos(theta) + q sin(theta) stands for D, its derivative in theta for E.

double KORTorusEquation::Eval(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  return t.closedForm.Point(t.at);
}

double KORTorusEquation::EvalFirstDerivX(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return t.closedForm.DerivU(t.at);
}

double KORTorusEquation::EvalFirstDerivY(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  return t.closedForm.DerivV(t.at);
}

double KORTorusEquation::EvalSecondDerivX2(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return t.closedForm.DerivUU(t.at);
}

double KORTorusEquation::EvalSecondDerivXY(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return t.closedForm.DerivUV(t.at);
}

double KORTorusEquation::EvalSecondDerivY2(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  return t.closedForm.DerivVV(t.at);
}

double KORTorusEquation::EvalThirdDerivX3(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return t.closedForm.DerivUUU(t.at);
}

double KORTorusEquation::EvalThirdDerivX2Y(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return t.closedForm.DerivUUV(t.at);
}

double KORTorusEquation::EvalThirdDerivXY2(const double& iU, const double& iV) const
{
  if (!HasRadialTerm())
    return 0.0;
  const Terms t = At(iU, iV);
  return t.closedForm.DerivUVV(t.at);
}

double KORTorusEquation::EvalThirdDerivY3(const double& iU, const double& iV) const
{
  const Terms t = At(iU, iV);
  return t.closedForm.DerivVVV(t.at);
}

void KORTorusEquation::Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv,
                            double* oFuu, double* oFuv, double* oFvv) const
{
  Fill(At(iU, iV), iMask, oF, oFu, oFv, oFuu, oFuv, oFvv);
}

bool KORTorusEquation::SharesValuesWith(const KORMathFunctionXY* const* iXYZ) const
{
  for (int m = 0; m < 3; ++m)
    if (!iXYZ[m] || std::strcmp(iXYZ[m]->IsA(), "KORTorusEquation") != 0 ||
        static_cast<const KORTorusEquation*>(iXYZ[m])->_trig != _trig)
      return false;
  return true;
}

void KORTorusEquation::EvalTogether(const KORMathFunctionXY* const* iXYZ, double iU, double iV, long iMask,
                                    double* oF, double* oFu, double* oFv, double* oFuu, double* oFuv,
                                    double* oFvv) const
{
  const KORTorusTrigFunctions::Values values = _trig->At(iU, iV);
  for (int m = 0; m < 3; ++m)
  {
    const auto& f = static_cast<const KORTorusEquation&>(*iXYZ[m]);
    f.Fill(f.TermsFrom(values), iMask, oF + m, oFu + m, oFv + m, oFuu + m, oFuv + m, oFvv + m);
  }
}

void KORTorusEquation::Fill(const Terms& t, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
                            double* oFuv, double* oFvv) const
{
  if ((iMask & OptionValue) && oF)
    *oF = t.closedForm.Point(t.at);
  if (iMask & OptionFirstDeriv)
  {
    if (oFu)
      *oFu = t.closedForm.DerivU(t.at);
    if (oFv)
      *oFv = t.closedForm.DerivV(t.at);
  }
  if (iMask & OptionSecondDeriv)
  {
    if (oFuu)
      *oFuu = t.closedForm.DerivUU(t.at);
    if (oFuv)
      *oFuv = t.closedForm.DerivUV(t.at);
    if (oFvv)
      *oFvv = t.closedForm.DerivVV(t.at);
  }
}

KORMathInterval KORTorusEquation::Eval(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  const auto closedForm = ClosedForm<KORMathInterval>();
  return closedForm.Point(closedForm.ValuesAt(iU, iV));
}
