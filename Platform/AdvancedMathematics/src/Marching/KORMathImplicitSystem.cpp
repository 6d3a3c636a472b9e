#include "KORMathImplicitSystem.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORImplicitMarching.h"
#include "KORMarchingTools.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathConstants.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Systems/KORCentralDifferences.h"
#include "Systems/KORScratch.h"
#include "Systems/KORSquareSystemModel.h"
#include "Systems/KORSystemSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

int KORMathImplicitSystem::IsAKindOf(const char* iClassName) const
{
  return iClassName && std::strcmp(iClassName, "KORMathImplicitSystem") == 0;
}

const char* KORMathImplicitSystem::IsA() const
{
  return "KORMathImplicitSystem";
}

int KORMathImplicitSystem::EvalSingularTangents(const double* iX, long& oCount, double* oTangents) const
{
  const long n = _dimension;
  const long m = n - 1;
  oCount = 0;
  if (EvalTangent(iX, oTangents) == 0)
  {
    oCount = 1;
    return 0;
  }
  KORMathMxNFullMatrix jacobian(m, n);
  EvalJacobian(iX, &jacobian);
  KORMathMxNFullMatrix left;
  KORMathMxNFullMatrix right;
  std::vector<double> sigma(static_cast<std::size_t>(m));
  if (jacobian.SVD(left, sigma.data(), right) != 0)
    return 1;
  std::vector<double> hessians(static_cast<std::size_t>(m * n * n));
  EvalHessian(iX, hessians.data());
  // The branches leave along the null directions e1, e2 of J where the second-order term, seen
  // through the left null vector, vanishes: a quadratic form in (a, b).
  std::vector<double> e1(static_cast<std::size_t>(n)), e2(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k)
  {
    e1[static_cast<std::size_t>(k)] = right.GetCoef(k, n - 1);
    e2[static_cast<std::size_t>(k)] = right.GetCoef(k, m - 1);
  }
  double q11 = 0.0, q12 = 0.0, q22 = 0.0;
  for (long i = 0; i < m; ++i)
  {
    const double weight = left.GetCoef(i, m - 1);
    const double* hessian = hessians.data() + i * n * n;
    for (long j = 0; j < n; ++j)
      for (long k = 0; k < n; ++k)
      {
        const double h = weight * hessian[j * n + k];
        q11 += e1[static_cast<std::size_t>(j)] * h * e1[static_cast<std::size_t>(k)];
        q12 += e1[static_cast<std::size_t>(j)] * h * e2[static_cast<std::size_t>(k)];
        q22 += e2[static_cast<std::size_t>(j)] * h * e2[static_cast<std::size_t>(k)];
      }
  }
  // Q(w) = l1 (v1.w)^2 + l2 (v2.w)^2 in its eigenvectors: zero on two lines when l1 >= 0 >= l2.
  const double scale = std::max({std::fabs(q11), std::fabs(q12), std::fabs(q22)});
  const double mean = 0.5 * (q11 + q22);
  const double radius = std::hypot(0.5 * (q11 - q22), q12);
  const double large = mean + radius;
  const double small = mean - radius;
  if (!(scale > 0.0) || large < -1e-12 * scale || small > 1e-12 * scale)
    return 1;
  double v1[2] = {1.0, 0.0};
  if (radius > 0.0)
  {
    const double a[2] = {q12, large - q11};
    const double b[2] = {large - q22, q12};
    const bool useA = std::hypot(a[0], a[1]) >= std::hypot(b[0], b[1]);
    const double norm = useA ? std::hypot(a[0], a[1]) : std::hypot(b[0], b[1]);
    v1[0] = (useA ? a[0] : b[0]) / norm;
    v1[1] = (useA ? a[1] : b[1]) / norm;
  }
  const double v2[2] = {-v1[1], v1[0]};
  const double along1 = std::sqrt(std::max(-small, 0.0));
  const double along2 = std::sqrt(std::max(large, 0.0));
  const long count = along1 > 1e-6 * std::sqrt(scale) && along2 > 1e-6 * std::sqrt(scale) ? 2 : 1;
  for (long r = 0; r < count; ++r)
  {
    const double sign = r == 0 ? 1.0 : -1.0;
    double w[2] = {along1 * v1[0] + sign * along2 * v2[0], along1 * v1[1] + sign * along2 * v2[1]};
    if (count == 1)
    {
      // One of the eigenvalues vanishes: the double line is the other eigenvector's normal.
      const bool alongFirst = along1 >= along2;
      w[0] = alongFirst ? v1[0] : v2[0];
      w[1] = alongFirst ? v1[1] : v2[1];
    }
    double* tangent = oTangents + r * n;
    for (long k = 0; k < n; ++k)
      tangent[k] = w[0] * e1[static_cast<std::size_t>(k)] + w[1] * e2[static_cast<std::size_t>(k)];
    const double norm = std::sqrt(KORSquareNorm(n, tangent));
    for (long k = 0; k < n; ++k)
      tangent[k] /= norm;
  }
  oCount = count;
  return 0;
}
