#include "KORFrFSweepUnspecBiRailMk2.h"

#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

namespace
{
// Below this sine the chord between the rails runs along the frame's normal.
constexpr double FrFBiRailParallelSine = 1e-12;

// The resolution of the factory of the profile's first curve; 0 when it has none.
double FrFBiRailResolution(KORFrFProfile& iProfile)
{
  KORCurve* first = iProfile.GetOneCurve(0);
  const KORGeoFactory* factory = first ? first->GetContainer() : nullptr;
  return factory ? factory->GetResolution() : 0.0;
}

// The chord length of the profile; raises when its ends coincide within that resolution (exactly, when
// there is none).
double FrFBiRailChord(KORFrFProfile& iProfile, KORMathPoint& oStart, KORMathPoint& oEnd)
{
  iProfile.GetStartPoint(oStart);
  iProfile.GetEndPoint(oEnd);
  const double chord = oStart.DistanceTo(oEnd);
  if (!(chord > 0.0) || !std::isfinite(chord) || FrFBiRailResolution(iProfile) > chord)
    KORGeoOpInError("GeoOpInSweepClosedProfile_ERR_3006", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  return chord;
}

// Refuses a missing or closed profile before the base links the shape into the chain of iPrevious or
// takes over any argument.
KORFrFSweepShape* FrFBiRailCheckedPrevious(KORFrFSweepShape* iPrevious, KORFrFProfile* iProfile)
{
  if (!iProfile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepUnspecBiRailMk2", "KORFrFProfile");
  KORMathPoint start, end;
  FrFBiRailChord(*iProfile, start, end);
  return iPrevious;
}
} // namespace

KORFrFSweepUnspecBiRailMk2::KORFrFSweepUnspecBiRailMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                                       KORFrFMovingFrame* iFrame,
                                                       KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                                       KORFrFSweepShape* iPrevious, KORFrFProfile* iProfile,
                                                       unsigned char iOwns)
  : KORFrFSweepUnspecMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints,
                         FrFBiRailCheckedPrevious(iPrevious, iProfile), iProfile, iOwns)
{
  RefreshDatas();
}

KORFrFSweepUnspecBiRailMk2::~KORFrFSweepUnspecBiRailMk2() = default;

void KORFrFSweepUnspecBiRailMk2::SetMasterProfileOrientation(long iOrientation)
{
  _masterProfileOrientation = static_cast<int>(iOrientation);
}

void KORFrFSweepUnspecBiRailMk2::RefreshDatas()
{
  KORMathPoint start, end;
  const double chord = FrFBiRailChord(*_profile, start, end);
  _resolution = FrFBiRailResolution(*_profile);
  const KORMathAxis* axis = _profile->GetAxis();
  const KORMathTransformation toStandard(axis ? *axis : KORMathOIJK, KORMathOIJK);
  const KORMathTransformation unitChord(_masterProfileOrientation == -1 ? end : start, 1.0 / chord);
  _profileTransformation = toStandard * unitChord;
}

unsigned char KORFrFSweepUnspecBiRailMk2::GetTransformation(double iW, KORMathTransformation& oTransformation) const
{
  return GetTransformation(iW, oTransformation, nullptr);
}

unsigned char KORFrFSweepUnspecBiRailMk2::GetTransformation(double iW, KORMathTransformation& oTransformation,
                                                            KORMathPoint* oGuidePoints) const
{
  KORMathAxis frame;
  double scale = 0.0;
  GetLocalFrame(iW, frame, scale, oGuidePoints);
  oTransformation = KORMathTransformation(frame.GetOrigin(), scale) * KORMathTransformation(KORMathOIJK, frame) *
                    _profileTransformation;
  return 1;
}

KORMathTransformation* KORFrFSweepUnspecBiRailMk2::GetTransformation(double iW) const
{
  KORMathTransformation* local = GetLocalTransfo(iW);
  *local = *local * _profileTransformation;
  return local;
}

KORMathTransformation* KORFrFSweepUnspecBiRailMk2::GetLocalTransfo(double iW) const
{
  KORMathAxis frame;
  double scale = 0.0;
  GetLocalFrame(iW, frame, scale, nullptr);
  return new KORMathTransformation(KORMathOIJK, frame);
}

void KORFrFSweepUnspecBiRailMk2::GetLocalFrame(double iW, KORMathAxis& oAxis) const
{
  double scale = 0.0;
  GetLocalFrame(iW, oAxis, scale, nullptr);
}

void KORFrFSweepUnspecBiRailMk2::GetLocalFrame(double iW, KORMathAxis& oAxis, double& oScale,
                                               KORMathPoint* oGuidePoints) const
{
  if (!_movingFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepUnspecBiRailMk2", "KORFrFMovingFrame");
  if (!_coupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepUnspecBiRailMk2", "KORFrFCoupling");
  const KORFrFCompositeCurve* rail1 = _guides ? _guides->GetOneCcvMiddleGuide(0) : nullptr;
  const KORFrFCompositeCurve* rail2 = _guides ? _guides->GetOneCcvMiddleGuide(1) : nullptr;
  if (!rail1 || !rail2)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFSweepUnspecBiRailMk2", "KORFrFCompositeCurve");
  _movingFrame->GetAxisSystem(iW, oAxis);
  // With three coupled curves or more the first one is the spine.
  const bool spine = _coupling->GetNumberOfCurve() >= 3;
  KORFrFCCvParam p1, p2;
  EvalCoupledParam(iW, spine ? 1 : 0, oGuidePoints, p1);
  EvalCoupledParam(iW, spine ? 2 : 1, oGuidePoints, p2);
  KORMathPoint a, b;
  rail1->EvalPoint(p1, &a);
  rail2->EvalPoint(p2, &b);
  oAxis.SetOrigin(a);
  KORMathVector x = b - a;
  oScale = x.Norm();
  // Rails that meet collapse the section onto their common point, whatever the directions.
  if (!(oScale > _resolution))
    return;
  const KORMathVector z = oAxis.GetThirdDirection();
  x.Normalize();
  KORMathVector y = z ^ x;
  if (!(y.Norm() > FrFBiRailParallelSine))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Sweep Section Evaluation");
  y.Normalize();
  KORMathVector zz = x ^ y;
  zz.Normalize();
  oAxis.SetDirections(x, y, zz);
}
