#include "KORFrFCircleProfileMk2.h"

#include "KORCircle.h"
#include "CurveConversion/KORConvCircleQuinticArc.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFRefElement.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORITOVContainer.h"
#include "KORLaw.h"
#include "KORMathCircleArc2D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathSetOfPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
constexpr long FrFCirclePoles = 6;

double FrFCircleLawValue(const KORLaw* iLaw, double iW)
{
  return iLaw ? iLaw->Eval(iW) : 0.0;
}

KORMathPoint2D FrFCircleInPlane(const KORMathPlane& iPlane, const KORMathPoint& iPoint)
{
  const KORMathVector offset = iPoint - iPlane.GetOrigin();
  return KORMathPoint2D(offset * iPlane.GetFirstDirection(), offset * iPlane.GetSecondDirection());
}

// Releases the converter however the conversion ends.
struct FrFCircleConverter
{
  explicit FrFCircleConverter(KORConvertCrvToNurbsCrv* iConverter) : converter(iConverter) {}
  ~FrFCircleConverter() { Remove(converter); }
  FrFCircleConverter(const FrFCircleConverter&) = delete;
  FrFCircleConverter& operator=(const FrFCircleConverter&) = delete;
  KORConvertCrvToNurbsCrv* converter;
};
} // namespace

KORFrFCircleProfileMk2::KORFrFCircleProfileMk2(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                               KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                               long iSolutionChoice, KORFrFShapeConstraint** iConstraints,
                                               long iNbConstraints)
  : KORFrFImplicitProfileMk2(iFactory, iGuides, iFrame, iCoupling, iConstraints, iNbConstraints),
    _SolutionChoice(iSolutionChoice), _QuinticArc(std::make_unique<KORConvCircleQuinticArc>())
{
  _WorkCircle = _Factory->CreateCircle(1.0);
  InitLaws();
  CalculateCaseNumber();
}

KORFrFCircleProfileMk2::KORFrFCircleProfileMk2(const KORFrFCircleProfileMk2* iSource)
  : KORFrFImplicitProfileMk2(iSource), _PhiLaw(iSource->_PhiLaw), _ThetaLaw(iSource->_ThetaLaw),
    _RadiusLaw(iSource->_RadiusLaw), _SolutionChoice(iSource->_SolutionChoice),
    _QuinticArc(std::make_unique<KORConvCircleQuinticArc>())
{
  _WorkCircle = _Factory->CreateCircle(1.0);
}

KORFrFCircleProfileMk2::~KORFrFCircleProfileMk2()
{
  if (_WorkCircle && _Factory)
    _Factory->Remove(_WorkCircle, KORITOVContainer::KORRemoveObjectOnly);
  _WorkCircle = nullptr;
}

void KORFrFCircleProfileMk2::InitLaws()
{
  _PhiLaw = FirstPhiLaw();
  _ThetaLaw = FirstThetaLaw();
  _RadiusLaw = FirstRadiusLaw();
  _ReferenceElement = FirstReferenceElement();
}

void KORFrFCircleProfileMk2::CalculateCaseNumber()
{
  const long limits = _SetOfGuides->GetNumberOfLimitGuides();
  const long middles = _SetOfGuides->GetNumberOfMiddleGuides();
  const bool geometry = FirstHasGeometry();
  if (_NbShapeConstraints == 0)
    _CaseNumber = limits == 3 ? 1 : 0;
  else if (limits == 2)
    _CaseNumber = _RadiusLaw ? 2 : (_PhiLaw && geometry ? 6 : 0);
  else if (limits == 1)
    _CaseNumber = _RadiusLaw && geometry ? 7 : 0;
  else if (middles == 1 && _RadiusLaw)
    _CaseNumber = _PhiLaw && _ThetaLaw && geometry ? 5 : 4;
  else if (middles == 2 && _PhiLaw && _ThetaLaw)
    _CaseNumber = 3;
  else
    _CaseNumber = 0;
}

unsigned char KORFrFCircleProfileMk2::Eval(double iW, KORMathTransformation*, long iType, void* oValues)
{
  if (iType < 1 || iType > 4 || _CaseNumber == 0 || !oValues || !_WorkCircle || !std::isfinite(iW))
    return 0;
  // The section plane on the stack: the frame's own plane would be allocated at every call.
  KORMathPoint origin;
  KORMathDirection first, second, normal;
  _MovingFrame->GetAxisSystem(iW, origin, first, second, normal);
  KORMathPlane plane(origin, first, second);
  if (!DefineCircle(iW, plane))
    return 0;
  return WriteSection(iType, oValues);
}

unsigned char KORFrFCircleProfileMk2::DefineCircle(double iW, KORMathPlane& ioPlane)
{
  const double radius = FrFCircleLawValue(_RadiusLaw, iW);
  const double phi = FrFCircleLawValue(_PhiLaw, iW);
  const double theta = FrFCircleLawValue(_ThetaLaw, iW);
  switch (_CaseNumber)
  {
  case 1:
    return EvalCoupledPoints(iW, 3) ? CircleThroughThreePoints(ioPlane) : 0;
  case 2:
    return EvalCoupledPoints(iW, 2) ? CircleThroughTwoPoints(radius, ioPlane) : 0;
  case 3:
    return EvalCoupledPoints(iW, 2) ? CircleAboutCentre(radius, phi, theta, ioPlane) : 0;
  case 4:
    return EvalCoupledPoints(iW, 1) ? FullCircle(radius, ioPlane) : 0;
  case 5:
    return EvalCoupledPoints(iW, 1) ? CircleFromReference(radius, phi, theta, ioPlane) : 0;
  default:
    return 0;
  }
}

// The work circle re-set, unless the arc would be refused: a radius or an arc length below the
// resolution, or values that are not numbers.
unsigned char KORFrFCircleProfileMk2::SetWorkCircle(double iRadius, const KORMathPlane& iPlane, double iStart,
                                                    double iEnd)
{
  if (!std::isfinite(iRadius) || !std::isfinite(iStart) || !std::isfinite(iEnd))
    return 0;
  const double resolution = _Factory->GetResolution();
  const double span = std::min(iEnd - iStart, KOR2PI);
  if (iRadius < resolution || span * iRadius < resolution)
    return 0;
  _WorkCircle->Set(iRadius, iPlane, iStart, iEnd);
  return 1;
}

unsigned char KORFrFCircleProfileMk2::CircleThroughThreePoints(KORMathPlane& ioPlane)
{
  const KORMathCircleArc2D arc(FrFCircleInPlane(ioPlane, CoupledPoint(0)), FrFCircleInPlane(ioPlane, CoupledPoint(1)),
                               FrFCircleInPlane(ioPlane, CoupledPoint(2)));
  if (!arc.IsValid())
    return 0;
  ioPlane.SetOrigin(ioPlane.EvalPoint(arc.GetCenter().GetX(), arc.GetCenter().GetY()));
  return SetWorkCircle(arc.GetRadius(), ioPlane, arc.GetStartAngle(), arc.GetEndAngle());
}

unsigned char KORFrFCircleProfileMk2::CircleThroughTwoPoints(double iRadius, KORMathPlane& ioPlane)
{
  if (!std::isfinite(iRadius))
    return 0;
  const KORMathPoint& p0 = CoupledPoint(0);
  const KORMathPoint& p1 = CoupledPoint(1);
  const KORMathVector normal = (_SolutionChoice > 2 ? -1.0 : 1.0) * KORMathVector(ioPlane.GetNormal());
  const KORMathVector chord = p1 - p0;
  const double halfChord2 = 0.25 * (chord * chord);
  const double radius2 = iRadius * iRadius;
  const KORMathPoint middle = 0.5 * (p0 + p1);
  // A radius a rounding away from half the chord is half the chord.
  const bool half = std::fabs(radius2 - halfChord2) <= 8.0 * std::numeric_limits<double>::epsilon() * halfChord2;
  if (radius2 < halfChord2 && !half)
    KORGeoOpInError("GeoOpInSweepInvalidRadius_ERR_3007", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  if (half)
  {
    // The limit of the arcs of larger radii: on the side of N' x chord, turning about the plane's normal.
    const KORMathVector first = _SolutionChoice > 2 ? -chord : chord;
    const KORMathVector second = KORMathVector(ioPlane.GetNormal()) ^ first;
    ioPlane.SetOrigin(middle);
    ioPlane.SetDirections(first, second);
    return SetWorkCircle(std::sqrt(halfChord2), ioPlane, 0.0, KORPI);
  }
  const long choice = _SolutionChoice > 2 ? _SolutionChoice - 2 : _SolutionChoice;
  const double offset = std::sqrt(radius2 - halfChord2);
  const double along = choice == 1 ? std::fabs(iRadius) + offset : std::fabs(iRadius) - offset;
  KORMathVector side = normal ^ chord;
  side.Normalize();
  const KORMathPoint through = middle + along * side;
  const KORMathCircleArc2D arc(FrFCircleInPlane(ioPlane, p0), FrFCircleInPlane(ioPlane, through),
                               FrFCircleInPlane(ioPlane, p1));
  if (!arc.IsValid() || !(std::fabs(iRadius - arc.GetRadius()) < _Factory->GetResolution()))
    return 0;
  ioPlane.SetOrigin(ioPlane.EvalPoint(arc.GetCenter().GetX(), arc.GetCenter().GetY()));
  return SetWorkCircle(iRadius, ioPlane, arc.GetStartAngle(), arc.GetEndAngle());
}

unsigned char KORFrFCircleProfileMk2::CircleAboutCentre(double iRadius, double iPhi, double iTheta,
                                                        KORMathPlane& ioPlane)
{
  const KORMathPoint& centre = CoupledPoint(0);
  const KORMathVector toPoint = CoupledPoint(1) - centre;
  if (toPoint.IsNull())
    return 0;
  const KORMathVector normal = (_SolutionChoice > 1 ? -1.0 : 1.0) * KORMathVector(ioPlane.GetNormal());
  ioPlane.SetOrigin(centre);
  ioPlane.SetDirections(toPoint, normal ^ toPoint);
  return SetWorkCircle(_RadiusLaw ? iRadius : toPoint.Norm(), ioPlane, iPhi, iTheta);
}

unsigned char KORFrFCircleProfileMk2::FullCircle(double iRadius, KORMathPlane& ioPlane)
{
  ioPlane.SetOrigin(CoupledPoint(0));
  return SetWorkCircle(iRadius, ioPlane, 0.0, KOR2PI);
}

unsigned char KORFrFCircleProfileMk2::CircleFromReference(double iRadius, double iPhi, double iTheta,
                                                          KORMathPlane& ioPlane)
{
  const KORMathPoint& centre = CoupledPoint(0);
  const KORMathVector normal = (_SolutionChoice > 2 ? -1.0 : 1.0) * KORMathVector(ioPlane.GetNormal());
  KORMathVector reference;
  if (_ReferenceElement)
    _ReferenceElement->EvalNormal(centre, reference);
  else if (!LastSupportNormal(reference))
    return 0;
  if (_SolutionChoice == 2 || _SolutionChoice == 4)
    reference = -reference;
  const KORMathVector second = normal ^ reference;
  // A reference along the normal leaves no direction in the section plane.
  if (!(second.Norm() > 1e-12 * reference.Norm()))
    return 0;
  ioPlane.SetOrigin(centre);
  ioPlane.SetDirections(reference, second);
  return SetWorkCircle(iRadius, ioPlane, iPhi, iTheta);
}

unsigned char KORFrFCircleProfileMk2::WriteSection(long iType, void* oValues)
{
  if (iType != 3)
    return WritePoles(iType, oValues);
  std::unique_ptr<KORFrFNurbsMultiForm> section;
  {
    const FrFCircleConverter conversion(CreateConvertCrvToNurbsCrv(_Factory, *_WorkCircle, ADVANCED));
    conversion.converter->SetOutputDimension(-3);
    conversion.converter->ImposeQuinticConversion();
    conversion.converter->RunWithSameParametrisation();
    section.reset(conversion.converter->GetNurbsMultiForm());
  }
  if (!section || section->GetNumberOfCPs() != FrFCirclePoles || !section->GetControlPoints())
    return 0;
  *static_cast<KORFrFNurbsMultiForm**>(oValues) = section.release();
  return 1;
}

// The poles (types 1 and 2) or the homogeneous poles (type 4) of the work circle's quintic, computed in place
// as the conversion computes them.
unsigned char KORFrFCircleProfileMk2::WritePoles(long iType, void* oValues) const
{
  KORMathPlane support;
  _WorkCircle->GetSupport(support);
  KORMathPoint centre;
  _WorkCircle->GetOrigin(centre);
  KORMathPoint poles[FrFCirclePoles];
  double weights[FrFCirclePoles];
  _QuinticArc->Place(_WorkCircle->GetRadius(), centre, support.GetFirstDirection(), support.GetSecondDirection(),
                     _WorkCircle->GetStartAngle(), _WorkCircle->GetEndAngle(), poles, weights);
  for (long i = 0; i < FrFCirclePoles; ++i)
  {
    if (!std::isfinite(poles[i].GetX()) || !std::isfinite(poles[i].GetY()) || !std::isfinite(poles[i].GetZ()))
      return 0;
  }
  switch (iType)
  {
  case 1:
    for (long i = 0; i < FrFCirclePoles; ++i)
      poles[i].GetCoord(static_cast<double*>(oValues) + 3 * i);
    return 1;
  case 2:
  {
    auto* points = static_cast<KORMathSetOfPoints*>(oValues);
    if (points->GetNumberOfPoints() < FrFCirclePoles)
      return 0;
    for (long i = 0; i < FrFCirclePoles; ++i)
      points->SetPoint(poles[i], i);
    return 1;
  }
  default:
    break;
  }
  auto* values = static_cast<double*>(oValues);
  for (long i = 0; i < FrFCirclePoles; ++i)
  {
    values[4 * i] = poles[i].GetX() * weights[i];
    values[4 * i + 1] = poles[i].GetY() * weights[i];
    values[4 * i + 2] = poles[i].GetZ() * weights[i];
    values[4 * i + 3] = weights[i];
  }
  return 1;
}
