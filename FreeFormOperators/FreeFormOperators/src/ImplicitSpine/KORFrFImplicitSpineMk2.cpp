#include "KORFrFImplicitSpine.h"

#include "KORCircle.h"
#include "KORCreateCurveConstruction.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORQuinticInterpolation.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// Passes of point insertion on circles before giving up: a pathological layout never loops forever.
constexpr int kSpineMaxCirclePasses = 16;

double SpineAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  return std::atan2((iA ^ iB).Norm(), iA * iB);
}

KORMathVector SpineUnit(KORMathVector iV)
{
  iV.Normalize();
  return iV;
}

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
  void ComputeTrivialSpine();
  bool ComputeTangentDirections();
  bool ComputeCanonicSpine();
  void AddPointsOnCircle();
  void SpineInterpolation();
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
  Remove(profile);
  _points[iIndex] = axis.GetOrigin();
  const bool last = iIndex + 1 == static_cast<long>(_profiles.size());
  const bool startTangent = iIndex == 0 && _tangencySet && (_tangencyEnds == 1 || _tangencyEnds == 0);
  const bool endTangent = last && _tangencySet && (_tangencyEnds == 2 || _tangencyEnds == 0);
  if (kind == 1 && (startTangent || endTangent))
  {
    _directions[iIndex] = startTangent ? _startTangent : _endTangent;
    kind = 2;
  }
  else if (kind == 1)
    _directions[iIndex] = axis.GetFirstDirection();
  else if (kind == 2)
    _directions[iIndex] = axis.GetThirdDirection();
  _kinds[iIndex] = kind;
}

void KORFrFImplicitSpineMk2::ComputeTrivialSpine()
{
  if (_kinds[0] != 2)
    KORGeoOpInError("GeoOpInLoftLinearProfile_ERR_3005", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  _spine = _factory->CreateLine(_points[0], KORMathDirection(_directions[0]));
}

// Chord tangents of the points (central differences weighted by the chords), then each profile's
// direction oriented along them.
bool KORFrFImplicitSpineMk2::ComputeTangentDirections()
{
  const size_t n = _points.size();
  for (size_t i = 0; i < n; ++i)
  {
    const size_t a = i == 0 ? 0 : i - 1;
    const size_t b = i + 1 == n ? n - 1 : i + 1;
    const KORMathVector tau = SpineUnit(_points[b] - _points[a]);
    KORMathVector& d = _directions[i];
    if (_kinds[i] == 1)
      d = SpineUnit(tau - (tau * d) * d);
    else if (_kinds[i] == 2)
    {
      const double dot = tau * SpineUnit(d);
      if (std::fabs(dot) <= KORSqrtEpsg)
        return false;
      d = SpineUnit(dot < 0 ? -1. * d : d);
    }
    else
      d = tau;
    _kinds[i] = 2;
  }
  return true;
}

bool KORFrFImplicitSpineMk2::ComputeCanonicSpine()
{
  const KORMathVector d0 = SpineUnit(_directions[0]);
  const KORMathVector d1 = SpineUnit(_directions[1]);
  const KORMathPoint& p0 = _points[0];
  const KORMathPoint& p1 = _points[1];
  KORMathLine line;
  const int cut = Intersect(KORMathPlane(p0, d0), KORMathPlane(p1, d1), line);
  const double tolerance = 0.1 * _factory->GetResolution();
  const KORMathVector chord = p1 - p0;
  if (cut == 1 && !(std::fabs(chord * d0) < tolerance && std::fabs(chord * d1) < tolerance))
  {
    const KORMathVector w = line.GetDirection();
    const KORMathPoint a0 = line.GetOrigin() + ((p0 - line.GetOrigin()) * w) * w;
    const KORMathPoint a1 = line.GetOrigin() + ((p1 - line.GetOrigin()) * w) * w;
    const KORMathVector u = p0 - a0;
    const KORMathVector v = p1 - a1;
    const double r = 0.5 * (u.Norm() + v.Norm());
    if (r <= _factory->GetResolution())
      return false;
    KORMathPoint c = a0 + 0.5 * (a1 - a0);
    double alpha = SpineAngle(u, v);
    if (v * d0 < 0)
      alpha = 2. * std::numbers::pi - alpha;
    _spine = _factory->CreateCircle(r, KORMathPlane(c, SpineUnit(u), d0), 0., alpha);
    return true;
  }
  if (cut == 0 && d0 * d1 > 0)
  {
    _spine = _factory->CreateLine(p0, p1);
    return true;
  }
  return false;
}

void KORFrFImplicitSpineMk2::AddPointsOnCircle()
{
  const double step = std::numbers::pi / 9.;
  for (int pass = 0; pass < kSpineMaxCirclePasses; ++pass)
  {
    bool inserted = false;
    for (size_t i = 0; i + 1 < _points.size(); ++i)
    {
      const KORMathVector t = SpineUnit(_directions[i]);
      double alpha = SpineAngle(t, _directions[i + 1]);
      const KORMathVector chord = _points[i + 1] - _points[i];
      if (chord * t < 0)
      {
        const double chordAngle = SpineAngle(t, chord);
        if (alpha < KORSqrtEpsg || chordAngle < KORSqrtEpsg || chordAngle > std::numbers::pi - KORSqrtEpsg)
          KORGeoOpIntError("GeoOpIntLoftInvalidError_ERR_3502", "KORGeometricOperators").Throw(__FILE__, __LINE__);
        alpha = 2. * std::numbers::pi - alpha;
      }
      const long k = alpha > step ? static_cast<long>(std::floor(alpha / step)) : 0;
      if (k == 0)
        continue;
      KORMathLine line;
      const int cut = Intersect(KORMathPlane(_points[i], t), KORMathPlane(_points[i + 1], _directions[i + 1]), line);
      if (cut != 1)
        continue;
      const KORMathVector w = line.GetDirection();
      const KORMathPoint a0 = line.GetOrigin() + ((_points[i] - line.GetOrigin()) * w) * w;
      const KORMathPoint a1 = line.GetOrigin() + ((_points[i + 1] - line.GetOrigin()) * w) * w;
      const KORMathPoint c = a0 + 0.5 * (a1 - a0);
      const double r = 0.5 * ((_points[i] - a0).Norm() + (_points[i + 1] - a1).Norm());
      const KORMathVector u = SpineUnit(_points[i] - a0);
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
    if (!inserted)
      return;
  }
}

void KORFrFImplicitSpineMk2::SpineInterpolation()
{
  if (!ComputeTangentDirections())
    KORGeoOpIntError("GeoOpIntLoftInvalidError_ERR_3501", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  if (!_useReferences)
    AddPointsOnCircle();
  const long n = static_cast<long>(_points.size());
  KORMathSetOfPointsND points(3, n), firsts(3, n), seconds(3, n);
  std::vector<long> constraints(static_cast<size_t>(n), 1);
  const double zero[3] = {0., 0., 0.};
  for (long i = 0; i < n; ++i)
  {
    const KORMathPoint& p = _points[i];
    const KORMathVector d = SpineUnit(_directions[i]);
    const double xyz[3] = {p.GetX(), p.GetY(), p.GetZ()};
    const double dxyz[3] = {d.GetX(), d.GetY(), d.GetZ()};
    points.AddPoint(xyz);
    firsts.AddPoint(dxyz);
    seconds.AddPoint(zero);
    const bool alignedBefore = i > 0 && SpineAngle(d, _directions[i - 1]) <= KORSqrtEpsg;
    const bool alignedAfter = i + 1 < n && SpineAngle(d, _directions[i + 1]) <= KORSqrtEpsg;
    if (alignedBefore || alignedAfter)
      constraints[static_cast<size_t>(i)] = 3;
  }
  KORQuinticInterpolation* interpolation =
    CreateCrvQuinticInterpolation(&points, nullptr, &firsts, &seconds, constraints.data(), BASIC);
  _spine = interpolation->GetNurbsCurve(_factory);
  Remove(interpolation);
}

void KORFrFImplicitSpineMk2::Run()
{
  if (_points.empty())
  {
    const size_t n = _profiles.size();
    _points.assign(n, KORMathPoint());
    _directions.assign(n, KORMathVector());
    _kinds.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
      ComputeInertiaData(static_cast<long>(i));
  }
  if (_profiles.size() == 1)
  {
    ComputeTrivialSpine();
    return;
  }
  if (_profiles.size() == 2)
  {
    if (!ComputeTangentDirections())
      KORGeoOpInError("GeoOpInLoftCoplanarSection_ERR_3004", "KORGeometricOperators").Throw(__FILE__, __LINE__);
    if (ComputeCanonicSpine())
      return;
  }
  SpineInterpolation();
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
