#include "KORFrFSegmentProfileMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrameMk2.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFRefElement.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation.h"

#include <cmath>

namespace
{
double FrFSegmentLawValue(const KORLaw* iLaw, double iW)
{
  return iLaw ? iLaw->Eval(iW) : 0.0;
}

bool FrFSegmentIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

// The unit vector, or the null vector when there is no direction.
KORMathVector FrFSegmentUnit(KORMathVector iVector)
{
  iVector.Normalize();
  return iVector;
}
} // namespace

KORFrFSegmentProfileMk2::KORFrFSegmentProfileMk2(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                                 KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                                 KORFrFShapeConstraint** iConstraints, long iNbConstraints)
  : KORFrFImplicitProfileMk2(iFactory, iGuides, iFrame, iCoupling, iConstraints, iNbConstraints),
    _NbFunctionalGuides(iGuides->GetNumberOfFunctionalGuides()),
    _FrameMk2(dynamic_cast<KORFrFMovingFrameMk2*>(iFrame))
{
  InitLaws();
  CalculateCaseNumber();
}

KORFrFSegmentProfileMk2::KORFrFSegmentProfileMk2(const KORFrFSegmentProfileMk2* iSource)
  : KORFrFImplicitProfileMk2(iSource), _AngleLaw(iSource->_AngleLaw), _LengthLaw1(iSource->_LengthLaw1),
    _LengthLaw2(iSource->_LengthLaw2), _NbFunctionalGuides(iSource->_NbFunctionalGuides),
    _FrameMk2(iSource->_FrameMk2)
{
}

void KORFrFSegmentProfileMk2::InitLaws()
{
  _AngleLaw = FirstPhiLaw();
  _LengthLaw1 = FirstLengthLaw1();
  _LengthLaw2 = FirstLengthLaw2();
  _ReferenceElement = FirstReferenceElement();
}

bool KORFrFSegmentProfileMk2::FirstGuideIsOnSupports() const
{
  const KORFrFCompositeCurve* guide = _Coupling->GetNumberOfCurve() > 0 ? _Coupling->GetOneCompositeCurve(0) : nullptr;
  const long count = guide ? guide->GetNumberOfCurves() : 0;
  if (count < 1)
    return false;
  for (long i = 0; i < count; ++i)
  {
    const KORCurve* curve = guide->GetOneCurve(i);
    if (!curve || !curve->IsAKindOf("KORPCurve"))
      return false;
  }
  return true;
}

void KORFrFSegmentProfileMk2::CalculateCaseNumber()
{
  const long limits = _SetOfGuides->GetNumberOfLimitGuides();
  const long middles = _SetOfGuides->GetNumberOfMiddleGuides();
  if (_NbFunctionalGuides != 0)
    _CaseNumber = 0;
  else if (limits == 2)
    _CaseNumber = 1;
  else if (limits == 1 && middles == 1)
    _CaseNumber = _NbShapeConstraints > 0 ? 2 : 3;
  else if (limits == 1 && middles == 0)
    _CaseNumber = _ReferenceElement || FirstGuideIsOnSupports() ? 4 : 0;
  else
    _CaseNumber = 0;
}

unsigned char KORFrFSegmentProfileMk2::FirstPoint(double iW, KORFrFCCvParam& oParam, KORMathPoint& oP0,
                                                  KORMathVector& oT0)
{
  const KORFrFCompositeCurve* guide = _Coupling->GetOneCompositeCurve(0);
  if (!guide)
    return 0;
  if (_FrameMk2 && guide == _MovingFrame->GetCcvMasterGuide())
    _FrameMk2->Eval(iW, oParam);
  else
  {
    long arc = 0;
    KORCrvParam param;
    if (!_Coupling->EvalCouplingParameters(iW, 0, arc, param))
      return 0;
    oParam = KORFrFCCvParam(arc, param, 0.0);
  }
  guide->Eval(oParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &oP0, &oT0, nullptr, nullptr);
  return 1;
}

unsigned char KORFrFSegmentProfileMk2::CoupledPointOf(double iW, long iIndex, KORFrFCCvParam& oParam,
                                                      KORMathPoint& oPoint) const
{
  const KORFrFCompositeCurve* guide = _Coupling->GetOneCompositeCurve(iIndex);
  long arc = 0;
  KORCrvParam param;
  if (!guide || !_Coupling->EvalCouplingParameters(iW, iIndex, arc, param))
    return 0;
  oParam = KORFrFCCvParam(arc, param, 0.0);
  guide->EvalPoint(oParam, &oPoint);
  return 1;
}

// The direction of case 4 before the rotation: reference normal x frame normal.
unsigned char KORFrFSegmentProfileMk2::ReferenceDirection(double iW, const KORMathPoint& iP0,
                                                          const KORFrFCCvParam& iParam0, const KORMathVector& iNormal,
                                                          KORMathVector& oDirection) const
{
  KORMathVector reference;
  const long last = _Coupling->GetNumberOfCurve() - 1;
  if (_ReferenceElement)
    _ReferenceElement->EvalNormal(iP0, reference);
  else
  {
    KORFrFCCvParam param = iParam0;
    KORMathPoint unused;
    if (last > 0 && !CoupledPointOf(iW, last, param, unused))
      return 0;
    KORMathDirection normal;
    _Coupling->GetOneCompositeCurve(last)->EvalNormalOnSupport(param, normal);
    reference = normal;
  }
  oDirection = FrFSegmentUnit(reference) ^ iNormal;
  return 1;
}

unsigned char KORFrFSegmentProfileMk2::Eval(double iW, KORMathTransformation*, long iType, void* oValues)
{
  if (iType < 1 || iType > 3 || _CaseNumber == 0 || !oValues || !std::isfinite(iW))
    return 0;
  const double before = FrFSegmentLawValue(_LengthLaw1, iW);
  const double after = FrFSegmentLawValue(_LengthLaw2, iW);
  const double angle = FrFSegmentLawValue(_AngleLaw, iW);
  KORFrFCCvParam param0;
  KORMathPoint p0;
  KORMathVector t0;
  if (!FirstPoint(iW, param0, p0, t0))
    return 0;
  // Cases 1 to 3 need the second coupled point.
  KORMathPoint p1 = p0;
  KORFrFCCvParam param1;
  const bool hasSecond = _Coupling->GetNumberOfCurve() > 1;
  if (hasSecond && !CoupledPointOf(iW, 1, param1, p1))
    return 0;
  if (!hasSecond && _CaseNumber != 4)
    return 0;
  if (_CaseNumber == 1)
  {
    const KORMathVector d = FrFSegmentUnit(p1 - p0);
    p0 = p0 - before * d;
    p1 = p1 + after * d;
  }
  else if (_CaseNumber == 3)
    p1 = p1 + (p1 - p0);
  else
  {
    KORMathPoint origin;
    KORMathDirection d1, d2, d3;
    _MovingFrame->GetAxisSystem(iW, origin, d1, d2, d3);
    KORMathVector normal = d3;
    if (normal * t0 < 0.0)
      normal = -normal;
    KORMathVector direction;
    if (_CaseNumber == 2)
      direction = FrFSegmentUnit(p1 - p0);
    else if (!ReferenceDirection(iW, p0, param0, normal, direction))
      return 0;
    const KORMathTransformation rotation(angle * KORDegreeToRadian, KORMathLine(p0, normal));
    const KORMathVector e = FrFSegmentUnit(rotation * direction);
    p1 = p0 + after * e;
    p0 = p0 - before * e;
  }
  // Laws that are not numbers give no section rather than poles that are not numbers.
  if (!FrFSegmentIsFinite(p0) || !FrFSegmentIsFinite(p1))
    return 0;
  return WriteSection(p0, p1, iType, oValues);
}

unsigned char KORFrFSegmentProfileMk2::WriteSection(const KORMathPoint& iP0, const KORMathPoint& iP1, long iType,
                                                    void* oValues) const
{
  if (iType == 1)
  {
    iP0.GetCoord(static_cast<double*>(oValues));
    iP1.GetCoord(static_cast<double*>(oValues) + 3);
    return 1;
  }
  if (iType == 2)
  {
    auto* points = static_cast<KORMathSetOfPoints*>(oValues);
    if (points->GetNumberOfPoints() < 2)
      return 0;
    points->SetPoint(iP0, 0);
    points->SetPoint(iP1, 1);
    return 1;
  }
  const double length = iP0.DistanceTo(iP1);
  if (!(length >= _Factory->GetResolution()))
    return 0;
  const double knots[2] = {0.0, length};
  const long multiplicities[2] = {2, 2};
  const KORKnotVector vector(1, 0, 2, knots, multiplicities);
  const KORMathPoint poles[2] = {iP0, iP1};
  const KORMathSetOfPoints points(2, poles);
  *static_cast<KORFrFNurbsMultiForm**>(oValues) = new KORFrFNurbsMultiForm(&points, 0, &vector, 3, 1, nullptr);
  return 1;
}
