#include "KORChamferEquation.h"

#include "KORChamferGeometry.h"
#include "KORClassNameMacros.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"

#include <algorithm>
#include <cstring>

namespace
{
void KORChamferOffRoot(double* oF)
{
  oF[0] = 1.0;
  oF[1] = 1.0;
  oF[2] = 1.0;
}
} // namespace

KORChamferEquation::KORChamferEquation(KORSurface* iSurface1, KORSurface* iSurface2,
                                       std::unique_ptr<KORChamferSection> iSection)
  : KORMathImplicitSystem(4), _use1(iSurface1), _use2(iSurface2),
    _supports(KORChamferSurfaceFunctions(iSurface1).functions, KORChamferSurfaceFunctions(iSurface2).functions),
    _section(std::move(iSection))
{
}

KORChamferEquation::~KORChamferEquation() = default;

void KORChamferEquation::Eval(const double* iX, double* oF) const
{
  KORChamferJet jet;
  if (!_supports.Eval(iX, false, jet) || !_section->Value(jet, oF))
    KORChamferOffRoot(oF);
}

void KORChamferEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  if (oJacobian->GetNumberOfRows() != 3 || oJacobian->GetNumberOfColumns() != 4)
    oJacobian->Resize(3, 4);
  KORChamferJet jet;
  double jacobian[3][4];
  if (!_supports.Eval(iX, true, jet) || !_section->ValueAndJacobian(jet, oF, jacobian))
  {
    KORChamferOffRoot(oF);
    std::memset(jacobian, 0, sizeof(jacobian));
  }
  oJacobian->SetCoefs(0, 11, &jacobian[0][0]);
}

void KORChamferEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}

void KORChamferEquation::EvalHessian(const double* iX, double* oHessians) const
{
  if (!_supports.AreFlat())
  {
    KORMathImplicitSystem::EvalHessian(iX, oHessians);
    return;
  }
  const long n = GetDimension();
  std::fill(oHessians, oHessians + (n - 1) * n * n, 0.0);
}

long KORChamferEquation::GetMarchingSense(long iSense, const double* iX, const double* iT) const
{
  KORChamferJet jet;
  _supports.Eval(iX, false, jet);
  const KORMathVector velocity = iT[0] * jet.pu[0] + iT[1] * jet.pv[0] + iT[2] * jet.pu[1] + iT[3] * jet.pv[1];
  const double b = velocity * (jet.n[0] ^ jet.n[1]);
  if ((b > 0.0 && iSense == 1) || (b < 0.0 && iSense == -1))
    return -1;
  return 1;
}

KORImplementIsA(KORChamferEquation, KORMathImplicitSystem)
