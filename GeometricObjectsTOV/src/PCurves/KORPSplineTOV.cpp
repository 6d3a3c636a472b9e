#include "KORPSplineTOV.h"

#include "Curves/KORSplineFormTOVMembers.h"
#include "Curves/KORSplineCurveTOVSets.h"
#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathPoint2D.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORFreePCurves.h"
#include "TIE_KORPSpline.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <utility>

KORImplementTOVClass(KORPSplineTOV, KORPCurveTOV)
KORImplementTIE(KORPSpline, KORPSplineTOV)
KORRegisterTOVType(KORPSplineTOV)

template class KORSplineFormTOV<KORPCurveTOV, KORPSplineTOVData, 2>;

KORPSplineTOV::KORPSplineTOV() { BindInterfaceInPlace<TIEKORPSpline<KORPSplineTOV>>(this); }

KORPSplineTOV::~KORPSplineTOV() = default;

int KORPSplineTOV::GetType() const { return KORPSplineTOVConstants.typeNumber; }

// --- Definition ----------------------------------------------------------------------------------

namespace
{
[[noreturn]] void KORPSplineRaiseNoPoints() { KORGeoThrowInternalError(0x20008, "KORPSpline::Set"); }
} // namespace

void KORPSplineTOV::Install(KORPSplineTOVData&& ioData)
{
  ClearCaches();
  _data = std::move(ioData);
}

void KORPSplineTOV::Set(const KORMathSetOfPointsNDWithVectors* iPoints, const double* iParameters,
                        KORSurface* iSupport, short iModification)
{
  KORSurface* support = KORDebugPassThrough(iSupport);
  CheckSupport(support, 1);
  if (!iPoints)
    KORGeoThrowInputError(0x20001, "iPoints");
  if (!iParameters)
    KORGeoThrowInputError(0x20001, "iParameters");
  const long count = iPoints->GetNumberOfPoints();
  if (count < 2)
    KORPSplineRaiseNoPoints();
  if (iPoints->GetDimension() < 2)
    KORGeoThrowInputError(0x20005, "Point dimension", 1);
  KORPSplineTOVData data;
  data.knots = KORKnotVector(0, count, iParameters, 2, 0);
  data.pointCount = static_cast<short>(count);
  data.points.resize(static_cast<std::size_t>(2 * count));
  data.tangents.resize(static_cast<std::size_t>(2 * count));
  for (long i = 0; i < count; ++i)
  {
    const double* point = iPoints->GetPoint(i);
    const double* tangent = iPoints->GetVector(i);
    for (long c = 0; c < 2; ++c)
    {
      data.points[static_cast<std::size_t>(c * count + i)] = point[c];
      data.tangents[static_cast<std::size_t>(c * count + i)] = tangent[c];
    }
  }
  data.start = iParameters[0];
  data.end = iParameters[count - 1];
  data.support = support;

  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, _data.support, KORFullSubscription);
  Install(std::move(data));
  if (iModification)
    IsModified();
}

void KORPSplineTOV::Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                        const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iU,
                        long iV, KORSurface* iSupport, short iModification)
{
  KORSurface* support = KORDebugPassThrough(iSupport);
  CheckSupport(support, 1);
  const KORSplineCurveTOVSets sets(iParameters, iPoints, iFirstDerivs, iSecondDerivs, {iU, iV}, "KORPSpline");
  const long count = sets.Count();
  if (count < 2)
    KORPSplineRaiseNoPoints();
  const std::vector<double> parameters = sets.Parameters();
  KORPSplineTOVData data;
  data.knots = KORKnotVector(0, count, parameters.data(), 2, 0);
  data.knots.SetDegree(5);
  data.pointCount = static_cast<short>(count);
  for (std::vector<double>* values : {&data.points, &data.tangents, &data.secondDerivatives})
    values->resize(static_cast<std::size_t>(2 * count));
  for (long i = 0; i < count; ++i)
    sets.Read(i, count, i, data.points.data(), data.tangents.data(), data.secondDerivatives.data());
  data.start = parameters.front();
  data.end = parameters.back();
  data.support = support;

  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, _data.support, KORFullSubscription);
  Install(std::move(data));
  if (iModification)
    IsModified();
}

std::vector<double> KORPSplineTOV::CubicSecondDerivatives() const
{
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  std::vector<double> second(static_cast<std::size_t>(2 * n));
  for (long i = 0; i < n; ++i)
  {
    KORCrvParam param;
    CreateParam(knots[i], param);
    KORMathVector2D derivative;
    EvalUV(param, KORCrvEvalCommand::EvalSecondDerivative, nullptr, nullptr, &derivative, nullptr);
    second[static_cast<std::size_t>(i)] = derivative.GetX();
    second[static_cast<std::size_t>(n + i)] = derivative.GetY();
  }
  return second;
}

void KORPSplineTOV::TransformIntoQuintic()
{
  if (_data.IsQuintic())
    return;
  std::vector<double> second = CubicSecondDerivatives();
  KORKnotVector quintic(_data.knots);
  quintic.SetDegree(5);
  // At inner points the cubic's second derivative jumps: the quintic arcs differ from the cubic ones,
  // whose cached equations and boxes go.
  ClearCaches();
  _data.secondDerivatives.swap(second);
  _data.knots = quintic;
}

void KORPSplineTOV::Extrapol(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                             const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                             long iU, long iV)
{
  const KORSplineCurveTOVSets sets(iParameters, iPoints, iFirstDerivs, iSecondDerivs, {iU, iV}, "KORPSpline");
  const long m = sets.Count();
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const std::vector<double> parameters = sets.Parameters();
  const auto meets = [](double iKnot, double iValue) {
    return std::fabs(iKnot - iValue) <= (std::fabs(iKnot) + 1.0) * KOREpsg;
  };
  const bool before = m >= 2 && meets(knots[0], parameters.back());
  if (m < 2 || (!before && !meets(knots[n - 1], parameters.front())))
    KORGeoThrowInternalError(0x20008, "KORPSpline::Extrapol");

  // Everything that may be refused comes before the change.
  const std::vector<double> added(before ? parameters.begin() : parameters.begin() + 1,
                                  before ? parameters.end() - 1 : parameters.end());
  const std::vector<long> continuities(added.size(), 2);
  const bool cubic = KeepsCubicForm(sets, m, before);
  KORKnotVector extended(_data.knots);
  if (!cubic)
    extended.SetDegree(5);
  extended.Extrapol(m - 1, added.data(), continuities.data());
  KORFreePCurves::CheckChangeable(*this);
  if (!cubic)
    TransformIntoQuintic();
  AppendPoints(sets, m, before, extended, _data.indexOffset);
  IsTrimmed();
}

unsigned char KORPSplineTOV::AddOnePoint(long iIndex, double iParameter, const double* iPoint,
                                         const double* iFirstDeriv, const double* iSecondDeriv, long iU, long iV)
{
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const bool periodic = _data.knots.IsPeriodic() != 0;
  const bool placed = (iIndex == 0 && iParameter < knots[0]) || (iIndex == n && iParameter > knots[n - 1]) ||
                      (iIndex > 0 && iIndex < n && knots[iIndex - 1] < iParameter && iParameter < knots[iIndex]);
  if (!_data.IsQuintic() || !placed || (periodic && (iIndex == 0 || iIndex == n)) || !iPoint || !iFirstDeriv ||
      !iSecondDeriv || iU < 0 || iV < 0 || !std::isfinite(iParameter))
    return 0;
  if (KORIsEquationModeStrict() && GetLockCount() != 0)
    return 0;

  std::vector<double> values(knots, knots + n);
  values.insert(values.begin() + iIndex, iParameter);
  // The numbering of the arcs stays that of the spline (its index offset kept).
  KORKnotVector inserted(periodic ? 1 : 0, n + 1, values.data(), 2, _data.indexOffset);
  inserted.SetDegree(5);
  const double* given[3] = {iPoint, iFirstDeriv, iSecondDeriv};
  std::vector<double>* arrays[3] = {&_data.points, &_data.tangents, &_data.secondDerivatives};
  for (int a = 0; a < 3; ++a)
  {
    std::vector<double> grown(static_cast<std::size_t>(2 * (n + 1)));
    const long coordinates[2] = {iU, iV};
    for (long c = 0; c < 2; ++c)
      for (long i = 0; i <= n; ++i)
        grown[static_cast<std::size_t>(c * (n + 1) + i)] =
          i == iIndex ? given[a][coordinates[c]]
                      : (*arrays[a])[static_cast<std::size_t>(c * n + (i < iIndex ? i : i - 1))];
    arrays[a]->swap(grown);
  }
  _data.knots = inserted;
  _data.pointCount = static_cast<short>(n + 1);
  if (iIndex == 0)
    _data.start = iParameter;
  if (iIndex == n)
    _data.end = iParameter;
  IsModified();
  return 1;
}

// --- Points --------------------------------------------------------------------------------------

long KORPSplineTOV::StoredIndex(long iRank) const
{
  const long index = iRank - 1;
  if (index < 0 || index >= _data.pointCount)
    KORGeoThrowInputError(0x20006, "iRank", 1, _data.pointCount);
  return index;
}

void KORPSplineTOV::GetOnePoint(long iRank, KORSurParam& oPoint) const
{
  const long index = StoredIndex(iRank);
  oPoint = KORFreePCurves::UVParam(_data.support, _data.points[static_cast<std::size_t>(index)],
                                   _data.points[static_cast<std::size_t>(_data.pointCount + index)]);
}

KORSurParam KORPSplineTOV::GetOnePoint(long iRank) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurParam KORPSplineTOV::GetOnePoint(...). Remplacer "
                               "par void KORPSplineTOV::GetOnePoint(..).");
  KORSurParam point;
  GetOnePoint(iRank, point);
  return point;
}

void KORPSplineTOV::GetOneTangent(long iRank, KORMathVector2D& oTangent) const
{
  const long index = StoredIndex(iRank);
  oTangent.SetCoord(_data.tangents[static_cast<std::size_t>(index)],
                    _data.tangents[static_cast<std::size_t>(_data.pointCount + index)]);
}

KORMathVector2D KORPSplineTOV::GetOneTangent(long iRank) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathVector2D KORPSplineTOV::GetOneTangent(..). "
                               "Remplacer par void KORPSplineTOV::GetOneTangent(...).");
  KORMathVector2D tangent;
  GetOneTangent(iRank, tangent);
  return tangent;
}

void KORPSplineTOV::GetOneSecondDerivative(long iRank, KORMathVector2D& oSecondDeriv) const
{
  const long index = StoredIndex(iRank);
  if (_data.IsQuintic())
  {
    oSecondDeriv.SetCoord(_data.secondDerivatives[static_cast<std::size_t>(index)],
                          _data.secondDerivatives[static_cast<std::size_t>(_data.pointCount + index)]);
    return;
  }
  KORCrvParam param;
  CreateParam(GetOneParameter(iRank), param);
  EvalUV(param, KORCrvEvalCommand::EvalSecondDerivative, nullptr, nullptr, &oSecondDeriv, nullptr);
}

double KORPSplineTOV::GetOneParameter(long iRank) const
{
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  return knots[StoredIndex(iRank)];
}

void KORPSplineTOV::SetOnePoint(long iRank, const KORSurParam& iPoint)
{
  const long index = StoredIndex(iRank);
  KORFreePCurves::CheckChangeable(*this);
  iPoint.GetParams(_data.points[static_cast<std::size_t>(index)],
                   _data.points[static_cast<std::size_t>(_data.pointCount + index)]);
  IsModified();
}

void KORPSplineTOV::SetOneTangent(long iRank, const KORMathVector2D& iTangent)
{
  const long index = StoredIndex(iRank);
  KORFreePCurves::CheckChangeable(*this);
  _data.tangents[static_cast<std::size_t>(index)] = iTangent.GetX();
  _data.tangents[static_cast<std::size_t>(_data.pointCount + index)] = iTangent.GetY();
  IsModified();
}

void KORPSplineTOV::SetOneSecondDerivative(long iRank, const KORMathVector2D& iSecondDeriv)
{
  const long index = StoredIndex(iRank);
  KORFreePCurves::CheckChangeable(*this);
  TransformIntoQuintic();
  _data.secondDerivatives[static_cast<std::size_t>(index)] = iSecondDeriv.GetX();
  _data.secondDerivatives[static_cast<std::size_t>(_data.pointCount + index)] = iSecondDeriv.GetY();
  IsModified();
}

void KORPSplineTOV::SetOneParameter(long iRank, const double& iParameter)
{
  const long index = StoredIndex(iRank);
  KORKnotVector knots(_data.knots);
  knots.SetKnotValue(index + 1, iParameter);
  KORFreePCurves::CheckChangeable(*this);
  _data.knots = knots;
  IsModified();
}

long KORPSplineTOV::GetDegree() const { return _data.IsQuintic() ? 5 : 3; }

// --- Support -------------------------------------------------------------------------------------

KORSurface* KORPSplineTOV::GetSurface() const { return _data.support; }

void KORPSplineTOV::SetSurface(KORSurface* iSurface) { KeepUVOnNewSupport(iSurface, _data.support); }

// --- Limits and parameters -----------------------------------------------------------------------

long KORPSplineTOV::GetIndexOffset() const { return _data.indexOffset; }

KORCrvLimits KORPSplineTOV::GetOriginalLimits() const { return GetMaxLimits(); }

void KORPSplineTOV::SetLimits(const KORCrvLimits& iLimits)
{
  const int arcs = _data.pointCount - 1;
  CheckArcNumberBetween(iLimits.GetLowArcNumber() + _data.indexOffset, 1, arcs);
  CheckArcNumberBetween(iLimits.GetHighArcNumber() + _data.indexOffset, 1, arcs);
  iLimits.GetExtremities(_data.start, _data.end);
  IsTrimmed();
}

// --- Evaluation and equations --------------------------------------------------------------------

void KORPSplineTOV::GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oOffsetIndex = _data.knots.GetIndexOffset();
  oMaxCount = _data.pointCount - 1;
  oFunctionsSize = 0;
}

void KORPSplineTOV::CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  const KORMathFunctionX* functions[2] = {};
  NewArcPolynomials(iArc, functions);
  oU = functions[0];
  oV = functions[1];
}

// Values of the arc's functions when the cache holds them, else of its Hermite coefficients
// (computed when the arc changes).
void KORPSplineTOV::EvalValues(const KORCrvParam& iParam, long iMask, ArcCoefficients& ioArc,
                               double oValues[2][4]) const
{
  const long arc = iParam.GetArcNumber();
  const double t = iParam.GetLocalParam();
  if (!IsPEquationComputed(arc))
    return CoefficientValues(arc, t, ioArc, oValues);
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  {
    EquationLock lock(*this);
    GetEquationUV(arc, u, v);
  }
  KORFreePCurves::FunctionValues(*u, *v, iMask, t, oValues);
}

void KORPSplineTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                           KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                           KORMathVector2D* oThirdDeriv) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  ArcCoefficients arc;
  double values[2][4] = {};
  EvalValues(iParam, mask, arc, values);
  KORFreePCurves::Store(mask, values, _data.support, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORPSplineTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                           KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  ArcCoefficients arc;
  for (int i = 0; i < iCount; ++i)
  {
    double values[2][4] = {};
    EvalValues(iParams[i], mask, arc, values);
    KORMathVector2D* vectors = oVectors ? oVectors + 3 * i : nullptr;
    KORFreePCurves::Store(mask, values, _data.support, oPoints ? oPoints + i : nullptr, vectors,
                          vectors ? vectors + 1 : nullptr, vectors ? vectors + 2 : nullptr);
  }
}

double KORPSplineTOV::GetPrecisionUV(const KORCrvLimits& iLimits) const
{
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double* u = _data.points.data();
  const double* v = u + n;
  double largest = 0.0;
  for (long arc = iLimits.GetLowArcNumber(); arc <= iLimits.GetHighArcNumber(); ++arc)
  {
    const long j = arc + _data.indexOffset;
    if (j < 1 || j > n - 1)
      continue;
    const double a = 2.0 * std::fabs(knots[j] - knots[j - 1]) + std::fabs(u[j - 1]) + std::fabs(u[j]) +
                     std::fabs(v[j - 1]) + std::fabs(v[j]);
    largest = std::max(largest, a);
  }
  return largest * KOREpsilon;
}

void KORPSplineTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                          KORMathTransformation1D* oParamMapping)
{
  KORFreePCurves::CheckChangeable(*this);
  const long n = _data.pointCount;
  for (long i = 0; i < n; ++i)
  {
    const std::size_t u = static_cast<std::size_t>(i);
    const std::size_t v = static_cast<std::size_t>(n + i);
    const KORMathPoint2D point = iTransformation.Apply(KORMathPoint2D(_data.points[u], _data.points[v]));
    _data.points[u] = point.GetX();
    _data.points[v] = point.GetY();
    for (std::vector<double>* vectors : {&_data.tangents, &_data.secondDerivatives})
    {
      if (vectors->empty())
        continue;
      const KORMathVector2D image = iTransformation.Apply(KORMathVector2D((*vectors)[u], (*vectors)[v]));
      (*vectors)[u] = image.GetX();
      (*vectors)[v] = image.GetY();
    }
  }
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}

void KORPSplineTOV::Clear()
{
  SubscribeTo(nullptr, _data.support, KORFullSubscription);
  _data.support = nullptr;
  KORPCurveTOV::Clear();
}
