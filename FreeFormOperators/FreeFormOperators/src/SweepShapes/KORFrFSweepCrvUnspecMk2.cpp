#include "KORFrFSweepCrvUnspecMk2.h"

#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrameMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFRefElement.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepConstraintMk2.h"
#include "KORLaw.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

namespace
{
// Below this sine the reference direction gives no direction across the section normal.
constexpr double FrFCrvUnspecParallelSine = 1e-12;
} // namespace

KORFrFSweepCrvUnspecMk2::KORFrFSweepCrvUnspecMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                                 KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                                 long iNbConstraints, KORFrFSweepShape* iPrevious,
                                                 KORFrFProfile* iProfile, unsigned char iOwns)
  : KORFrFSweepUnspecMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iProfile, iOwns)
{
  RefreshDatas();
}

KORFrFSweepCrvUnspecMk2::~KORFrFSweepCrvUnspecMk2() = default;

void KORFrFSweepCrvUnspecMk2::RefreshDatas()
{
  const KORMathAxis* axis = _profile->GetAxis();
  _profileTransformation = KORMathTransformation(axis ? *axis : KORMathOIJK, KORMathOIJK);
}

void KORFrFSweepCrvUnspecMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  KORFrFSweepUnspecMk2::SetShapeConstraints(iCount, iConstraints);
  _constraintSeen = nullptr;
  _sweepConstraint = nullptr;
}

void KORFrFSweepCrvUnspecMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  KORFrFSweepUnspecMk2::SetMovingFrame(iFrame);
  _frameSeen = nullptr;
  _frameMk2 = nullptr;
}

unsigned char KORFrFSweepCrvUnspecMk2::GetTransformation(double iW, KORMathTransformation& oTransformation) const
{
  return GetTransformation(iW, oTransformation, nullptr);
}

unsigned char KORFrFSweepCrvUnspecMk2::GetTransformation(double iW, KORMathTransformation& oTransformation,
                                                         KORMathPoint* oGuidePoints) const
{
  KORMathAxis frame;
  GetLocalFrame(iW, frame, oGuidePoints);
  oTransformation = KORMathTransformation(KORMathOIJK, frame) * _profileTransformation;
  return 1;
}

KORMathTransformation* KORFrFSweepCrvUnspecMk2::GetTransformation(double iW) const
{
  KORMathTransformation* local = GetLocalTransfo(iW);
  *local = *local * _profileTransformation;
  return local;
}

KORMathTransformation* KORFrFSweepCrvUnspecMk2::GetLocalTransfo(double iW) const
{
  KORMathAxis frame;
  GetLocalFrame(iW, frame, nullptr);
  return new KORMathTransformation(KORMathOIJK, frame);
}

void KORFrFSweepCrvUnspecMk2::GetLocalFrame(double iW, KORMathAxis& oAxis) const
{
  GetLocalFrame(iW, oAxis, nullptr);
}

void KORFrFSweepCrvUnspecMk2::GetLocalFrame(double iW, KORMathAxis& oAxis, KORMathPoint* oGuidePoints) const
{
  if (!_movingFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepCrvUnspecMk2", "KORFrFMovingFrame");
  _movingFrame->GetAxisSystem(iW, oAxis);
  KORFrFCCvParam guideParam;
  const bool onGuide = _coupling && _coupling->GetNumberOfCurve() == 2;
  if (onGuide)
  {
    const KORFrFCompositeCurve* guide = _guides ? _guides->GetOneCcvMiddleGuide(0) : nullptr;
    if (!guide)
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepCrvUnspecMk2", "KORFrFCompositeCurve");
    EvalCoupledParam(iW, 1, oGuidePoints, guideParam);
    KORMathPoint origin;
    guide->EvalPoint(guideParam, &origin);
    oAxis.SetOrigin(origin);
  }
  if (!_constraints || _nbConstraints < 1 || !_constraints[0])
    return;
  KORMathVector reference;
  if (!ReferenceDirection(oAxis, onGuide ? &guideParam : nullptr, iW, reference))
    reference = oAxis.GetSecondDirection();
  const KORMathVector z = oAxis.GetThirdDirection();
  KORMathVector x = reference ^ z;
  if (!(x.Norm() > FrFCrvUnspecParallelSine * reference.Norm()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Sweep Section Evaluation");
  x.Normalize();
  KORMathVector y = z ^ x;
  y.Normalize();
  oAxis.SetDirections(x, y, z);
  const KORLaw* angle = _constraints[0]->GetAngularLawPhi();
  if (!angle)
    return;
  const KORMathTransformation turn(angle->Eval(iW) * KORDegreeToRadian, KORMathLine(oAxis.GetOrigin(), z));
  oAxis = turn * oAxis;
}

bool KORFrFSweepCrvUnspecMk2::ReferenceDirection(const KORMathAxis& iAxis, const KORFrFCCvParam* iGuideParam,
                                                 double iW, KORMathVector& oReference) const
{
  const KORFrFSweepConstraintMk2* sweep = SweepConstraint();
  if (KORFrFRefElement* element = sweep ? sweep->GetReferenceElement() : nullptr)
  {
    element->EvalNormal(iAxis.GetOrigin(), oReference);
    return true;
  }
  const KORFrFCompositeCurve* guide = _guides ? _guides->GetOneCcvMiddleGuide(0) : nullptr;
  if (!guide)
    return false;
  KORFrFCCvParam param;
  if (iGuideParam)
    param = *iGuideParam;
  else
  {
    if (_frameSeen != _movingFrame)
    {
      _frameMk2 = dynamic_cast<KORFrFMovingFrameMk2*>(_movingFrame);
      _frameSeen = _movingFrame;
    }
    if (!_frameMk2)
      return false;
    _frameMk2->Eval(iW, param);
  }
  const long index = guide->GetNumberOfCurves() == 1 ? 0 : param.GetCrvIndex();
  if (!IsOnSupport(guide->GetOneCurve(index)))
    return false;
  KORMathDirection normal;
  guide->EvalNormalOnSupport(param, normal);
  oReference = normal;
  return true;
}

const KORFrFSweepConstraintMk2* KORFrFSweepCrvUnspecMk2::SweepConstraint() const
{
  const KORFrFShapeConstraint* first = _constraints[0];
  if (_constraintSeen != first)
  {
    _sweepConstraint = dynamic_cast<const KORFrFSweepConstraintMk2*>(first);
    _constraintSeen = first;
  }
  return _sweepConstraint;
}

bool KORFrFSweepCrvUnspecMk2::IsOnSupport(const KORCurve* iCurve) const
{
  if (!iCurve)
    return false;
  if (_curveSeen != iCurve)
  {
    _curveOnSupport = iCurve->IsAKindOf("KORPCurve") != 0;
    _curveSeen = iCurve;
  }
  return _curveOnSupport;
}
