#include "KORVariableFilletEquation.h"

#include "KORClassNameMacros.h"
#include "KORVariableFilletBall.h"
#include "KORVariableFilletSpine.h"

#include "KORCurve.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSystemTangencyPoints.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The sine of half a degree.
constexpr double kSinHalfDegree = 0.008726535498374;
constexpr long kSpineUpToFirst = KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv;

void WarnUndefinedVariableNormal()
{
  KORTOVOutput::_std_out << "KORVariableFilletEquation::Eval : Warning, evaluation at a point where the normal is "
                             "not defined."
                          << KORTOVOutput::endl;
}

// Each support that has no normal at the point is reported once.
void EvalVariableSupports(const KORFilletSupportEquation* const iSupports[2], const double* iX, int iOrder,
                  KORFilletSupportEquation::Jet oJets[2])
{
  for (int i = 0; i < 2; ++i)
    if (!iSupports[i]->Eval(iX[2 * i], iX[2 * i + 1], iOrder, oJets[i]))
      WarnUndefinedVariableNormal();
}
} // namespace

KORVariableFilletEquation::KORVariableFilletEquation(KORSurface* iSurface1, const long* iOrientation1,
                                                     KORSurface* iSurface2, const long* iOrientation2,
                                                     KORCurve* iSpine, const KORMathFunctionX* iRadius)
  : KORMathImplicitSystem(5), _orientations{*iOrientation1, *iOrientation2}, _spine(iSpine), _radius(iRadius)
{
  _supports[0] = std::make_unique<KORFilletSupportEquation>(iSurface1);
  _supports[1] = std::make_unique<KORFilletSupportEquation>(iSurface2);
  _spine->Lock();
  _spine->GetGlobalEquation(_spineFunctions[0], _spineFunctions[1], _spineFunctions[2]);
  const KORMathFunctionXY* const* f1 = _supports[0]->GetFunctions();
  const KORMathFunctionXY* const* f2 = _supports[1]->GetFunctions();
  _singular = std::make_unique<KORMathSystemSpecialPoints>(f1[0], f1[1], f1[2], f2[0], f2[1], f2[2]);
  SetSingularSystem(_singular.get());
}

KORVariableFilletEquation::~KORVariableFilletEquation()
{
  SetSingularSystem(nullptr);
  _spine->Unlock();
}

KORImplementIsA(KORVariableFilletEquation, KORMathImplicitSystem)

void KORVariableFilletEquation::EvalSpine(double iT, KORMathVector& oPoint, KORMathVector& oTangent) const
{
  const KORVariableFilletBall::Spine spine = KORVariableFilletSpineAt(_spineFunctions, *_radius, iT);
  oPoint = spine.point;
  oTangent = spine.tangent;
}

void KORVariableFilletEquation::Evaluate(const double* iX, double* oF, double* oJacobian) const
{
  const KORFilletSupportEquation* supports[2] = {_supports[0].get(), _supports[1].get()};
  KORFilletSupportEquation::Jet jets[2];
  EvalVariableSupports(supports, iX, oJacobian ? 1 : 0, jets);
  const KORVariableFilletBall::Spine spine = KORVariableFilletSpineAt(_spineFunctions, *_radius, iX[4]);
  const KORVariableFilletBall::Side a{&jets[0], _supports[0]->GetOffset(), _orientations[0]};
  const KORVariableFilletBall::Side b{&jets[1], _supports[1]->GetOffset(), _orientations[1]};
  if (!oJacobian)
  {
    KORVariableFilletBall::Evaluate(a, b, spine, oF, nullptr);
    return;
  }
  double columns[20];
  KORVariableFilletBall::Evaluate(a, b, spine, oF, columns);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 4; ++i)
      oJacobian[5 * i + j] = columns[4 * j + i];
}

void KORVariableFilletEquation::Eval(const double* iX, double* oF) const { Evaluate(iX, oF, nullptr); }

void KORVariableFilletEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Evaluate(iX, oF, nullptr);
    return;
  }
  if (oJacobian->GetNumberOfRows() != 4 || oJacobian->GetNumberOfColumns() != 5)
    *oJacobian = KORMathMxNFullMatrix(4, 5);
  double coefficients[20];
  Evaluate(iX, oF, coefficients);
  oJacobian->SetCoefs(0, 19, coefficients);
}

void KORVariableFilletEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double f[4];
  Eval(iX, f, oJacobian);
}

void KORVariableFilletEquation::EvalConstraint(const double* iX, double& oValue) const
{
  const double r = _radius->Eval(iX[4]);
  _lastConstraint = r;
  oValue = r;
  if (r <= -KOREpsg)
  {
    _radiusBranch = 1.0;
    return;
  }
  _radiusBranch = 0.0;
  KORMathVector spine;
  KORMathVector spineTangent;
  EvalSpine(iX[4], spine, spineTangent);
  const KORFilletSupportEquation* supports[2] = {_supports[0].get(), _supports[1].get()};
  KORFilletSupportEquation::Jet jets[2];
  EvalVariableSupports(supports, iX, 0, jets);
  const KORMathVector w = jets[0].normal ^ jets[1].normal;
  oValue = _constraintSign * (w * spineTangent) -
           kSinHalfDegree * std::sqrt(spineTangent.SquareNorm() * w.SquareNorm());
  _lastConstraint = oValue;
}

void KORVariableFilletEquation::EvalConstraintJacobian(const double* iX, double* oGradient) const
{
  // On the negative-radius branch the constraint is r(t) alone.
  double r = 0.0;
  double dr = 0.0;
  _radius->Eval(iX[4], kSpineUpToFirst, &r, &dr, nullptr);
  if (r <= -KOREpsg)
  {
    std::fill(oGradient, oGradient + 4, 0.0);
    oGradient[4] = dr;
    return;
  }
  KORMathImplicitSystem::EvalConstraintJacobian(iX, oGradient);
}

void KORVariableFilletEquation::EvalConstraint(const double* iX, double& oValue, double* oGradient) const
{
  EvalConstraintJacobian(iX, oGradient);
  EvalConstraint(iX, oValue);
}

KORMathDiagnostic KORVariableFilletEquation::Run(const KORMathIntervalND& iBox, const double* iStart,
                                                 const double* iTangent, KORMathSetOfPointsNDWithVectors& oTrack)
{
  double value = 0.0;
  EvalConstraint(iStart, value);
  if (value < 0.0)
  {
    _constraintSign = static_cast<short>(-_constraintSign);
    _lastConstraint = -_lastConstraint;
  }
  return KORMathImplicitSystem::Run(iBox, iStart, iTangent, oTrack);
}
