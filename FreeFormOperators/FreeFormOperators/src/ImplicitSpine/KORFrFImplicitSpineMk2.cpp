#include "KORFrFImplicitSpine.h"

#include "KORCircle.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCreateCurveConstruction.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFImplicitSpineTools.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORQuinticInterpolation.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Passes of point insertion on circles, and restarts after facing planes, before giving up: a
// pathological layout never loops forever.
constexpr int kImplSpineMaxCirclePasses = 16;

double ImplSpineAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  return std::atan2((iA ^ iB).Norm(), iA * iB);
}

KORMathVector ImplSpineUnit(KORMathVector iV)
{
  iV.Normalize();
  return iV;
}

// Foot of iPoint on the line.
KORMathPoint ImplSpineFoot(const KORMathLine& iLine, const KORMathPoint& iPoint)
{
  const KORMathVector w = iLine.GetDirection();
  return iLine.GetOrigin() + ((iPoint - iLine.GetOrigin()) * w) * w;
}

// iPoint moved along the unit iDirection onto the plane through iOn normal to it.
KORMathPoint ImplSpineAlongOnto(const KORMathPoint& iPoint, const KORMathVector& iDirection, const KORMathPoint& iOn)
{
  return iPoint + ((iOn - iPoint) * iDirection) * iDirection;
}

// Beyond 60 degrees from the guides a profile normal turns towards them, reaching them at 90 degrees.
constexpr double kImplSpineBlendStart = 0.866;
constexpr double kImplSpineBlendSlope = 7.462686567164178;

class KORFrFImplicitSpineMk2 final : public KORFrFImplicitSpine
{
public:
  KORFrFImplicitSpineMk2(KORGeoFactory* iFactory, long iNbProfiles, KORFrFCompositeCurve** iProfiles)
    : _factory(iFactory), _profiles(iProfiles, iProfiles + iNbProfiles)
  {
    KORFrFSetOfBaseCurves::ComputeFixedPoints(iNbProfiles, iProfiles, nullptr, _fixedStart, _fixedEnd);
    _nFixed = (_fixedStart ? 1 : 0) + (_fixedEnd ? 1 : 0);
  }
  ~KORFrFImplicitSpineMk2() override
  {
    delete _fixedStart;
    delete _fixedEnd;
  }
  KORFrFImplicitSpineMk2(const KORFrFImplicitSpineMk2&) = delete;
  KORFrFImplicitSpineMk2& operator=(const KORFrFImplicitSpineMk2&) = delete;

  void AddReferenceCurves(KORFrFCompositeCurve** iCurves, long iCount) override
  {
    for (long i = 0; iCurves && i < iCount; ++i)
      if (iCurves[i])
        _references.push_back(iCurves[i]);
  }
  void UseReferenceCurvesForSpineShape() override { _useReferences = 1; }
  void SetTangency(long iEnd, const KORMathPlane* iPlane) override;
  void Run() override;
  KORCurve* GetImplicitSpine() override { return _spine; }

private:
  void ComputeInertiaData(long iIndex);
  bool OrientDirection(long iIndex, const KORMathVector& iTangent, double iTolerance, bool iNormaliseLine);
  void SolveTwoBasesCase();
  long ClosestIndexOnReference(long iProfile, KORMathPoint& oProfilePoint, KORMathVector& oTangent);
  void ComputeReferenceData(long iIndex, long& ioKind, const KORMathAxis& iAxis);
  void BlendWithGuides(long iIndex, const std::vector<KORMathPoint>& iRefs, const std::vector<KORMathVector>& iGuides,
                       long iDimension, const KORMathVector& iLine);
  double ClosestOnReference(long iProfile, long iReference, KORMathPoint& oProfilePoint, KORMathVector& oTangent);
  void ComputeTrivialSpine();
  bool ComputeTangentDirections();
  bool ComputeCanonicSpine();
  bool MakeArc(const KORMathPoint& iCentre, double iRadius, const KORMathVector& iU, const KORMathVector& iTangent,
               const KORMathVector& iV);
  bool ArcStaysBetweenGuides(const KORMathPoint& iCentre, const KORMathVector& iD0, const KORMathVector& iD1);
  void AddPointsOnCircle();
  void StabilizePoints();
  KORMathPoint ComputeNextPoint(const KORMathPoint& iPoint, long iPlane, long iStep) const;
  void ImplSpineInterpolation(long iFlag);
  void InterpolateSpine();
  void ResetPoints();
  bool IsUnstable() const;
  KORMathVector SupportTangent(long iIndex, const KORMathVector& iLine) const;
  static long MergeEnds(long iCurrent, long iEnd)
  {
    if (iCurrent == -1)
      return iEnd;
    if (iEnd == 0 || iCurrent == 0 || iCurrent != iEnd)
      return 0;
    return iCurrent;
  }

  KORGeoFactory* _factory = nullptr;
  std::vector<KORFrFCompositeCurve*> _profiles;
  std::vector<KORFrFCompositeCurve*> _references;
  long _reversed[2] = {0, 0};
  long _lastReferenceIndex = 0;
  long _nFixed = 0;
  std::vector<KORMathPoint> _points;
  std::vector<KORMathVector> _directions;
  std::vector<long> _kinds;
  KORMathPoint* _fixedStart = nullptr;
  KORMathPoint* _fixedEnd = nullptr;
  long _useReferences = 0;
  long _tangencySet = 0;
  long _tangencyEnds = -1;
  long _supportTangencyEnds = -1;
  KORMathVector _startTangent;
  KORMathVector _endTangent;
  KORCurve* _spine = nullptr;
};

void KORFrFImplicitSpineMk2::SetTangency(long iEnd, const KORMathPlane* iPlane)
{
  if (iEnd < 0 || iEnd > 2)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "SetTangency", "long");
  _tangencySet = 1;
  _tangencyEnds = MergeEnds(_tangencyEnds, iEnd);
  if (!iPlane)
  {
    _supportTangencyEnds = MergeEnds(_supportTangencyEnds, iEnd);
    return;
  }
  if (iEnd != 2)
    _startTangent = iPlane->GetNormal();
  if (iEnd != 1)
    _endTangent = iPlane->GetNormal();
}

void KORFrFImplicitSpineMk2::ComputeInertiaData(long iIndex)
{
  KORFrFProfile* profile = CreateProfile(_factory, _profiles[iIndex]);
  KORMathAxis axis;
  long kind = profile->GetInertiaAxis(axis);
  std::vector<KORMathPoint> poles(static_cast<size_t>(profile->GetNumberOfPoints()));
  profile->GetPoints(poles.data());
  Remove(profile);
  _points[iIndex] = axis.GetOrigin();
  // A plane that some control point leaves by more than the resolution is no plane for the spine.
  if (kind == 2)
  {
    const KORMathPlane plane(_points[iIndex], ImplSpineUnit(axis.GetThirdDirection()));
    for (const KORMathPoint& pole : poles)
      if (Distance(pole, plane) > _factory->GetResolution())
      {
        kind = 0;
        break;
      }
  }
  const bool last = iIndex + 1 == static_cast<long>(_profiles.size());
  const bool startTangent = iIndex == 0 && _tangencySet && (_tangencyEnds == 1 || _tangencyEnds == 0);
  const bool endTangent = last && _tangencySet && (_tangencyEnds == 2 || _tangencyEnds == 0);
  const bool onSupport = (startTangent && (_supportTangencyEnds == 1 || _supportTangencyEnds == 0)) ||
                         (endTangent && (_supportTangencyEnds == 2 || _supportTangencyEnds == 0));
  if (kind == 1 && (startTangent || endTangent))
  {
    _directions[iIndex] = onSupport ? SupportTangent(iIndex, axis.GetFirstDirection())
                                    : (startTangent ? _startTangent : _endTangent);
    kind = 2;
  }
  else if (kind == 1)
    _directions[iIndex] = axis.GetFirstDirection();
  else if (kind == 2)
    _directions[iIndex] = axis.GetThirdDirection();
  ComputeReferenceData(iIndex, kind, axis);
  _kinds[iIndex] = kind;
}

// Across a straight profile lying on a support: the support normal at the profile's middle crossed with
// the line.
KORMathVector KORFrFImplicitSpineMk2::SupportTangent(long iIndex, const KORMathVector& iLine) const
{
  KORFrFCompositeCurve* profile = _profiles[static_cast<size_t>(iIndex)];
  KORFrFCCvParam first, last;
  profile->GetExtremities(first, last);
  KORMathPoint start, end;
  profile->EvalPoint(first, &start);
  profile->EvalPoint(last, &end);
  KORFrFDistanceMinPtCcv nearest(_factory, profile, start + 0.5 * (end - start));
  nearest.Run();
  KORMathDirection normal;
  profile->EvalNormalOnSupport(nearest.GetCCvParam(), normal);
  return normal ^ iLine;
}

// The closest pair between profile iProfile and reference curve iReference: the profile's point, the unit
// tangent of the reference there; answers the reference's parameter.
double KORFrFImplicitSpineMk2::ClosestOnReference(long iProfile, long iReference, KORMathPoint& oProfilePoint,
                                                  KORMathVector& oTangent)
{
  KORFrFCompositeCurve* reference = _references[static_cast<size_t>(iReference)];
  KORFrFDistanceMinCcvCcv distance(_factory, _profiles[static_cast<size_t>(iProfile)], reference);
  distance.Run();
  _profiles[static_cast<size_t>(iProfile)]->EvalPoint(*distance.GetResultingCCVParam(1), &oProfilePoint);
  const KORFrFCCvParam& onReference = *distance.GetResultingCCVParam(2);
  reference->EvalFirstDeriv(onReference, &oTangent);
  oTangent = ImplSpineUnit(oTangent);
  _lastReferenceIndex = onReference.GetCrvIndex();
  return onReference.GetParameter();
}

long KORFrFImplicitSpineMk2::ClosestIndexOnReference(long iProfile, KORMathPoint& oProfilePoint,
                                                     KORMathVector& oTangent)
{
  ClosestOnReference(iProfile, 0, oProfilePoint, oTangent);
  return _lastReferenceIndex;
}

void KORFrFImplicitSpineMk2::ComputeReferenceData(long iIndex, long& ioKind, const KORMathAxis& iAxis)
{
  const long nRef = static_cast<long>(_references.size());
  if (nRef + _nFixed == 0 || (iIndex != 0 && ioKind == 1))
    return;
  const bool guided = nRef + _nFixed <= 2;
  std::vector<KORMathPoint> refs;
  std::vector<KORMathVector> guides;
  for (long j = 0; j < nRef; ++j)
  {
    KORMathPoint onProfile;
    KORMathVector tangent;
    const double here = ClosestOnReference(iIndex, j, onProfile, tangent);
    if (ioKind != 1)
      refs.push_back(onProfile);
    if (!guided)
      continue;
    if (iIndex == 0 && _profiles.size() >= 2 && j < 2)
    {
      KORMathPoint onNext;
      KORMathVector unused;
      _reversed[j] = here > ClosestOnReference(1, j, onNext, unused) ? 1 : 0;
    }
    guides.push_back(j < 2 && _reversed[j] ? -1. * tangent : tangent);
  }
  if (ioKind != 1)
  {
    if (_fixedStart)
      refs.push_back(*_fixedStart);
    if (_fixedEnd)
      refs.push_back(*_fixedEnd);
  }
  long dimension = 0;
  KORMathVector line;
  if (!refs.empty() && ioKind != 1)
  {
    const KORMathSetOfPoints set(static_cast<long>(refs.size()), refs.data());
    KORMathPoint origin;
    KORMathVector first, second, third;
    dimension = set.GetAffineSpace(origin, first, second, third);
    line = first;
    KORMathPoint& point = _points[iIndex];
    KORMathVector& direction = _directions[iIndex];
    if (ioKind == 0 && dimension == 1)
    {
      const KORMathVector a1 = iAxis.GetFirstDirection();
      const KORMathVector a2 = iAxis.GetSecondDirection();
      direction = std::fabs(first * a1) > std::fabs(first * a2) ? ImplSpineUnit(first ^ a2) : ImplSpineUnit(a1 ^ first);
      point = ImplSpineAlongOnto(point, direction, refs[0]);
    }
    else if (ioKind == 0 && dimension >= 2)
    {
      const KORMathPlane plane(origin, third);
      for (const KORMathPoint& r : refs)
        if (Distance(r, plane) > _factory->GetResolution())
          KORGeoOpInError("GeoOpInLoftNoCoplanarIntersect_ERR_3011", "KORGeometricOperators").Throw(__FILE__, __LINE__);
      point = origin;
      direction = ImplSpineUnit(third);
    }
    else if (ioKind == 0)
    {
      direction = iAxis.GetThirdDirection();
      point = ImplSpineAlongOnto(point, ImplSpineUnit(direction), refs[0]);
    }
    ioKind = 2;
  }
  if (nRef > 0 && guided && !refs.empty())
    BlendWithGuides(iIndex, refs, guides, dimension, line);
}

void KORFrFImplicitSpineMk2::BlendWithGuides(long iIndex, const std::vector<KORMathPoint>& iRefs,
                                             const std::vector<KORMathVector>& iGuides, long iDimension,
                                             const KORMathVector& iLine)
{
  KORMathVector mean;
  for (const KORMathVector& g : iGuides)
    mean += g;
  KORMathVector s = ImplSpineUnit(_directions[iIndex]);
  if (mean.Norm() <= KOREpsg)
    return;
  const KORMathVector g = ImplSpineUnit(mean);
  const double sine = (s ^ g).Norm();
  if (s * g <= 0)
    s = -1. * s;
  const double y = std::max(0., (sine - kImplSpineBlendStart) * kImplSpineBlendSlope);
  s = ImplSpineUnit(y * g + (1. - y) * s);
  if (iDimension == 1)
  {
    const KORMathVector w = ImplSpineUnit(iLine);
    s = ImplSpineUnit(s - (s * w) * w);
  }
  _points[iIndex] = ImplSpineAlongOnto(_points[iIndex], s, iRefs[0]);
  _directions[iIndex] = s;
}

void KORFrFImplicitSpineMk2::ComputeTrivialSpine()
{
  if (_kinds[0] != 2)
    KORGeoOpInError("GeoOpInLoftLinearProfile_ERR_3005", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  _spine = _factory->CreateLine(_points[0], KORMathDirection(_directions[0]));
}

// Tangents of the spline through the points at their chord parameters; each profile's direction is
// oriented along them.
bool KORFrFImplicitSpineMk2::ComputeTangentDirections()
{
  const std::vector<KORMathVector> tangents = KORFrFImplicitSpineTangents(_points);
  for (size_t i = 0; i < _points.size(); ++i)
    if (!OrientDirection(static_cast<long>(i), tangents[i], KORSqrtEpsg, true))
      return false;
  return true;
}

// Kind 1: the tangent without its component along the line; kind 2: the plane normal turned along the
// tangent, refused when the tangent lies within the tolerance of the plane; kind 0: the tangent.
bool KORFrFImplicitSpineMk2::OrientDirection(long iIndex, const KORMathVector& iTangent, double iTolerance,
                                             bool iNormaliseLine)
{
  const KORMathVector tau = ImplSpineUnit(iTangent);
  KORMathVector& d = _directions[static_cast<size_t>(iIndex)];
  long& kind = _kinds[static_cast<size_t>(iIndex)];
  if (kind == 1)
  {
    const KORMathVector across = tau - (tau * d) * d;
    d = iNormaliseLine ? ImplSpineUnit(across) : across;
  }
  else if (kind == 2)
  {
    const double dot = tau * ImplSpineUnit(d);
    if (std::fabs(dot) <= iTolerance)
      return false;
    d = ImplSpineUnit(dot < 0 ? -1. * d : d);
  }
  else
    d = tau;
  kind = 2;
  return true;
}

// Two profiles whose chord runs in a profile plane: the first reference curve's middle point bends
// the tangents out of the planes.
void KORFrFImplicitSpineMk2::SolveTwoBasesCase()
{
  KORMathPoint unusedPoint;
  KORMathVector unusedTangent;
  KORFrFCompositeCurve* reference = _references[0];
  const long a = ClosestIndexOnReference(0, unusedPoint, unusedTangent);
  const long b = ClosestIndexOnReference(1, unusedPoint, unusedTangent);
  const long index = (a + b) / 2;
  const KORCurve* curve = reference->GetOneCurve(index);
  const KORCrvLimits limits = reference->GetOneCrvLimits(index);
  double low = 0., high = 0.;
  limits.GetExtremities(low, high);
  KORCrvParam param;
  curve->CreateParam(0.5 * (low + high), param);
  KORMathPoint middle;
  curve->Eval(param, KORCrvEvalCommand::EvalPoint, &middle, nullptr, nullptr, nullptr);
  const std::vector<KORMathVector> tangents = KORFrFImplicitSpineTangents({_points[0], middle, _points[1]});
  if (!OrientDirection(0, tangents[0], KOREpsg, false) || !OrientDirection(1, tangents[2], KOREpsg, false))
    KORGeoOpIntError("GeoOpIntLoftInvalidError_ERR_3501", "KORGeometricOperators").Throw(__FILE__, __LINE__);
}

bool KORFrFImplicitSpineMk2::ComputeCanonicSpine()
{
  const KORMathVector d0 = ImplSpineUnit(_directions[0]);
  const KORMathVector d1 = ImplSpineUnit(_directions[1]);
  const KORMathPoint& p0 = _points[0];
  const KORMathPoint& p1 = _points[1];
  KORMathLine line;
  const int cut = Intersect(KORMathPlane(p0, d0), KORMathPlane(p1, d1), line);
  const double tolerance = 0.1 * _factory->GetResolution();
  const KORMathVector chord = p1 - p0;
  if (cut == 1 && (chord * d0 >= tolerance || chord * d1 >= tolerance))
  {
    const KORMathPoint a0 = ImplSpineFoot(line, p0);
    const KORMathPoint a1 = ImplSpineFoot(line, p1);
    const KORMathPoint c = a0 + 0.5 * (a1 - a0);
    const double r = 0.5 * ((p0 - a0).Norm() + (p1 - a1).Norm());
    const long nRef = static_cast<long>(_references.size());
    if (nRef >= 1 && nRef <= 2 && _nFixed == 0 && !ArcStaysBetweenGuides(c, d0, d1))
      return false;
    return MakeArc(c, r, p0 - a0, d0, p1 - a1);
  }
  if (cut == 1)
  {
    // Planes facing each other.
    if (_fixedStart && _fixedEnd)
    {
      const KORMathPoint c = *_fixedStart + 0.5 * (*_fixedEnd - *_fixedStart);
      const KORMathVector axis = ImplSpineUnit(*_fixedEnd - *_fixedStart);
      const double r = 0.5 * (std::fabs((p0 - c) * axis) + std::fabs((p1 - c) * axis));
      // From the first point about the hinge's middle, leaving along the first normal.
      const KORMathVector u = p0 - c;
      const KORMathVector along = u.Norm() > KOREpsg ? ImplSpineUnit(u) : axis;
      return MakeArc(c, r, u, ImplSpineUnit(d0 - (d0 * along) * along), p1 - c);
    }
    KORMathPoint c = p0 + 0.5 * chord;
    KORMathPoint* fixed = _fixedStart ? _fixedStart : _fixedEnd;
    if (fixed)
    {
      const KORMathVector w = ImplSpineUnit(chord);
      c = p0 + ((*fixed - p0) * w) * w;
    }
    return MakeArc(c, (c - p0).Norm(), p0 - c, d0, p1 - c);
  }
  if (cut == 0 && d0 * d1 > 0)
  {
    StabilizePoints();
    const double length = _points[0].DistanceTo(_points[1]);
    if (!(length > _factory->GetResolution()))
      return false;
    const double knots[2] = {0., length};
    const long multiplicities[2] = {2, 2};
    const KORKnotVector vector(1, 0, 2, knots, multiplicities);
    KORMathSetOfPoints poles(2);
    poles.SetPoint(_points[0], 0);
    poles.SetPoint(_points[1], 1);
    _spine = _factory->CreateNurbsCurve(vector, 0, poles, nullptr, KORParameterizationAsGiven);
    return true;
  }
  return false;
}

// From iPoint on the plane of point iPlane to the plane of the next planar point in the direction iStep;
// iPoint itself when there is none.
KORMathPoint KORFrFImplicitSpineMk2::ComputeNextPoint(const KORMathPoint& iPoint, long iPlane, long iStep) const
{
  const long n = static_cast<long>(_points.size());
  long c = iPlane + iStep;
  while (c >= 0 && c < n && _kinds[static_cast<size_t>(c)] != 2)
    c += iStep;
  if (c < 0 || c >= n)
    return iPoint;
  return KORFrFImplicitSpineNextPoint(iPoint, _points[static_cast<size_t>(iPlane)], _directions[static_cast<size_t>(iPlane)],
                                      _points[static_cast<size_t>(c)], _directions[static_cast<size_t>(c)]);
}

// Every planar point becomes the mean of the positions of all planar points carried to its plane, from
// plane to plane. Non-planar points are left: every point is planar once the directions are final.
void KORFrFImplicitSpineMk2::StabilizePoints()
{
  std::vector<long> planar;
  for (size_t i = 0; i < _points.size(); ++i)
    if (_kinds[i] == 2)
      planar.push_back(static_cast<long>(i));
  const size_t k = planar.size();
  if (k < 2)
    return;
  std::vector<KORMathVector> sums(k);
  for (size_t l = 0; l < k; ++l)
  {
    const KORMathPoint own = _points[static_cast<size_t>(planar[l])];
    sums[l] += own - KORMathPoint();
    KORMathPoint carried = own;
    for (size_t q = l + 1; q < k; ++q)
    {
      carried = ComputeNextPoint(carried, planar[q - 1], 1);
      sums[q] += carried - KORMathPoint();
    }
    carried = own;
    for (size_t q = l; q-- > 0;)
    {
      carried = ComputeNextPoint(carried, planar[q + 1], -1);
      sums[q] += carried - KORMathPoint();
    }
  }
  for (size_t l = 0; l < k; ++l)
    _points[static_cast<size_t>(planar[l])] = KORMathPoint() + (1. / static_cast<double>(k)) * sums[l];
}

// The arc about iCentre from radial iU, leaving along iTangent, to radial iV.
bool KORFrFImplicitSpineMk2::MakeArc(const KORMathPoint& iCentre, double iRadius, const KORMathVector& iU,
                                     const KORMathVector& iTangent, const KORMathVector& iV)
{
  if (!(iRadius > _factory->GetResolution()) || iU.Norm() <= KOREpsg || iTangent.Norm() <= KOREpsg)
    return false;
  double alpha = ImplSpineAngle(iU, iV);
  if (iV * iTangent < 0)
    alpha = 2. * std::numbers::pi - alpha;
  if (!(alpha > KORSqrtEpsg))
    return false;
  _spine = _factory->CreateCircle(iRadius, KORMathPlane(iCentre, ImplSpineUnit(iU), ImplSpineUnit(iTangent)), 0., alpha);
  return true;
}

// An arc refused when a guide meets the first profile beyond the plane of the second through the
// centre, or the second before the plane of the first.
bool KORFrFImplicitSpineMk2::ArcStaysBetweenGuides(const KORMathPoint& iCentre, const KORMathVector& iD0,
                                                   const KORMathVector& iD1)
{
  for (long j = 0; j < static_cast<long>(_references.size()); ++j)
  {
    KORMathPoint a, b;
    KORMathVector unused;
    ClosestOnReference(0, j, a, unused);
    ClosestOnReference(1, j, b, unused);
    if ((a - iCentre) * iD1 > KORSqrtEpsg || (b - iCentre) * iD0 < -KORSqrtEpsg)
      return false;
  }
  return true;
}

void KORFrFImplicitSpineMk2::AddPointsOnCircle()
{
  const double step = std::numbers::pi / 9.;
  int circlePasses = 0;
  int restarts = 0;
  while (circlePasses < kImplSpineMaxCirclePasses && restarts < kImplSpineMaxCirclePasses)
  {
    bool inserted = false;
    bool restarted = false;
    for (size_t i = 0; i + 1 < _points.size(); ++i)
    {
      const KORMathVector t = ImplSpineUnit(_directions[i]);
      double alpha = ImplSpineAngle(t, _directions[i + 1]);
      const KORMathVector chord = _points[i + 1] - _points[i];
      if (chord * t < 0)
      {
        const double chordAngle = ImplSpineAngle(t, chord);
        if (alpha < KORSqrtEpsg || chordAngle < KORSqrtEpsg || chordAngle > std::numbers::pi - KORSqrtEpsg)
          KORGeoOpIntError("GeoOpIntLoftInvalidError_ERR_3502", "KORGeometricOperators").Throw(__FILE__, __LINE__);
        alpha = 2. * std::numbers::pi - alpha;
      }
      const long k = alpha > step ? static_cast<long>(std::floor(alpha / step)) : 0;
      if (k == 0)
        continue;
      KORMathLine line;
      const KORMathPlane plane(_points[i], t);
      const int cut = Intersect(plane, KORMathPlane(_points[i + 1], _directions[i + 1]), line);
      if (cut == 0)
      {
        // Planes facing away from each other: one point half way round, then everything again.
        _points.insert(_points.begin() + static_cast<long>(i) + 1, Projection(_points[i + 1], plane));
        _directions.insert(_directions.begin() + static_cast<long>(i) + 1, -1. * _directions[i + 1]);
        _kinds.insert(_kinds.begin() + static_cast<long>(i) + 1, 2);
        restarted = true;
        break;
      }
      KORMathPoint c = _points[i] + 0.5 * chord;
      double r = 0.5 * chord.Norm();
      KORMathVector u = ImplSpineUnit(_points[i] - c);
      if (cut == 1)
      {
        const KORMathPoint a0 = ImplSpineFoot(line, _points[i]);
        const KORMathPoint a1 = ImplSpineFoot(line, _points[i + 1]);
        c = a0 + 0.5 * (a1 - a0);
        r = 0.5 * ((_points[i] - a0).Norm() + (_points[i + 1] - a1).Norm());
        u = ImplSpineUnit(_points[i] - a0);
      }
      for (long m = k; m >= 1; --m)
      {
        const double a = alpha * static_cast<double>(m) / static_cast<double>(k + 1);
        _points.insert(_points.begin() + static_cast<long>(i) + 1, c + r * (std::cos(a) * u + std::sin(a) * t));
        _directions.insert(_directions.begin() + static_cast<long>(i) + 1, std::cos(a) * t - std::sin(a) * u);
        _kinds.insert(_kinds.begin() + static_cast<long>(i) + 1, 2);
      }
      i += static_cast<size_t>(k);
      inserted = true;
    }
    if (restarted)
      ++restarts;
    else if (inserted)
      ++circlePasses;
    else
      return;
  }
}

void KORFrFImplicitSpineMk2::ImplSpineInterpolation(long iFlag)
{
  if (!ComputeTangentDirections())
  {
    if (_profiles.size() != 2 || _references.empty())
      KORGeoOpIntError("GeoOpIntLoftInvalidError_ERR_3501", "KORGeometricOperators").Throw(__FILE__, __LINE__);
    SolveTwoBasesCase();
  }
  if (iFlag == 1)
    StabilizePoints();
  // Profiles crossed at one point leave no spine between them: refused rather than a curve of no length.
  for (size_t i = 0; i + 1 < _points.size(); ++i)
    if (!(_points[i].DistanceTo(_points[i + 1]) > _factory->GetResolution()))
      KORGeoOpIntError("GeoOpIntLoftInvalidError_ERR_3501", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  if (!_useReferences)
    AddPointsOnCircle();
  StabilizePoints();
  try
  {
    InterpolateSpine();
  }
  catch (const KORError&)
  {
    // The quintic through the points failed: the Hermite quintic of their chord tangents instead.
    _spine = KORFrFImplicitSpineHermite(_factory, _points, _directions, _kinds);
  }
}

void KORFrFImplicitSpineMk2::InterpolateSpine()
{
  const long n = static_cast<long>(_points.size());
  KORMathSetOfPointsND points(3, n), firsts(3, n), seconds(3, n);
  std::vector<long> constraints(static_cast<size_t>(n), 1);
  const double zero[3] = {0., 0., 0.};
  for (long i = 0; i < n; ++i)
  {
    const KORMathPoint& p = _points[i];
    const KORMathVector d = ImplSpineUnit(_directions[i]);
    const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
    const double dxyz[3] = {d.GetX(), d.GetY(), d.GetZ()};
    points.AddPoint(xyz);
    firsts.AddPoint(dxyz);
    seconds.AddPoint(zero);
    const bool alignedBefore = i > 0 && ImplSpineAngle(d, _directions[i - 1]) <= KORSqrtEpsg;
    const bool alignedAfter = i + 1 < n && ImplSpineAngle(d, _directions[i + 1]) <= KORSqrtEpsg;
    if (alignedBefore || alignedAfter)
      constraints[static_cast<size_t>(i)] = 3;
  }
  KORQuinticInterpolation* interpolation =
    CreateCrvQuinticInterpolation(&points, nullptr, &firsts, &seconds, constraints.data(), BASIC);
  try
  {
    _spine = interpolation->GetNurbsCurve(_factory);
  }
  catch (...)
  {
    Remove(interpolation);
    throw;
  }
  Remove(interpolation);
}

void KORFrFImplicitSpineMk2::ResetPoints()
{
  const size_t n = _profiles.size();
  _points.assign(n, KORMathPoint());
  _directions.assign(n, KORMathVector());
  _kinds.assign(n, 0);
  for (size_t i = 0; i < n; ++i)
    ComputeInertiaData(static_cast<long>(i));
}

// A spine whose control polygon is more than twice pi times the polyline through its points wanders.
bool KORFrFImplicitSpineMk2::IsUnstable() const
{
  double polyline = 0.;
  for (size_t i = 0; i + 1 < _points.size(); ++i)
    polyline += _points[i].DistanceTo(_points[i + 1]);
  KORConvertCrvToNurbsCrv* conversion = nullptr;
  KORFrFNurbsMultiForm* form = nullptr;
  double polygon = 0.;
  try
  {
    conversion = CreateConvertCrvToNurbsCrv(_factory, *_spine, ADVANCED);
    conversion->SetOutputDimension(-3);
    conversion->Run();
    form = conversion->GetNurbsMultiForm();
    polygon = form ? form->GetPolygonLength() : 0.;
  }
  catch (const KORError&)
  {
    polygon = 0.;
  }
  delete form;
  Remove(conversion);
  return polygon > 2. * std::numbers::pi * polyline;
}

void KORFrFImplicitSpineMk2::Run()
{
  if (_points.empty())
    ResetPoints();
  if (_profiles.size() == 1)
  {
    ComputeTrivialSpine();
    return;
  }
  if (_profiles.size() == 2)
  {
    for (int pass = 0; pass < 2; ++pass)
    {
      if (pass == 1)
      {
        _tangencySet = 0;
        ResetPoints();
      }
      if (!ComputeTangentDirections())
      {
        if (_references.empty())
          KORGeoOpInError("GeoOpInLoftCoplanarSection_ERR_3004", "KORGeometricOperators").Throw(__FILE__, __LINE__);
        SolveTwoBasesCase();
      }
      if (ComputeCanonicSpine())
        return;
    }
  }
  ImplSpineInterpolation(0);
  if (_profiles.size() > 2 && _spine && IsUnstable())
  {
    _factory->Remove(_spine, KORITOVContainer::KORRemoveObjectOnly);
    _spine = nullptr;
    ResetPoints();
    ImplSpineInterpolation(1);
  }
}
} // namespace

KORFrFImplicitSpine* CreateImplicitSpine(KORGeoFactory* iFactory, long iNbProfiles, KORFrFCompositeCurve** iProfiles,
                                         KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateImplicitSpine", "KORGeoFactory");
  if (!iProfiles || iNbProfiles < 1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateImplicitSpine", "KORFrFCompositeCurve");
  for (long i = 0; i < iNbProfiles; ++i)
    if (!iProfiles[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateImplicitSpine", "KORFrFCompositeCurve");
  auto* spine = new KORFrFImplicitSpineMk2(iFactory, iNbProfiles, iProfiles);
  if (iSkill != BASIC)
    return spine;
  try
  {
    spine->Run();
  }
  catch (...)
  {
    delete spine;
    throw;
  }
  return spine;
}

void Remove(KORFrFImplicitSpine*& ioSpine)
{
  delete ioSpine;
  ioSpine = nullptr;
}
