#include "KORSweepSegmentCrvSurStartSystem.h"

#include "KORMathFunctionX.h"
#include "KORMathNxNFullMatrix.h"

namespace
{
const char* KORSweepStartLabel(KORSweepSegmentCrvSurStartSystem::Kind iKind)
{
  return iKind == KORSweepSegmentCrvSurStartSystem::Kind::Border ? "KORSweepSegmentCrvSurInitSystem::Eval : "
                                                                  : "KORSweepSegmentCrvSurEquation::Eval : ";
}
} // namespace

KORSweepSegmentCrvSurStartSystem::KORSweepSegmentCrvSurStartSystem(Kind iKind,
                                                                   const KORSweepSegmentEquations& iEquations,
                                                                   double iUMid, double iVMid)
  : KORMathSystem(3), _kind(iKind), _equations(iEquations),
    _normal(iEquations.s[0], iEquations.s[1], iEquations.s[2], iUMid, iVMid)
{
}

void KORSweepSegmentCrvSurStartSystem::SetCurve(const KORMathFunctionX* iU, const KORMathFunctionX* iV)
{
  _u = iU;
  _v = iV;
}

void KORSweepSegmentCrvSurStartSystem::ToSweepPoint(const double* iRoot, double* oX) const
{
  switch (_kind)
  {
  case Kind::GuideEnd:
    oX[0] = iRoot[0];
    oX[1] = iRoot[1];
    oX[2] = _fixed;
    oX[3] = iRoot[2];
    return;
  case Kind::SpineEnd:
    oX[0] = iRoot[0];
    oX[1] = iRoot[1];
    oX[2] = iRoot[2];
    oX[3] = _fixed;
    return;
  case Kind::Border:
    oX[0] = _u->Eval(iRoot[0]);
    oX[1] = _v->Eval(iRoot[0]);
    oX[2] = iRoot[1];
    oX[3] = iRoot[2];
    return;
  }
}

void KORSweepSegmentCrvSurStartSystem::Evaluate(const double* iX, bool iSecond, KORSweepSegmentJet& oJet,
                                                double* oCurveDerivative) const
{
  double x[4];
  if (_kind == Kind::Border)
  {
    double du = 0.0;
    double dv = 0.0;
    _u->Eval(iX[0], 3, x, &du, nullptr);
    _v->Eval(iX[0], 3, x + 1, &dv, nullptr);
    x[2] = iX[1];
    x[3] = iX[2];
    oCurveDerivative[0] = du;
    oCurveDerivative[1] = dv;
  }
  else
    ToSweepPoint(iX, x);
  if (!KORSweepSegmentEval(_equations, _normal, x, iSecond, oJet))
    KORSweepSegmentWarnNormal(KORSweepStartLabel(_kind));
}

void KORSweepSegmentCrvSurStartSystem::Eval(const double* iX, double* oF) const
{
  KORSweepSegmentJet jet;
  double curve[2] = {};
  Evaluate(iX, false, jet, curve);
  KORSweepSegmentValues(jet, oF);
}

void KORSweepSegmentCrvSurStartSystem::Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  KORSweepSegmentJet jet;
  double curve[2] = {};
  Evaluate(iX, true, jet, curve);
  KORSweepSegmentValues(jet, oF);
  double full[12];
  KORSweepSegmentJacobian(jet, full);
  // The marching Jacobian's columns of the unknowns; on a curve, u and v combined along it.
  static constexpr int kColumns[2][3] = {{0, 1, 3}, {0, 1, 2}};
  if (oJacobian->GetNumberOfRows() != 3)
    oJacobian->Resize(3);
  for (int i = 0; i < 3; ++i)
  {
    const double* row = full + 4 * i;
    if (_kind == Kind::Border)
    {
      oJacobian->SetCoef(i, 0, curve[0] * row[0] + curve[1] * row[1]);
      oJacobian->SetCoef(i, 1, row[2]);
      oJacobian->SetCoef(i, 2, row[3]);
      continue;
    }
    const int* columns = kColumns[_kind == Kind::GuideEnd ? 0 : 1];
    for (int j = 0; j < 3; ++j)
      oJacobian->SetCoef(i, j, row[columns[j]]);
  }
}

void KORSweepSegmentCrvSurStartSystem::EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}
