#include "KORMatchCurveMk2.h"

#include "KORBezierEndConditions.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSolveur.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMatchEndGeometry.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORNurbsCurve.h"
#include "KORNurbsDegreeLimits.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* kMatchCurveName = "KORMatchCurve";
} // namespace

KORMatchCurveMk2::KORMatchCurveMk2(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                                   const KORCurve* iReferenceCurve, const KORCrvParam& iReferenceParam,
                                   KORPoint* iReferencePoint)
  : _factory(iFactory), _limit(iLimit), _referenceCurve(iReferenceCurve), _referenceParam(iReferenceParam)
{
  SetCurveToModify(iCurve);
  if (iReferencePoint)
    SetReferencePoint(iReferencePoint);
  else
    _referenceCurveKnown = _referenceCurve ? 1 : 0;
}

KORMatchCurveMk2::~KORMatchCurveMk2() = default;

void KORMatchCurveMk2::SetCurveToModify(const KORCurve* iCurve)
{
  auto* nurbs = dynamic_cast<KORNurbsCurve*>(const_cast<KORCurve*>(iCurve));
  if (!nurbs)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  auto form = std::make_unique<KORFrFNurbsMultiForm>(nurbs, nullptr);
  _curve = nurbs;
  _curveForm = std::move(form);
  _initialDegree = _curveForm->GetKnotVector()->GetDegree();
  LocateMatchedEnd();
}

void KORMatchCurveMk2::LocateMatchedEnd()
{
  const double start = _curve->GetStartLimit().GetParam();
  const double end = _curve->GetEndLimit().GetParam();
  const double at = _limit->GetParam().GetParam();
  _atStart = std::fabs(at - start) <= KOREpsilon * (1.0 + std::fabs(end - start)) ? 1 : 0;
  _firstLeg = KORMatchEnd::Pole(*_curveForm, _atStart, 0).DistanceTo(KORMatchEnd::Pole(*_curveForm, _atStart, 1));
}

void KORMatchCurveMk2::SetLimitPoint(const KORPointOnCurve* iLimit)
{
  if (!iLimit)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORPointOnCurve");
  const KORPointOnCurve* previous = _limit;
  _limit = iLimit;
  try
  {
    if (iLimit->GetCurve() && iLimit->GetCurve() != _curve)
      SetCurveToModify(iLimit->GetCurve());
    else
      LocateMatchedEnd();
  }
  catch (...)
  {
    _limit = previous;
    throw;
  }
}

void KORMatchCurveMk2::SetReferencePoint(KORPoint* iPoint)
{
  if (!iPoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORPoint");
  _referencePoint = iPoint;
  _referenceIsPoint = 1;
  if (const auto* onCurve = dynamic_cast<const KORPointOnCurve*>(iPoint); onCurve && onCurve->GetCurve())
  {
    _referenceCurve = onCurve->GetCurve();
    _referenceParam = onCurve->GetParam();
    _referenceCurveKnown = 1;
  }
}

void KORMatchCurveMk2::SetReferenceCurveParam(KORCrvParam iParam)
{
  if (!_referenceCurveKnown)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  _referenceParam = iParam;
  _referenceIsPoint = 0;
}

void KORMatchCurveMk2::SetTangentOrientation(long iOrientation)
{
  _tangentOrientation = iOrientation;
  // A caller's orientation is not replaced by the automatic one.
  _orientationSet = 1;
}

unsigned char KORMatchCurveMk2::ValidTrimmedCurve(const double* iParams) const
{
  if (!_referenceCurve)
    return 0;
  KORCrvParam a, b;
  _referenceCurve->CreateParam(iParams[0], a);
  _referenceCurve->CreateParam(iParams[1], b);
  KORMatchEnd::Local la, lb;
  if (!KORMatchEnd::Read(_referenceCurve, a, la) || !KORMatchEnd::Read(_referenceCurve, b, lb))
    return 0;
  return la.point.DistanceTo(lb.point) >= _factory->GetResolution() ? 1 : 0;
}

void KORMatchCurveMk2::CheckBeforeRun() const
{
  if (_continuity < 1 || _continuity > 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
  if (_continuity > 1 && !_referenceCurveKnown)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  if (_oppositeConstraint < 0 || !std::isfinite(_tangencyRatio) || _tangencyRatio <= 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Option");
  // The poles held at both ends are found by raising the degree, never above the bound.
  // (Compared so that no sum can overflow.)
  const long room = std::max(0L, KORNurbsDegreeLimits::kMaxRaisedDegree - _curveForm->GetKnotVector()->GetDegree());
  if (_oppositeConstraint > room + _curveForm->GetNumberOfCPsByForm() - _continuity)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Option");
  if (_tangentOrientation != 1 && _tangentOrientation != -1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Orientation");
}

void KORMatchCurveMk2::Run()
{
  CheckBeforeRun();
  // The target and, above position, the reference curve's local geometry.
  KORMatchEnd::Local reference;
  const bool fromPoint = _referenceIsPoint && _continuity == 1;
  if (fromPoint)
    reference.point = _referencePoint->GetMathPoint();
  else if (!KORMatchEnd::Read(_referenceCurve, _referenceParam, reference))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Reference");
  if (_referenceIsPoint)
    reference.point = _referencePoint->GetMathPoint();
  if (!KORMatchEnd::Finite(reference.point))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Reference");
  if (_continuity > 1 && reference.tangent.Norm() == 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Reference tangent");
  if (_continuity > 1 && _firstLeg <= _factory->GetResolution())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tangent length");

  long orientation = _tangentOrientation;
  if (!_orientationSet && _continuity > 1)
  {
    const KORCrvParam middle(0.5, _referenceCurve->GetLimits());
    orientation = _referenceParam.GetParam() > middle.GetParam() ? 1 : -1;
  }

  auto working = std::make_unique<KORFrFNurbsMultiForm>(*_curveForm);
  const long before = working->GetNumberOfCPsByForm();
  if (before < _oppositeConstraint + _continuity)
    working->IncreaseDegree(_oppositeConstraint + _continuity - before);
  const long after = working->GetNumberOfCPsByForm();
  const long degree = working->GetKnotVector()->GetDegree();
  const double tangentLength = static_cast<double>(_initialDegree) * _firstLeg * static_cast<double>(before) /
                               static_cast<double>(after);

  const bool atStart = _atStart == 1;
  KORMatchEnd::SetPole(*working, atStart, 0, reference.point);
  if (_continuity > 1)
  {
    const KORMathVector tangent = static_cast<double>(orientation) * reference.tangent;
    const double scales[3] = {tangentLength * _tangencyRatio, 0.0, 0.0};
    const KORMathDirection frame[2] = {KORMathDirection(tangent), KORMathDirection(reference.normal)};
    KORMathPoint next[2];
    BezierExtremite(degree, _continuity - 1, scales, reference.curvature, reference.point, frame, next);
    KORMatchEnd::SetPole(*working, atStart, 1, next[0]);
    if (_continuity == 3)
    {
      // The Bezier rule is exact on one arc only: the offset from the tangent follows the end spans
      // and weights, so that the curvature is met on any knot vector.
      const double leg = next[0].DistanceTo(reference.point);
      const double offset = KORMatchEnd::CurvatureOffset(*working, atStart, reference.curvature, leg);
      KORMathPoint second = next[0] + leg * KORMathVector(frame[0]) + offset * KORMathVector(frame[1]);
      KORMatchEnd::SetPole(*working, atStart, 2, second);
    }
  }
  if (_propagation)
  {
    const long held[2] = {atStart ? _continuity : _oppositeConstraint, atStart ? _oppositeConstraint : _continuity};
    KORFrFSolveur solver(*working, held, BASIC);
  }
  for (long i = 1; i <= working->GetNumberOfCPsByForm(); ++i)
  {
    if (!KORMatchEnd::Finite(working->GetOneControlPoint(i, 1)))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Tangency ratio");
  }
  if (!_orientationSet && _continuity > 1)
  {
    _tangentOrientation = orientation;
    _orientationSet = 1;
  }
  _workingDegree = degree;
  _poleCount = after;
  _tangentLength = tangentLength;
  working->SetGlobalNurbsCurve(_curve);
  _workingForm = std::move(working);
}

namespace
{
KORMatchCurve* MatchCurveMake(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                              const KORCurve* iReferenceCurve, const KORCrvParam& iReferenceParam,
                              KORPoint* iReferencePoint, KORSkillValue iSkill)
{
  std::unique_ptr<KORMatchCurveMk2> match(new (std::nothrow) KORMatchCurveMk2(
    iFactory, iLimit, iCurve, iReferenceCurve, iReferenceParam, iReferencePoint));
  if (!match)
    KORFrFRaise(0x20002, __FILE__, __LINE__, kMatchCurveName);
  if (iSkill == BASIC)
    match->Run();
  return match.release();
}
} // namespace

KORMatchCurve* CreateMatchCurve(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                                const KORCurve* iReferenceCurve, KORCrvParam iReferenceParam, KORSkillValue iSkill)
{
  if (!iLimit)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORPointOnCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORGeoFactory");
  if (!iCurve || !iReferenceCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORCurve");
  return MatchCurveMake(iFactory, iLimit, iCurve, iReferenceCurve, iReferenceParam, nullptr, iSkill);
}

KORMatchCurve* CreateMatchCurve(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                                KORPoint* iReferencePoint, KORSkillValue iSkill)
{
  if (!iLimit)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORPointOnCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORGeoFactory");
  if (!iReferencePoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORPoint");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kMatchCurveName, "KORCurve");
  return MatchCurveMake(iFactory, iLimit, iCurve, nullptr, KORCrvParam(), iReferencePoint, iSkill);
}

void Remove(KORMatchCurve*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
