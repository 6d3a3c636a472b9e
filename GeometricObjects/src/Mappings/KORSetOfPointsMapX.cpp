#include "KORSetOfPointsMapX.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoThrow.h"
#include "KORLinearMapX.h"
#include "KORMapMathFunctionX.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "Mappings/KORMapXTools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

namespace
{
// A couple on a stream: two Doubles.
constexpr unsigned long kSetOfPointsCoupleBytes = 16;
// Simplification: samples compared and the squared distance under which two points agree.
constexpr int kSetOfPointsSamples = 6;
constexpr double kSetOfPointsSquareTolerance = 1e-15;
// Refinement passes.
constexpr int kSetOfPointsPasses = 15;

// Indices of the values in increasing order of value (the values being monotone).
std::vector<std::size_t> SetOfPointsIncreasing(const std::vector<double>& iValues)
{
  std::vector<std::size_t> order(iValues.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (iValues.size() > 1 && iValues.front() > iValues.back())
    std::reverse(order.begin(), order.end());
  return order;
}

void SetOfPointsTransform(std::vector<double>& ioValues, const KORMathTransformation1D& iChange)
{
  for (double& value : ioValues)
    value = iChange * value;
}
} // namespace

KORSetOfPointsMapX::KORSetOfPointsMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits,
                                       const KORCurve* iCurve, const KORCrvLimits& iCurveLimits, double iMaxGap,
                                       long iCount, const double* iRefValues, const double* iCurveValues,
                                       short iDuplicate)
  : KORIdentityMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap)
{
  if (iCount > 0)
    Set(iCount, iRefValues, iCurveValues, iDuplicate);
}

KORSetOfPointsMapX::KORSetOfPointsMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh,
                                       const KORCurve* iCurve, double iLow, double iHigh, double iMaxGap, long iCount,
                                       const double* iRefValues, const double* iCurveValues, short iDuplicate)
  : KORIdentityMapX(iRefCurve, iRefLow, iRefHigh, iCurve, iLow, iHigh, iMaxGap)
{
  if (iCount > 0)
    Set(iCount, iRefValues, iCurveValues, iDuplicate);
}

KORSetOfPointsMapX::KORSetOfPointsMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits,
                                       const KORCurve* iCurve, const KORCrvLimits& iCurveLimits, double iMaxGap,
                                       const KORMathSetOfPointsND& iPoints, short iOrder)
  : KORIdentityMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap)
{
  Set(iPoints, iOrder);
}

KORSetOfPointsMapX::KORSetOfPointsMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh,
                                       const KORCurve* iCurve, double iLow, double iHigh, double iMaxGap,
                                       const KORMathSetOfPointsND& iPoints, short iOrder)
  : KORIdentityMapX(iRefCurve, iRefLow, iRefHigh, iCurve, iLow, iHigh, iMaxGap)
{
  Set(iPoints, iOrder);
}

KORSetOfPointsMapX::KORSetOfPointsMapX(const KORSetOfPointsMapX* iOther)
  : KORIdentityMapX(iOther), _refValues(iOther->_refValues), _curveValues(iOther->_curveValues)
{
}

KORSetOfPointsMapX::~KORSetOfPointsMapX() = default;

void KORSetOfPointsMapX::Set(const KORMathSetOfPointsND& iPoints, short iOrder)
{
  if (iPoints.GetDimension() < 2)
    KORGeoThrowInputError(0x2000c, "points");
  const long count = iPoints.GetNumberOfPoints();
  std::vector<double> refValues;
  std::vector<double> curveValues;
  refValues.reserve(static_cast<std::size_t>(count));
  curveValues.reserve(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i)
  {
    const double* point = iPoints.GetPoint(i);
    refValues.push_back(iOrder ? point[0] : point[1]);
    curveValues.push_back(iOrder ? point[1] : point[0]);
  }
  _refValues = std::move(refValues);
  _curveValues = std::move(curveValues);
}

void KORSetOfPointsMapX::Set(long iCount, const double* iRefValues, const double* iCurveValues, short iDuplicate)
{
  _refValues.clear();
  _curveValues.clear();
  if (iCount <= 0)
    return;
  _refValues.assign(iRefValues, iRefValues + iCount);
  _curveValues.assign(iCurveValues, iCurveValues + iCount);
  if (!iDuplicate)
  {
    delete[] iRefValues;
    delete[] iCurveValues;
  }
}

double KORSetOfPointsMapX::GetEquivalent(const double* iValues, double iValue, const double* iOthers) const
{
  const long count = GetNbPoints();
  if (count == 0)
    return iValue;
  if (count == 1)
    return iOthers[0];
  const bool increasing = iValues[0] <= iValues[count - 1];
  const double beforeFirst = increasing ? iValue - iValues[0] : iValues[0] - iValue;
  const double afterLast = increasing ? iValue - iValues[count - 1] : iValues[count - 1] - iValue;
  if (beforeFirst <= 0.0)
    return iOthers[0];
  if (afterLast >= 0.0)
    return iOthers[count - 1];
  // The first value from the second on that reaches iValue; the last one when none does (a NaN).
  long j = 1;
  while (j < count - 1 && !(increasing ? iValues[j] >= iValue : iValues[j] <= iValue))
    ++j;
  const double start = iValues[j - 1];
  const double delta = iValues[j] - start;
  if (std::fabs(delta) >= KOREpsg)
    return iOthers[j - 1] + (iOthers[j] - iOthers[j - 1]) * (iValue - start) / delta;
  return (iOthers[j - 1] + iOthers[j]) / 2.0;
}

void KORSetOfPointsMapX::Reconverge(const KORCurve* iC1, double iT1, const KORCurve* iC2, double& ioT2, double iLow,
                                    double iHigh) const
{
  KORMathPoint p1;
  KORMathVector d1;
  KORMathPoint p2;
  KORMathVector d2;
  KORMathVector s2;
  KORMapXTools::EvalAt(iC1, iT1, p1, &d1, nullptr);
  KORMapXTools::EvalAt(iC2, ioT2, p2, &d2, &s2);
  const double tolerance = 0.001 * KORMapXTools::Resolution(iC1);
  if (p1.SquareDistanceTo(p2) <= tolerance * tolerance)
    return;
  const bool same = d2 * d1 >= 0.0;
  for (int pass = 1; pass <= kSetOfPointsPasses; ++pass)
  {
    const KORMathVector v = p1 - p2;
    const KORMathVector w = same ? d2 + d1 : d2 - d1;
    const double g = v * w;
    if (std::fabs(g) < KOREpsg || pass == kSetOfPointsPasses)
      return;
    const double h = v * s2 - w * d2;
    if (std::fabs(h) <= KOREpsg)
      return;
    ioT2 -= g / h;
    if (ioT2 < iLow)
    {
      ioT2 = iLow;
      return;
    }
    if (ioT2 > iHigh)
    {
      ioT2 = iHigh;
      return;
    }
    KORMapXTools::EvalAt(iC2, ioT2, p2, &d2, &s2);
  }
}

KORMathSetOfPointsND* KORSetOfPointsMapX::CreateMathSetOfPointsND() const
{
  auto* points = new KORMathSetOfPointsND(2, GetNbPoints());
  for (std::size_t i = 0; i < _refValues.size(); ++i)
  {
    const double couple[2] = {_refValues[i], _curveValues[i]};
    points->AddPoint(couple);
  }
  return points;
}

long KORSetOfPointsMapX::GetNbPoints() const { return static_cast<long>(_refValues.size()); }

void KORSetOfPointsMapX::GetCouple(long iIndex, double& oRefValue, double& oCurveValue) const
{
  if (iIndex < 0 || iIndex >= GetNbPoints())
    return;
  oRefValue = _refValues[static_cast<std::size_t>(iIndex)];
  oCurveValue = _curveValues[static_cast<std::size_t>(iIndex)];
}

void KORSetOfPointsMapX::GetMappingLimits(const KORCurve* iCurve, double& oLow, double& oHigh) const
{
  const std::vector<double>* values = nullptr;
  if (iCurve == _refCurve)
    values = &_refValues;
  else if (iCurve == _curve)
    values = &_curveValues;
  else
    KORGeoThrowInputError(0x20019);
  if (values->empty())
  {
    KORIdentityMapX::GetMappingLimits(iCurve, oLow, oHigh);
    return;
  }
  oLow = std::min(values->front(), values->back());
  oHigh = std::max(values->front(), values->back());
}

KORMathFunctionX* KORSetOfPointsMapX::CreateFunctionX(short iOrientation) const
{
  return new KORMapMathFunctionX(this, iOrientation);
}

short KORSetOfPointsMapX::GetOrientation() const
{
  if (_refValues.empty())
    return 1;
  const double refRun = _refValues.back() - _refValues.front();
  const double curveRun = _curveValues.back() - _curveValues.front();
  return refRun * curveRun >= 0.0 ? 1 : -1;
}

KORMapX::Type KORSetOfPointsMapX::GetType() const { return KORMapXSetOfPoints; }

void KORSetOfPointsMapX::Stream(KORTOVStream& ioStream) const
{
  KORIdentityMapX::Stream(ioStream);
  ioStream.WriteLong(GetNbPoints());
  for (std::size_t i = 0; i < _refValues.size(); ++i)
  {
    ioStream.WriteDouble(_refValues[i]);
    ioStream.WriteDouble(_curveValues[i]);
  }
}

void KORSetOfPointsMapX::UnStream(KORTOVStream& ioStream)
{
  const IdentityRecord record = ReadIdentityRecord(ioStream);
  long count = 0;
  ioStream.ReadLong(count);
  if (count < 0 || static_cast<unsigned long>(count) > ioStream.GetRemainingLength() / kSetOfPointsCoupleBytes)
    KORGeoThrowInternalError(0x20012);
  std::vector<double> refValues(static_cast<std::size_t>(count));
  std::vector<double> curveValues(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < refValues.size(); ++i)
  {
    refValues[i] = KORTOVRecordValues::ReadFinite(ioStream);
    curveValues[i] = KORTOVRecordValues::ReadFinite(ioStream);
  }
  SetIdentityRecord(record);
  _refValues = std::move(refValues);
  _curveValues = std::move(curveValues);
}

KORMapX* KORSetOfPointsMapX::SetCurve(const KORCurve* iOld, const KORCurve* iNew,
                                      const KORMathTransformation1D* iChange)
{
  if (iChange)
  {
    if (iOld == _refCurve)
      SetOfPointsTransform(_refValues, *iChange);
    else if (iOld == _curve)
      SetOfPointsTransform(_curveValues, *iChange);
    else
      KORGeoThrowInputError(0x20019);
  }
  return KORIdentityMapX::SetCurve(iOld, iNew, iChange);
}

void KORSetOfPointsMapX::Invert()
{
  std::swap(_refValues, _curveValues);
  InvertIdentity();
}

KORMapX* KORSetOfPointsMapX::Duplicate() const { return new KORSetOfPointsMapX(this); }

KORMapX* KORSetOfPointsMapX::Simplify()
{
  if (GetNbPoints() != 2)
    return this;
  const KORCrvParam refLow = KORMapXTools::ParamOn(_refCurve, _low);
  const KORCrvParam refHigh = KORMapXTools::ParamOn(_refCurve, _high);
  const KORCrvParam curveLow = KORMapXTools::ParamOn(_curve, _curveLow);
  const KORCrvParam curveHigh = KORMapXTools::ParamOn(_curve, _curveHigh);
  for (int i = 0; i < kSetOfPointsSamples; ++i)
  {
    const double ratio = static_cast<double>(i) / kSetOfPointsSamples;
    const KORMathPoint onRef = KORPointAt(_refCurve, KORCrvParam(ratio, refLow, refHigh));
    const KORMathPoint onCurve = KORPointAt(_curve, KORCrvParam(ratio, curveLow, curveHigh));
    if (onRef.SquareDistanceTo(onCurve) > kSetOfPointsSquareTolerance)
      return this;
  }
  auto linear =
    std::make_unique<KORLinearMapX>(_refCurve, _low, _high, _curve, _curveLow, _curveHigh, _maxGap, 1.0, 0.0);
  linear->Set(_refValues[0], _curveValues[0], _refValues[1], _curveValues[1]);
  return linear.release();
}

void KORSetOfPointsMapX::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << "Set of Points mapping (" << GetNbPoints() << " points)" << KORTOVOutput::endl;
  for (std::size_t i = 0; i < _refValues.size(); ++i)
    ioOutput << "       RC : " << _refValues[i] << " <----> " << _curveValues[i] << KORTOVOutput::endl;
}

void KORSetOfPointsMapX::AdjustLimits() {}

void KORSetOfPointsMapX::Compose(const KORMapX* iOther, const KORCurve* iShared)
{
  const KORMapX::Type type = iOther->GetType();
  if (type == KORMapXSetOfPoints)
    ComposeCouples(*static_cast<const KORSetOfPointsMapX*>(iOther), iShared);
  else if (type == KORMapXLinear || type == KORMapXMathFunction)
  {
    // The other mapping stands as two couples: the images of its reference limits on its curve,
    // and theirs back on its reference curve.
    const KORCurve* otherRef = iOther->GetRefCurve();
    const KORCurve* otherCurve = iOther->GetCurve();
    KORCrvLimits refLimits;
    KORCrvLimits curveLimits;
    iOther->GetLimits(otherRef, refLimits);
    iOther->GetLimits(otherCurve, curveLimits);
    double low = 0.0;
    double high = 0.0;
    refLimits.GetExtremities(low, high);
    const double curveValues[2] = {EquivalentDoubleOf(iOther, otherRef, low, 1),
                                   EquivalentDoubleOf(iOther, otherRef, high, 1)};
    const double refValues[2] = {EquivalentDoubleOf(iOther, otherCurve, curveValues[0], 1),
                                 EquivalentDoubleOf(iOther, otherCurve, curveValues[1], 1)};
    const KORSetOfPointsMapX couples(otherRef, refLimits, otherCurve, curveLimits, iOther->GetMaxGap(), 2, refValues,
                                     curveValues, 1);
    ComposeCouples(couples, iShared);
  }
  KORIdentityMapX::Compose(iOther, iShared);
}

void KORSetOfPointsMapX::ComposeCouples(const KORSetOfPointsMapX& iOther, const KORCurve* iShared)
{
  double otherLow = 0.0;
  double otherHigh = 0.0;
  iOther.GetRange(iShared, otherLow, otherHigh);
  const double low = std::max(_curveLow, otherLow) - KOREpsg;
  const double high = std::min(_curveHigh, otherHigh) + KOREpsg;
  const auto inDomain = [low, high](double iValue) { return iValue >= low && iValue <= high; };

  const bool sharedIsOtherRef = iShared == iOther._refCurve;
  const std::vector<double>& otherShared = sharedIsOtherRef ? iOther._refValues : iOther._curveValues;
  const std::vector<double>& otherFar = sharedIsOtherRef ? iOther._curveValues : iOther._refValues;
  const std::vector<std::size_t> mine = SetOfPointsIncreasing(_curveValues);
  const std::vector<std::size_t> others = SetOfPointsIncreasing(otherShared);

  KORMathSetOfPointsND points(2);
  const auto emit = [&points](double iRefValue, double iCurveValue) {
    const double couple[2] = {iRefValue, iCurveValue};
    points.AddPoint(couple);
  };
  const auto emitOther = [&](std::size_t iIndex) {
    const double value = otherShared[iIndex];
    if (inDomain(value))
      emit(GetEquivalentDouble(_curve, value, 0), otherFar[iIndex]);
  };

  std::size_t next = 0;
  for (const std::size_t i : mine)
  {
    const double value = _curveValues[i];
    if (!inDomain(value))
      continue;
    for (; next < others.size() && otherShared[others[next]] < value - KOREpsg; ++next)
      emitOther(others[next]);
    if (next < others.size() && std::fabs(otherShared[others[next]] - value) <= KOREpsg)
      emit(_refValues[i], otherFar[others[next++]]);
    else
      emit(_refValues[i], EquivalentDoubleOf(&iOther, iShared, value, 0));
  }
  for (; next < others.size(); ++next)
    emitOther(others[next]);
  Set(points, 1);
}

double KORSetOfPointsMapX::GetEquivalentParamOnRefCurve(double iValue, short iOrientation) const
{
  if (_refValues.empty())
    return KORIdentityMapX::GetEquivalentParamOnRefCurve(iValue, iOrientation);
  double value = GetEquivalent(_curveValues.data(), iValue, _refValues.data());
  if (iOrientation)
    Reconverge(_curve, iValue, _refCurve, value, _low, _high);
  return value;
}

double KORSetOfPointsMapX::GetEquivalentParamOnCurve(double iValue, short iOrientation) const
{
  if (_refValues.empty())
    return KORIdentityMapX::GetEquivalentParamOnCurve(iValue, iOrientation);
  double value = GetEquivalent(_refValues.data(), iValue, _curveValues.data());
  if (iOrientation)
    Reconverge(_refCurve, iValue, _curve, value, _curveLow, _curveHigh);
  return value;
}
