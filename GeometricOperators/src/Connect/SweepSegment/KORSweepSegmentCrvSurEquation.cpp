#include "KORSweepSegmentCrvSurEquation.h"

#include "KORCurve.h"
#include "KORMathMxNFullMatrix.h"
#include "KORSurface.h"

namespace
{
constexpr const char* kSweepEquationLabel = "KORSweepSegmentCrvSurEquation::Eval : ";

void KORSweepFillJacobian(const KORSweepSegmentJet& iJet, KORMathMxNFullMatrix& oJacobian)
{
  if (oJacobian.GetNumberOfRows() != 3 || oJacobian.GetNumberOfColumns() != 4)
    oJacobian.Resize(3, 4);
  double rows[12];
  KORSweepSegmentJacobian(iJet, rows);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      oJacobian.SetCoef(i, j, rows[4 * i + j]);
}
} // namespace

KORSweepSegmentCrvSurEquation::KORSweepSegmentCrvSurEquation(KORSurface* iSurface, long iOrientation,
                                                             KORCurve* iGuide, KORCurve* iSpine)
  : KORMathImplicitSystem(4), _surfaceUse(iSurface), _guideUse(iGuide), _spineUse(iSpine), _orientation(iOrientation)
{
  iSurface->GetGlobalEquation(_equations.s[0], _equations.s[1], _equations.s[2]);
  iGuide->GetGlobalEquation(_equations.g[0], _equations.g[1], _equations.g[2]);
  iSpine->GetGlobalEquation(_equations.p[0], _equations.p[1], _equations.p[2]);
  _normal.SetEquations(_equations.s[0], _equations.s[1], _equations.s[2]);
}

KORSweepSegmentCrvSurEquation::~KORSweepSegmentCrvSurEquation() = default;

void KORSweepSegmentCrvSurEquation::Eval(const double* iX, double* oF) const
{
  KORSweepSegmentJet jet;
  if (!KORSweepSegmentEval(_equations, _normal, iX, false, jet))
    KORSweepSegmentWarnNormal(kSweepEquationLabel);
  KORSweepSegmentValues(jet, oF);
}

void KORSweepSegmentCrvSurEquation::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  KORSweepSegmentJet jet;
  if (!KORSweepSegmentEval(_equations, _normal, iX, true, jet))
    KORSweepSegmentWarnNormal(kSweepEquationLabel);
  KORSweepSegmentValues(jet, oF);
  KORSweepFillJacobian(jet, *oJacobian);
}

void KORSweepSegmentCrvSurEquation::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}

void KORSweepSegmentCrvSurEquation::EvalConstraint(const double* iX, double& oValue) const
{
  double tangent[4] = {};
  EvalTangent(iX, tangent);
  oValue = static_cast<double>(_sign) * tangent[2];
  _lastConstraint = oValue;
}

void KORSweepSegmentCrvSurEquation::EvalConstraint(const double* iX, double& oValue, double* oGradient) const
{
  EvalConstraint(iX, oValue);
  if (oGradient)
    KORMathImplicitSystem::EvalConstraintJacobian(iX, oGradient);
}

void KORSweepSegmentCrvSurEquation::OrientConstraint(const double* iStart)
{
  double value = 0.0;
  EvalConstraint(iStart, value);
  if (value < 0.0)
  {
    _sign = -_sign;
    _lastConstraint = -value;
  }
}

KORMathDiagnostic KORSweepSegmentCrvSurEquation::Run(const KORMathIntervalND& iBox, const double* iStart,
                                                     const double* iTangent, KORMathSetOfPointsNDWithVectors& oTrack)
{
  OrientConstraint(iStart);
  return KORMathImplicitSystem::Run(iBox, iStart, iTangent, oTrack);
}

int KORSweepSegmentCrvSurEquation::SolveOnConstraint(const KORMathIntervalND& iBox, double* ioX)
{
  OrientConstraint(ioX);
  return KORMathImplicitSystem::SolveOnConstraint(iBox, ioX);
}
