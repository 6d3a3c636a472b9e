#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include "Distances/KORDistanceJets.h"
#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSystemTangencyPoints.h"

#include <cstring>

KORFunctionIntersectionSurSur::KORFunctionIntersectionSurSur(const KORMathFunctionXY* const iFirst[3],
                                                             const KORMathFunctionXY* const iSecond[3],
                                                             double iEquality, double iNull)
  : KORMathImplicitSystem(4)
  , _first{iFirst[0], iFirst[1], iFirst[2]}
  , _second{iSecond[0], iSecond[1], iSecond[2]}
  , _firstTriple(_first)
  , _secondTriple(_second)
  , _squareNull(iNull != 0.0 ? iNull * iNull : KOREpsg)
  , _squareEquality(iEquality * iEquality)
{
}

// The copy builds its own singular system on demand: the original's belongs to the original.
KORFunctionIntersectionSurSur::KORFunctionIntersectionSurSur(const KORFunctionIntersectionSurSur& iOther)
  : KORMathImplicitSystem(iOther)
  , _first{iOther._first[0], iOther._first[1], iOther._first[2]}
  , _second{iOther._second[0], iOther._second[1], iOther._second[2]}
  , _firstTriple(iOther._firstTriple)
  , _secondTriple(iOther._secondTriple)
  , _squareNull(iOther._squareNull)
  , _squareEquality(iOther._squareEquality)
{
  SetSingularSystem(nullptr);
}

KORFunctionIntersectionSurSur::~KORFunctionIntersectionSurSur() = default;

void KORFunctionIntersectionSurSur::ReadJets(const double* iX, long iMask, KORSurfacePointJet& oFirst,
                                             KORSurfacePointJet& oSecond) const
{
  const long mask = KORDistanceCoordinateMask(iMask);
  _firstTriple.Eval(iX[0], iX[1], mask, oFirst.p, oFirst.u, oFirst.v, oFirst.uu, oFirst.uv, oFirst.vv);
  _secondTriple.Eval(iX[2], iX[3], mask, oSecond.p, oSecond.u, oSecond.v, oSecond.uu, oSecond.uv, oSecond.vv);
}

void KORFunctionIntersectionSurSur::Eval(const double* iX, double* oF) const
{
  KORSurfacePointJet first;
  KORSurfacePointJet second;
  ReadJets(iX, KORMathFunctionXY::OptionValue, first, second);
  for (int c = 0; c < 3; ++c)
    oF[c] = first.p[c] - second.p[c];
}

void KORFunctionIntersectionSurSur::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  const long mask = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv;
  KORSurfacePointJet first;
  KORSurfacePointJet second;
  ReadJets(iX, mask, first, second);
  if (oJacobian->GetNumberOfRows() != 3 || oJacobian->GetNumberOfColumns() != 4)
    oJacobian->Resize(3, 4);
  for (int c = 0; c < 3; ++c)
  {
    oF[c] = first.p[c] - second.p[c];
    oJacobian->SetCoef(c, 0, first.u[c]);
    oJacobian->SetCoef(c, 1, first.v[c]);
    oJacobian->SetCoef(c, 2, -second.u[c]);
    oJacobian->SetCoef(c, 3, -second.v[c]);
  }
}

void KORFunctionIntersectionSurSur::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double values[3];
  Eval(iX, values, oJacobian);
}

bool KORFunctionIntersectionSurSur::IsNull(const double*, const double* iF, double& oNorm,
                                           const KORMathMxNFullMatrix*) const
{
  oNorm = KORDot3(iF, iF);
  if (oNorm <= KORSquareEpsg)
  {
    oNorm = 0.0;
    return true;
  }
  return oNorm <= _squareNull;
}

void KORFunctionIntersectionSurSur::EvalMidPoint(const double* iX, double* oPoint) const
{
  KORSurfacePointJet first;
  KORSurfacePointJet second;
  ReadJets(iX, KORMathFunctionXY::OptionValue, first, second);
  for (int c = 0; c < 3; ++c)
    oPoint[c] = 0.5 * (first.p[c] + second.p[c]);
}

bool KORFunctionIntersectionSurSur::EqualPoints(const double* iX, const double* iY) const
{
  // The same parameters give the same middle point: the walks ask this at every branch leaving a track's tip.
  if (std::memcmp(iX, iY, 4 * sizeof(double)) == 0)
    return true;
  // Parameters more than 1 apart are never equal points; that test needs no evaluation, so it comes first.
  double parameters = 0.0;
  for (int k = 0; k < 4; ++k)
    parameters += (iX[k] - iY[k]) * (iX[k] - iY[k]);
  if (!(parameters <= 1.0))
    return false;
  double x[3];
  double y[3];
  EvalMidPoint(iX, x);
  EvalMidPoint(iY, y);
  const double gap[3] = {x[0] - y[0], x[1] - y[1], x[2] - y[2]};
  return !(KORDot3(gap, gap) > _squareEquality);
}

bool KORFunctionIntersectionSurSur::IsSingularPoint(const double* iX) const
{
  const long mask = KORMathFunctionXY::OptionFirstDeriv;
  KORSurfacePointJet first;
  KORSurfacePointJet second;
  ReadJets(iX, mask, first, second);
  double n1[3];
  double n2[3];
  double both[3];
  KORCross3(first.u, first.v, n1);
  KORCross3(second.u, second.v, n2);
  KORCross3(n1, n2, both);
  const double square1 = KORDot3(n1, n1);
  const double square2 = KORDot3(n2, n2);
  if (square1 < 1e-20 || square2 < 1e-20)
    return true;
  return KORDot3(both, both) <= 1e-6 * square1 * square2;
}

void KORFunctionIntersectionSurSur::EvalHessian(const double* iX, double* oHessians) const
{
  const long mask = KORMathFunctionXY::OptionSecondDeriv;
  KORSurfacePointJet first;
  KORSurfacePointJet second;
  ReadJets(iX, mask, first, second);
  for (int c = 0; c < 3; ++c)
  {
    double* h = oHessians + 16 * c;
    const double rows[16] = {first.uu[c], first.uv[c], 0.0, 0.0,
                             first.uv[c], first.vv[c], 0.0, 0.0,
                             0.0, 0.0, -second.uu[c], -second.uv[c],
                             0.0, 0.0, -second.uv[c], -second.vv[c]};
    for (int k = 0; k < 16; ++k)
      h[k] = rows[k];
  }
}

void KORFunctionIntersectionSurSur::InitSingularSystem()
{
  _singularSystem = std::make_unique<KORMathSystemSpecialPoints>(_first[0], _first[1], _first[2], _second[0],
                                                                 _second[1], _second[2]);
  SetSingularSystem(_singularSystem.get());
}
