#include "KORMathImplicitSystem.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORClassNameMacros.h"
#include "KORImplicitMarching.h"
#include "KORMarchingTools.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathConstants.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathSystemTangencyPoints.h"
#include "Systems/KORCentralDifferences.h"
#include "Systems/KORScratch.h"
#include "Systems/KORSquareSystemModel.h"
#include "Systems/KORSurfaceContact.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

using namespace KORMarchingTools;

void KORRaiseNotFinite(const char* iOperation)
{
  KORMathInputError error("NotFinite", "KORMathematics");
  error.SetParameters(1, iOperation);
  error.Throw(__FILE__, __LINE__);
}

KORMathImplicitSystem::KORMathImplicitSystem(long iDimension)
  : _dimension(iDimension)
{
  KORRequireSystemDimension(iDimension >= 2, "KORMathImplicitSystem");
}

KORMathImplicitSystem::KORMathImplicitSystem(const KORMathImplicitSystem& iOther)
  : _step(iOther._step)
  , _dimension(iOther._dimension)
  , _endPoints(iOther._endPoints)
  , _singularSystem(iOther._singularSystem)
{
}

KORMathImplicitSystem& KORMathImplicitSystem::operator=(const KORMathImplicitSystem& iOther)
{
  if (this == &iOther)
    return *this;
  if (_dimension != iOther._dimension)
    _marching.reset();
  _step = iOther._step;
  _dimension = iOther._dimension;
  _endPoints = iOther._endPoints;
  _singularSystem = iOther._singularSystem;
  return *this;
}

KORMathImplicitSystem::~KORMathImplicitSystem() = default;

KORImplicitMarching& KORMathImplicitSystem::Marching() const
{
  if (!_marching)
    _marching = std::make_unique<KORImplicitMarching>(const_cast<KORMathImplicitSystem&>(*this));
  return *_marching;
}

KORMathDiagnostic KORMathImplicitSystem::Solve(const KORMathIntervalND& iBox, const double* iStart,
                                               const double* iTangent, KORMathSetOfPointsNDWithVectors& ioTrack,
                                               const KORMathAttrList* iOptions)
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension && ioTrack.GetDimension() == _dimension,
                            "KORMathImplicitSystem::Solve");
  _endPointIndex = -1;
  _diagnostic = Marching().March(iBox, iStart, iTangent, ioTrack, iOptions);
  return _diagnostic;
}

KORMathDiagnostic KORMathImplicitSystem::GetDiagnostic() const
{
  return _diagnostic;
}

int KORMathImplicitSystem::SolveOnBifurcation(const KORMathIntervalND& iBox, const double* iFrom,
                                              const double* iTangent, double iStep, double* oPoint)
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension, "KORMathImplicitSystem::SolveOnBifurcation");
  return Marching().LocateBifurcation(iBox, iFrom, iTangent, iStep, oPoint) ? 0 : 1;
}

int KORMathImplicitSystem::SolveOnHyperPlane(const KORMathIntervalND& iBox, const double* iNormal, double iConstant,
                                             double* ioX)
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension, "KORMathImplicitSystem::SolveOnHyperPlane");
  if (!(KORSquareNorm(_dimension, iNormal) > 0.0))
    return 2;
  KORImplicitMarching& marching = Marching();
  if (!KORCopyBox(iBox, marching.Box()))
    return 1;
  return marching.SolveOnHyperPlane(marching.Box().data(), iNormal, iConstant, ioX, kSurfaceIterations) ? 0 : 1;
}

int KORMathImplicitSystem::SolveOnConstraint(const KORMathIntervalND& iBox, double* ioX)
{
  KORRequireSystemDimension(iBox.GetDimension() == _dimension, "KORMathImplicitSystem::SolveOnConstraint");
  KORImplicitMarching& marching = Marching();
  if (!KORCopyBox(iBox, marching.Box()))
    return 1;
  return marching.SolveOnConstraint(marching.Box().data(), ioX) ? 0 : 1;
}

void KORMathImplicitSystem::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  Eval(iX, oF);
  if (oJacobian)
    EvalJacobian(iX, oJacobian);
}

void KORMathImplicitSystem::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
    return;
  const long n = _dimension;
  const long m = n - 1;
  if (oJacobian->GetNumberOfRows() != m || oJacobian->GetNumberOfColumns() != n)
    oJacobian->Resize(m, n);
  KORCentralDifferences(
    n, m, iX, [this](const double* iAt, double* oValues) { Eval(iAt, oValues); },
    [oJacobian](long iRow, long iColumn, double iValue) { oJacobian->SetCoef(iRow, iColumn, iValue); });
}

bool KORMathImplicitSystem::IsNull(const double* iX, const double* iF, double& oNorm,
                                   const KORMathMxNFullMatrix* iJacobian) const
{
  const long n = _dimension;
  const long m = n - 1;
  oNorm = KORSquareNorm(m, iF);
  if (iJacobian && iJacobian->GetNumberOfRows() == m && iJacobian->GetNumberOfColumns() == n)
    return KORScaledResidual(m, n, iX, iF, iJacobian->GetCoefs()) <= kResidualTolerance;
  KORMathMxNFullMatrix jacobian(m, n);
  EvalJacobian(iX, &jacobian);
  return KORScaledResidual(m, n, iX, iF, jacobian.GetCoefs()) <= kResidualTolerance;
}

bool KORMathImplicitSystem::IsRoot(const double* iX, const double* iF, double& oNorm,
                                   const KORMathMxNFullMatrix* iJacobian) const
{
  return KORMathImplicitSystem::IsNull(iX, iF, oNorm, iJacobian);
}

bool KORMathImplicitSystem::IsTangentNull(const double* iRow) const
{
  return std::sqrt(KORSquareNorm(_dimension, iRow)) <= KOREpsg;
}

int KORMathImplicitSystem::EvalTangent(const double* iX, double* oTangent) const
{
  KORImplicitMarching& marching = Marching();
  const KORMathMxNFullMatrix* jacobian = marching.JacobianAt(iX);
  if (!jacobian)
    return 1;
  const double volume = marching.NullVector(*jacobian, oTangent);
  if (volume <= kSingularVolume || marching.HasVanishingRow(iX, *jacobian))
    return 3;
  for (long j = 0; j < _dimension; ++j)
    oTangent[j] /= volume;
  return 0;
}

void KORMathImplicitSystem::EvalConstraint(const double*, double& oValue) const
{
  oValue = 1.0;
}

void KORMathImplicitSystem::EvalConstraint(const double* iX, double& oValue, double* oGradient) const
{
  EvalConstraint(iX, oValue);
  EvalConstraintJacobian(iX, oGradient);
}

void KORMathImplicitSystem::EvalConstraintJacobian(const double* iX, double* oGradient) const
{
  KORCentralDifferences(
    _dimension, 1, iX, [this](const double* iAt, double* oValue) { EvalConstraint(iAt, *oValue); },
    [oGradient](long, long iColumn, double iValue) { oGradient[iColumn] = iValue; });
}

void KORMathImplicitSystem::SetEndPoints(const KORMathSetOfPointsND& iEndPoints)
{
  KORRequireSystemDimension(iEndPoints.GetNumberOfPoints() == 0 || iEndPoints.GetDimension() == _dimension,
                            "KORMathImplicitSystem::SetEndPoints");
  _endPoints.assign(iEndPoints.GetPoints(),
                    iEndPoints.GetPoints() + iEndPoints.GetNumberOfPoints() * iEndPoints.GetDimension());
}

bool KORMathImplicitSystem::IsContaining(const KORMathIntervalND& iBox, const KORMathSetOfPointsND& iPoints,
                                         const double* iPoint, long* oSegment) const
{
  const double tolerance = PointTolerance(_dimension, iPoint);
  const double deflection = _marching && _marching->deflection > 0.0 ? _marching->deflection
                                                                      : kDefaultDeflection * iBox.Width();
  return iBox.ContainsPoint(iPoint, tolerance) && iPoints.GetNumberOfPoints() > 0 &&
         iPoints.IsContaining(iPoint, 2.0 * deflection + tolerance, oSegment);
}

void KORMathImplicitSystem::SetMarchedDeflection(double iDeflection)
{
  Marching().deflection = iDeflection;
}

double KORMathImplicitSystem::EvalStep(const double*, const double*)
{
  return _step;
}

bool KORMathImplicitSystem::EqualPoints(const double* iX, const double* iY) const
{
  const double tolerance = PointTolerance(_dimension, iX);
  for (long j = 0; j < _dimension; ++j)
    if (!(std::fabs(iX[j] - iY[j]) <= tolerance))
      return false;
  return true;
}

bool KORMathImplicitSystem::IsSingularPoint(const double* iX) const
{
  KORScratch tangent(static_cast<std::size_t>(_dimension));
  return EvalTangent(iX, tangent.Data()) == 3;
}

void KORMathImplicitSystem::EvalHessian(const double* iX, double* oHessians) const
{
  const long n = _dimension;
  const long m = n - 1;
  KORMathMxNFullMatrix plus(m, n);
  KORMathMxNFullMatrix minus(m, n);
  std::vector<double> x(iX, iX + n);
  for (long j = 0; j < n; ++j)
  {
    const double step = KORDifferenceSteps::Step(iX[j], KORDifferenceSteps::kSecond);
    x[static_cast<std::size_t>(j)] = iX[j] + step;
    EvalJacobian(x.data(), &plus);
    x[static_cast<std::size_t>(j)] = iX[j] - step;
    EvalJacobian(x.data(), &minus);
    x[static_cast<std::size_t>(j)] = iX[j];
    for (long i = 0; i < m; ++i)
      for (long k = 0; k < n; ++k)
        oHessians[(i * n + j) * n + k] = (plus.GetCoef(i, k) - minus.GetCoef(i, k)) / (2.0 * step);
  }
  for (long i = 0; i < m; ++i)
    for (long j = 0; j < n; ++j)
      for (long k = j + 1; k < n; ++k)
      {
        double& upper = oHessians[(i * n + j) * n + k];
        double& lower = oHessians[(i * n + k) * n + j];
        upper = lower = 0.5 * (upper + lower);
      }
}

void KORMathImplicitSystem::SetSingularSystem(KORMathSystemSpecialPoints* iSystem)
{
  _singularSystem = iSystem;
}

int KORMathImplicitSystem::FindTangent(const double* iX, const double* iDirection, double* oTangent) const
{
  const long n = _dimension;
  const int answer = EvalTangent(iX, oTangent);
  if (answer == 3)
  {
    long count = 0;
    KORScratch tangents(static_cast<std::size_t>(2 * n));
    if (EvalSingularTangents(iX, count, tangents.Data()) != 0 || count == 0)
      return 3;
    const double* best = tangents.Data();
    if (count == 2 && std::fabs(DotND(n, tangents.Data() + n, iDirection)) > std::fabs(DotND(n, best, iDirection)))
      best = tangents.Data() + n;
    std::copy(best, best + n, oTangent);
  }
  else if (answer != 0)
    return answer;
  if (DotND(n, oTangent, iDirection) < 0.0)
    for (long j = 0; j < n; ++j)
      oTangent[j] = -oTangent[j];
  return 0;
}

void KORMathImplicitSystem::ExpandDomain(KORMathIntervalND& ioBox, const KORMathAttrList* iOptions) const
{
  const KORMathAttribute* attribute = iOptions ? iOptions->GetAttribute("KORMathAttrMultipleDomain") : nullptr;
  if (!attribute)
    return;
  const KORMathIntervalND& extended = static_cast<const KORMathAttrMultipleDomain*>(attribute)->GetExtendedDomain();
  if (extended.GetDimension() == ioBox.GetDimension())
    ioBox = extended;
}

KORImplementRootIsA(KORMathImplicitSystem)

int KORMathImplicitSystem::EvalSingularTangents(const double* iX, long& oCount, double* oTangents) const
{
  KORImplicitMarching& marching = Marching();
  if (marching.RecallSingularTangents(iX, oCount, oTangents))
    return 0;
  const int answer = marching.ComputeSingularTangents(iX, oCount, oTangents);
  if (answer == 0)
    marching.StoreSingularTangents(iX, oCount, oTangents);
  return answer;
}

bool KORMathImplicitSystem::LocateSpecialPoint(const KORMathInterval* iBox, double* ioX) const
{
  // The special points are those of two surfaces: (u1, v1, u2, v2).
  constexpr long n = 4;
  if (!_singularSystem || _dimension != n || _singularSystem->GetDimension() != n)
    return false;
  double low[n], high[n], x[n], f[n - 1];
  for (long k = 0; k < n; ++k)
  {
    // A point that the marching or the caller calls singular lies close to the special point.
    const double reach = 0.01 * (1.0 + std::fabs(ioX[k]));
    low[k] = iBox ? std::max(ioX[k] - reach, iBox[k].GetLow()) : ioX[k] - reach;
    high[k] = iBox ? std::min(ioX[k] + reach, iBox[k].GetHigh()) : ioX[k] + reach;
    x[k] = ioX[k];
  }
  double norm = 0.0;
  if (!_singularSystem->Locate(KORMathIntervalND(n, low, high), std::numeric_limits<double>::infinity(), x))
    return false;
  Eval(x, f);
  if (!IsNull(x, f, norm))
    return false;
  std::copy(x, x + n, ioX);
  return true;
}
