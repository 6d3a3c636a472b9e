#include "KORFrFExtractTangentMultiForm.h"

#include "KORCreateFitting.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFTangentExtractionSupport.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSplineLaw.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* ExtractorClassName = "KORFrFExtractTangentMultiForm";

// The scale of the target vectors: tolerance / 0.000436, at least 10.
double TargetScale(double iTolerance) { return std::max(10.0, iTolerance / 0.000436); }

KORMathVector WithoutNormalPart(const KORMathVector& iVector, const KORMathVector& iNormal)
{
  return iVector - (iVector * iNormal) * iNormal;
}

// The fraction of [iStart, iEnd] at iValue; 0 on a range shorter than KORSqrtEpsg.
double RangeFraction(double iValue, double iStart, double iEnd)
{
  const double length = iEnd - iStart;
  return std::fabs(length) < KORSqrtEpsg ? 0.0 : (iValue - iStart) / length;
}
} // namespace

KORFrFExtractTangentMultiForm::KORFrFExtractTangentMultiForm(const KORPCurve* iPCurve, const KORCrvLimits* iLimits,
                                                             long iOrientation, double iTolerance,
                                                             const KORMathVector* iReference)
  : _tolerance(iTolerance), _orientation(iOrientation)
{
  InitFromPCurve(iPCurve, iLimits);
  if (iReference)
    _startVector = *iReference;
}

KORFrFExtractTangentMultiForm::KORFrFExtractTangentMultiForm(const KORPCurve* iPCurve, const KORCrvLimits* iLimits,
                                                             long iOrientation, double iTolerance, long iDerivative)
  : _tolerance(iTolerance), _orientation(iOrientation), _vectorMode(-1), _derivative(iDerivative)
{
  InitFromPCurve(iPCurve, iLimits);
}

KORFrFExtractTangentMultiForm::KORFrFExtractTangentMultiForm(const KORPCurve* iPCurve, const KORCrvLimits* iLimits,
                                                             long iOrientation, double iTolerance,
                                                             const KORMathVector* iStart, const KORMathVector* iEnd,
                                                             KORMathVector* iFixedTarget)
  : _tolerance(iTolerance), _orientation(iOrientation), _fixedTarget(iFixedTarget)
{
  InitFromPCurve(iPCurve, iLimits);
  RecordEndVectors(iStart, iEnd);
}

KORFrFExtractTangentMultiForm::KORFrFExtractTangentMultiForm(KORGeoFactory* iFactory,
                                                             const KORFrFNurbsMultiForm* iCurve, long iOrientation,
                                                             double iTolerance, const KORMathVector* iStart,
                                                             const KORMathVector* iEnd, KORMathVector* iFixedTarget)
  : _tolerance(iTolerance), _orientation(iOrientation), _fixedTarget(iFixedTarget), _factory(iFactory),
    _inputMult(iCurve)
{
  if (!iCurve || !iCurve->GetKnotVector() || iCurve->GetNumberOfForms() < 1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, ExtractorClassName, "KORFrFNurbsMultiForm");
  const KORKnotVector& knots = *iCurve->GetKnotVector();
  const double* values = nullptr;
  knots.GetKnots(values);
  _knotStart = values[0];
  _knotEnd = values[knots.GetNumberOfKnots() - 1];
  RecordEndVectors(iStart, iEnd);
}

KORFrFExtractTangentMultiForm::KORFrFExtractTangentMultiForm(const KORFrFExtractTangentMultiForm& iOther) = default;

KORFrFExtractTangentMultiForm&
KORFrFExtractTangentMultiForm::operator=(const KORFrFExtractTangentMultiForm& iOther) = default;

KORFrFExtractTangentMultiForm::~KORFrFExtractTangentMultiForm() = default;

void KORFrFExtractTangentMultiForm::InitFromPCurve(const KORPCurve* iPCurve, const KORCrvLimits* iLimits)
{
  if (!iPCurve || !iPCurve->GetSurface())
    KORFrFRaise(0x20003, __FILE__, __LINE__, ExtractorClassName, "KORPCurve");
  _pcurve = iPCurve;
  _support = iPCurve->GetSurface();
  _factory = iPCurve->GetContainer();
  const KORCrvLimits limits = iLimits ? *iLimits : iPCurve->GetLimits();
  limits.GetExtremities(_startParam, _endParam);
}

void KORFrFExtractTangentMultiForm::RecordEndVectors(const KORMathVector* iStart, const KORMathVector* iEnd)
{
  _vectorMode = (iStart ? 1 : 0) + (iEnd ? 2 : 0);
  if (iStart)
  {
    _startVector = *iStart;
    _startNorm = iStart->Norm();
  }
  if (iEnd)
  {
    _endVector = *iEnd;
    _endNorm = iEnd->Norm();
  }
  if (iStart && iEnd)
  {
    _referenceNorm = std::min(_startNorm, _endNorm);
    if (_referenceNorm <= KOREpsg)
      _referenceNorm = std::max(_startNorm, _endNorm);
  }
}

void KORFrFExtractTangentMultiForm::ImposeMinimalNorm(double iNorm)
{
  _imposeNorms = 1;
  _minimalNorm = iNorm;
}

void KORFrFExtractTangentMultiForm::ImposeLawOfNorms(KORLaw* iLaw, double iStart, double iEnd)
{
  _imposedLaw = iLaw;
  _lawStart = iStart;
  _lawEnd = iEnd;
  _imposeNorms = 1;
  _lawOfNorms = 0;
}

void KORFrFExtractTangentMultiForm::ComputeLawOfNorms(long iOption)
{
  if (_vectorMode != 3)
    return;
  const bool startNull = _startVector.Norm() <= KOREpsg;
  const bool endNull = _endVector.Norm() <= KOREpsg;
  if (startNull && endNull)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  _lawOfNorms = 1;
  _startVector.Normalize();
  _endVector.Normalize();
  if (startNull)
    _startVector = _endVector;
  if (endNull)
    _endVector = _startVector;
  _lawOfNormsOption = iOption;
}

void KORFrFExtractTangentMultiForm::ComputeErrorLaw()
{
  if (!_pcurve || _fixedTarget || _vectorMode == 0 || _vectorMode == -1)
    return;
  const double start = _startParam.GetParam();
  const double end = _endParam.GetParam();
  if (std::fabs(end - start) < KORSqrtEpsg)
    return;
  const auto normalAt = [this](const KORCrvParam& iParam) {
    KORSurParam uv;
    _pcurve->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathDirection normal;
    _support->EvalNormal(uv, normal);
    return KORMathVector(normal);
  };
  KORMathVector startUnit = _startVector, endUnit = _endVector;
  startUnit.Normalize();
  endUnit.Normalize();
  const double params[2] = {start, end};
  const double values[2] = {_vectorMode != 2 ? startUnit * normalAt(_startParam) : 0.0,
                            _vectorMode != 1 ? endUnit * normalAt(_endParam) : 0.0};
  _errorLaw = KORFrFHoldLaw(_factory, _factory->CreateSplineLaw(2, params, values));
}

bool KORFrFExtractTangentMultiForm::NormValue(double iS, double& oNorm) const
{
  if (_vectorMode == 3 && _lawOfNorms)
  {
    oNorm = (1.0 - iS) * _startNorm + iS * _endNorm;
    return true;
  }
  if (!_imposedLaw)
    return false;
  oNorm = _imposedLaw->Eval((1.0 - iS) * _lawStart + iS * _lawEnd);
  return true;
}

void KORFrFExtractTangentMultiForm::ScaleTarget(bool iHasNorm, double iNorm, KORMathVector& ioTarget) const
{
  if (ioTarget.Norm() <= KOREpsg)
    return;
  ioTarget.Normalize();
  // Without a reference length the law gives the lengths themselves (no division by zero).
  if (iHasNorm)
    ioTarget *= _referenceNorm > KOREpsg ? iNorm / _referenceNorm : iNorm;
  ioTarget *= TargetScale(_tolerance);
}

void KORFrFExtractTangentMultiForm::EvalTargetTangent(const KORCrvParam& iParam, KORMathVector& oTarget) const
{
  const double start = _startParam.GetParam();
  const double end = _endParam.GetParam();
  // A range shorter than KORSqrtEpsg gives s = 0 (no NaN on a zero-length curve).
  const double s = RangeFraction(iParam.GetParam(), start, end);
  double norm = 0.0;
  const bool hasNorm = NormValue(s, norm);
  if (_fixedTarget)
  {
    oTarget = *_fixedTarget;
    ScaleTarget(hasNorm, norm, oTarget);
    return;
  }
  KORSurParam uv;
  KORMathVector2D uvDeriv;
  const bool withDeriv = _vectorMode == 0;
  _pcurve->EvalUV(iParam, withDeriv ? KORCrvEvalCommand::EvalUpToFirstDerivative : KORCrvEvalCommand::EvalPoint, &uv,
                  withDeriv ? &uvDeriv : nullptr, nullptr, nullptr);
  KORMathDirection unitNormal;
  _support->EvalNormal(uv, unitNormal);
  const KORMathVector normal(unitNormal);
  switch (_vectorMode)
  {
  case 0:
  {
    KORMathVector su, sv;
    _support->EvalFirstDeriv(uv, su, sv);
    su.Normalize();
    sv.Normalize();
    const KORMathVector along = uvDeriv.GetX() * su + uvDeriv.GetY() * sv;
    oTarget = along ^ normal;
    if (oTarget * _startVector < 0.0)
      oTarget = -oTarget;
    break;
  }
  case 1: oTarget = WithoutNormalPart(_startVector, normal); break;
  case 2: oTarget = WithoutNormalPart(_endVector, normal); break;
  case 3:
    oTarget = WithoutNormalPart((1.0 - s) * _startVector + s * _endVector, normal);
    break;
  default:
  {
    KORMathVector su, sv;
    _support->EvalFirstDeriv(uv, su, sv);
    oTarget = _derivative == 1 || _derivative == -1 ? su : sv;
    oTarget.Normalize();
    if (_derivative < 0)
      oTarget = -oTarget;
    break;
  }
  }
  if (_errorLaw)
    oTarget += _errorLaw->Eval(start + s * (end - start)) * normal;
  ScaleTarget(hasNorm, norm, oTarget);
}

void KORFrFExtractTangentMultiForm::EvalTargetTangent(double iValue, KORMathVector& oTarget) const
{
  double norm = 0.0;
  bool hasNorm = false;
  if (_fixedTarget)
  {
    oTarget = *_fixedTarget;
    hasNorm = NormValue(RangeFraction(iValue, _knotStart, _knotEnd), norm);
  }
  else if (_triangularMode)
  {
    const double s = RangeFraction(iValue, _lawStart, _lawEnd);
    KORSurParam uv;
    _pcurve->EvalUV(_startParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathDirection unitNormal;
  _support->EvalNormal(uv, unitNormal);
  const KORMathVector normal(unitNormal);
    oTarget = WithoutNormalPart((1.0 - s) * _startVector + s * _endVector, normal);
    hasNorm = _imposedLaw != nullptr;
    if (hasNorm)
      norm = _imposedLaw->Eval(iValue);
  }
  else
  {
    // No surface to take a direction from: the given vectors blended along the knot range.
    const double s = RangeFraction(iValue, _knotStart, _knotEnd);
    switch (_vectorMode)
    {
    case 2: oTarget = _endVector; break;
    case 3: oTarget = (1.0 - s) * _startVector + s * _endVector; break;
    default: oTarget = _startVector; break;
    }
    hasNorm = NormValue(s, norm);
  }
  ScaleTarget(hasNorm, norm, oTarget);
}

void KORFrFExtractTangentMultiForm::ComputeDegeneratedMultiForm()
{
  KORMathPoint points[4];
  KORMathVector startTarget, endTarget;
  if (_pcurve)
  {
    _pcurve->Eval(_startParam, KORCrvEvalCommand::EvalPoint, &points[0], nullptr, nullptr, nullptr);
    points[2] = points[0];
    EvalTargetTangent(_startParam, startTarget);
    EvalTargetTangent(_endParam, endTarget);
  }
  else
  {
    KORMathNurbsMultiForm* first = _inputMult->GetOneForm(0);
    const KORFrFNurbsMultiForm curve(*first);
    delete first;
    const long count = curve.GetNumberOfCPsByForm();
    points[0] = curve.GetOneControlPoint(1, 1);
    points[2] = curve.GetOneControlPoint(count, 1);
    EvalTargetTangent(_knotStart, startTarget);
    EvalTargetTangent(_knotEnd, endTarget);
  }
  points[1] = points[0] + startTarget;
  points[3] = points[2] + endTarget;
  const KORMathSetOfPoints poles(4, points);
  // A result already handed out belongs to its caller.
  _result = new KORFrFNurbsMultiForm(&poles, 2, 2);
}
