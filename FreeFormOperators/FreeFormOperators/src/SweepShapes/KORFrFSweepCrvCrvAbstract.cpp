#include "KORFrFSweepCrvCrvMk2.h"

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORFrFOpeInputError.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORNurbsInterpolation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
[[noreturn]] void KORCrvCrvNoFreeDirection()
{
  KORGeoOpIntError("GeoOpIntSweepInvalidError_ERR_3500", "KORGeometricOperators").Throw(__FILE__, __LINE__);
}

[[noreturn]] void KORFrFRaiseInterpolation()
{
  KORFrFRaise(0x20008, __FILE__, __LINE__, "Profiles");
}

// Restores the shape's working domain however the construction ends.
class KORCrvCrvDomainGuard
{
public:
  explicit KORCrvCrvDomainGuard(KORFrFSweepShape& ioShape) : _shape(ioShape), _domain(ioShape.GetWorkingDomain()) {}
  ~KORCrvCrvDomainGuard() { _shape.SetWorkingDomain(_domain); }
  KORCrvCrvDomainGuard(const KORCrvCrvDomainGuard&) = delete;
  KORCrvCrvDomainGuard& operator=(const KORCrvCrvDomainGuard&) = delete;

private:
  KORFrFSweepShape& _shape;
  long _domain;
};

// Local poles, pole after pole: entry [pole][profile].
using KORCrvCrvLocal = std::vector<std::vector<KORMathPoint>>;
} // namespace

unsigned char KORFrFSweepCrvCrvMk2::GetTargetPoint(double iH, const KORMathPoint* iPoints,
                                                   const KORMathPoint* iTargets, KORMathPoint* oPoints) const
{
  for (int j = 0; j < _nbPoles; ++j)
    oPoints[j] = std::fabs(iH) > KOREpsg ? iPoints[j] + iH * (iTargets[j] - iPoints[j]) : iPoints[j];
  return 1;
}

unsigned char KORFrFSweepCrvCrvMk2::ComputeDegenrTransfo()
{
  if (_singleTransfo || _degenerateFlags)
    return 1;
  const int rows = _nbProfiles + 1;
  _degenerateFlags = new unsigned char[static_cast<size_t>(rows) * static_cast<size_t>(_nbTransfo)]();
  _degenerate = 0;
  const bool closed = _baseCurves->GetClosure() != 0;
  const double resolution = _factory ? _factory->GetResolution() : 1e-3;
  const int n = _nbGuides;
  std::vector<unsigned char> marked(static_cast<size_t>(n > 0 ? n : 1), 0);
  auto flag = [&](int iProfile, int iColumn) {
    if (iColumn < 0 || iColumn >= _nbTransfo)
      return;
    _degenerateFlags[iColumn] = 1;
    _degenerateFlags[static_cast<size_t>(iProfile + 1) * static_cast<size_t>(_nbTransfo) + iColumn] = 1;
    _degenerate = 1;
  };
  for (int i = 0; i < _nbProfiles && n > 0; ++i)
  {
    KORFrFCompositeCurve* ccv = _baseCurves->GetOneBaseCurve(i)->GetInitCcv();
    if (!ccv)
      continue;
    for (long k = 0; k < ccv->GetNumberOfCurves(); ++k)
    {
      const KORFrFCCvParam start(k, ccv->GetOneCrvLimit(k, 0), 0.);
      const KORFrFCCvParam end(k, ccv->GetOneCrvLimit(k, 1), 0.);
      if (!ccv->IsEqualWithResolution(start, end))
        continue;
      const KORMathPoint point = ccv->GetOneStartPoint(k);
      for (int g = 0; g < n; ++g)
      {
        KORFrFDistanceMinPtCcv distance(_factory, _guides->GetOneCcvMiddleGuide(g), point);
        distance.Run();
        marked[static_cast<size_t>(g)] = distance.GetDistance() < resolution ? 1 : 0;
      }
      for (int g = 0; g + 1 < n; ++g)
      {
        if (marked[static_cast<size_t>(g)] && marked[static_cast<size_t>(g + 1)])
          flag(i, g + _innerOffset);
      }
      if (closed && n > 1 && marked[0] && marked[static_cast<size_t>(n - 1)])
        flag(i, n - 1 + _innerOffset);
    }
  }
  return (_degenerate && n == 2 && closed) ? 0 : 1;
}

void KORFrFSweepCrvCrvMk2::InitiateAbstractProfile()
{
  if (_coupling)
    _coupling->SetPreviousPointMemorization(1);
  ClearAbstractProfile();
  const int m = _nbProfiles;
  std::vector<double> params(static_cast<size_t>(m));
  for (int i = 0; i < m; ++i)
    params[static_cast<size_t>(i)] = _baseCurves->GetOneBaseCurve(i)->GetParameter();
  CreateSectionDeformEngine(m, params.data());
  if (!ComputeDegenrTransfo())
    KORGeoOpInError("GeoOpInLoftClosedProfile_ERR_3012", "KORGeometricOperators").Throw(__FILE__, __LINE__);
  ComputeGuidePoleIndices();

  // Tangents imposed on the first and the last profile.
  KORFrFProfile* firstProfile = _baseCurves->GetOneBaseCurve(0);
  KORFrFProfile* lastProfile = _baseCurves->GetOneBaseCurve(m - 1);
  const size_t poles = static_cast<size_t>(_nbPoles);
  std::vector<KORMathPoint> startPoints, startTargets, endPoints, endTargets;
  _nbTangents = 0;
  _firstBorderParam = _lastBorderParam = -1.;
  const bool startTangents = firstProfile->GetNumberOfTangents() == _nbPoles;
  const bool endTangents = m >= 2 && lastProfile->GetNumberOfTangents() == _nbPoles;
  if (startTangents)
  {
    startPoints.resize(poles);
    startTargets.resize(poles);
    firstProfile->GetTangents(startPoints.data(), startTargets.data());
    ++_nbTangents;
  }
  if (endTangents)
  {
    endPoints.resize(poles);
    endTargets.resize(poles);
    lastProfile->GetTangents(endPoints.data(), endTargets.data());
    ++_nbTangents;
  }

  const size_t transfos = static_cast<size_t>(_nbTransfo);
  std::vector<unsigned char> valid(_degenerate ? static_cast<size_t>(m) * transfos : 0, 1);
  std::vector<KORMathVector> tangents(_degenerate ? static_cast<size_t>(m) * transfos * 2 : 0);
  std::vector<unsigned char> hasTangent(tangents.size(), 0);
  KORCrvCrvLocal local(poles, std::vector<KORMathPoint>(static_cast<size_t>(m)));
  std::vector<KORMathPoint> globalPoles(static_cast<size_t>(m) * poles);
  std::vector<KORMathTransformation> inverse(transfos);
  int firstDomain = 0;
  int lastDomain = 0;
  {
    KORCrvCrvDomainGuard guard(*this);
    for (int i = 0; i < m; ++i)
    {
      const double w = params[static_cast<size_t>(i)];
      const int domain = DomainOf(w);
      if (startTangents || endTangents)
      {
        if (i == 0)
        {
          _firstBorderParam = w;
          firstDomain = domain;
        }
        if (m >= 2 && i == m - 1)
        {
          _lastBorderParam = w;
          lastDomain = domain;
        }
      }
      SetWorkingDomain(domain);
      KORMathPoint* points = globalPoles.data() + static_cast<size_t>(i) * poles;
      _baseCurves->GetOneBaseCurve(i)->GetPoints(points);
      unsigned char* row = _degenerate ? valid.data() + static_cast<size_t>(i) * transfos : nullptr;
      if (!GetInvWorkTransfo(w, inverse.data(), points, row))
        KORCrvCrvNoFreeDirection();
      if (_degenerate)
        RecordTangents(i, points, tangents.data() + static_cast<size_t>(i) * transfos * 2,
                       hasTangent.data() + static_cast<size_t>(i) * transfos * 2);
      for (int j = 0; j < _nbPoles; ++j)
      {
        const long t = _poleTransfoIndices ? _poleTransfoIndices[j] : 0;
        const bool usable = !row || row[t];
        local[static_cast<size_t>(j)][static_cast<size_t>(i)] = usable ? inverse[static_cast<size_t>(t)] * points[j]
                                                                      : points[j];
      }
    }

    if (_degenerate)
    {
      FillDegeneratePieces(params.data(), local, valid.data(), tangents.data(), hasTangent.data());
      if (_layoutKind == 3)
      {
        for (int i = 0; i < m; ++i)
        {
          const unsigned char* row = valid.data() + static_cast<size_t>(i) * transfos;
          const bool startFree = _poleTransfoIndices && _poleTransfoIndices[0] == 0;
          const bool endFree = _poleTransfoIndices && _poleTransfoIndices[_nbPoles - 1] == _nbTransfo - 1;
          if (startFree && !row[0] && !RepairFreePiece(i, params[static_cast<size_t>(i)], 1, local))
            KORCrvCrvNoFreeDirection();
          if (endFree && !row[_nbTransfo - 1] && !RepairFreePiece(i, params[static_cast<size_t>(i)], 0, local))
            KORCrvCrvNoFreeDirection();
        }
      }
    }

    std::vector<KORMathVector> startDerivatives, endDerivatives;
    if (startTangents)
      BorderDerivatives(firstDomain, _firstBorderParam, startPoints.data(), startTargets.data(), startDerivatives);
    if (endTangents)
      BorderDerivatives(lastDomain, _lastBorderParam, endPoints.data(), endTargets.data(), endDerivatives);

    std::vector<const KORMathPoint*> rows(poles);
    for (size_t j = 0; j < poles; ++j)
      rows[j] = local[j].data();
    Interpolate(m, rows.data(), params.data(), startTangents ? startDerivatives.data() : nullptr,
                endTangents ? endDerivatives.data() : nullptr);
  }
  if (_coupling)
    _coupling->SetPreviousPointMemorization(1);
}

// Derivatives in w of the local poles at a border profile whose tangents are imposed: finite differences
// of the tangent points carried by the inverse work transformations.
void KORFrFSweepCrvCrvMk2::BorderDerivatives(int iDomain, double iBorder, const KORMathPoint* iPoints,
                                             const KORMathPoint* iTargets, std::vector<KORMathVector>& oDerivatives)
{
  SetWorkingDomain(iDomain);
  double border = iBorder;
  ComputeBorderParam(iBorder, border);
  double h = 1e-5;
  double w1 = border + h;
  if (w1 >= 1.)
  {
    w1 = border - h;
    h = -1e-5;
  }
  const size_t transfos = static_cast<size_t>(_nbTransfo);
  std::vector<KORMathTransformation> at(transfos), moved(transfos);
  GetInvWorkTransfo(border, at.data(), nullptr, nullptr);
  GetInvWorkTransfo(w1, moved.data(), nullptr, nullptr);
  std::vector<KORMathPoint> a(static_cast<size_t>(_nbPoles)), b(static_cast<size_t>(_nbPoles));
  GetTargetPoint(0., iPoints, iTargets, a.data());
  GetTargetPoint(h, iPoints, iTargets, b.data());
  oDerivatives.resize(static_cast<size_t>(_nbPoles));
  for (int j = 0; j < _nbPoles; ++j)
  {
    const size_t t = static_cast<size_t>(_poleTransfoIndices ? _poleTransfoIndices[j] : 0);
    oDerivatives[static_cast<size_t>(j)] = (moved[t] * b[static_cast<size_t>(j)] - at[t] * a[static_cast<size_t>(j)]) / h;
  }
}

void KORFrFSweepCrvCrvMk2::ComputeBorderParam(double iW, double& oBorder)
{
  oBorder = iW;
  if (!_coupling || _nbGuides == 0)
    return;
  KORFrFCompositeCurveMapping* mapping = _movingFrame->GetMapping();
  if (!mapping)
    return;
  long index = 0;
  double localParam = 0.;
  mapping->Eval(iW, index, localParam);
  _coupling->EvalCouplingParameters(iW, _guideParams);
  double farthest = 0.;
  for (int g = 0; g < _nbGuides; ++g)
  {
    KORMathPoint point;
    _guides->GetOneCcvMiddleGuide(g)->EvalPoint(_guideParams[g], &point);
    long count = 0;
    double* found = nullptr;
    _movingFrame->Project(_factory, point, count, found, index, KOREpsg);
    const std::unique_ptr<double[]> owner(found);
    if (count <= 0 || !found)
      break;
    double nearest = found[0];
    for (long k = 1; k < count; ++k)
    {
      if (std::fabs(found[k] - iW) < std::fabs(nearest - iW))
        nearest = found[k];
    }
    const double gap = std::fabs(nearest - iW);
    if (gap < 0.5 && gap > KOREpsg && gap > farthest)
    {
      farthest = gap;
      oBorder = nearest;
    }
  }
  // A border far along the master guide from w is no border of this profile.
  if (std::fabs(oBorder - iW) >= KOREpsg)
  {
    KORMathAxis at, moved;
    _movingFrame->GetAxisSystem(iW, at);
    _movingFrame->GetAxisSystem(oBorder, moved);
    const double resolution = _factory ? _factory->GetResolution() : 1e-3;
    if (at.GetOrigin().DistanceTo(moved.GetOrigin()) > resolution)
      oBorder = iW;
  }
}

void KORFrFSweepCrvCrvMk2::Interpolate(long iCount, const KORMathPoint** iLocalPoles, const double* iParams,
                                       const KORMathVector* iStartDerivatives, const KORMathVector* iEndDerivatives)
{
  if (iCount < 1 || !iLocalPoles || !iParams)
    KORFrFRaiseInterpolation();
  ClearAbstractProfile();
  const bool reversed = iCount >= 2 && iParams[0] > iParams[1];
  const KORMathVector* start = reversed ? iEndDerivatives : iStartDerivatives;
  const KORMathVector* end = reversed ? iStartDerivatives : iEndDerivatives;
  auto profileAt = [&](long iRank) { return reversed ? iCount - 1 - iRank : iRank; };

  std::vector<double> knots;
  if (iCount < 2)
    knots = {0., 1.};
  else
  {
    for (long k = 0; k < iCount; ++k)
      knots.push_back(iParams[profileAt(k)]);
  }
  for (size_t k = 0; k + 1 < knots.size(); ++k)
  {
    if (!(knots[k + 1] - knots[k] > KOREpsilon))
      KORFrFRaiseInterpolation();
  }
  const long continuity = (iCount < 2 || (!start && !end)) ? 2 : 0;
  const KORKnotVector simple(0, static_cast<long>(knots.size()), knots.data(), continuity);
  KORKnotVector quintic(simple);
  quintic.SetDegree(5);

  const long dimension = 3 * _nbPoles;
  KORMathSetOfPointsNDTwoTangents data(dimension, iCount < 2 ? 2 : iCount);
  std::vector<double> point(static_cast<size_t>(dimension));
  auto add = [&](long iProfile) {
    for (int j = 0; j < _nbPoles; ++j)
    {
      const KORMathPoint& pole = iLocalPoles[j][iProfile];
      point[static_cast<size_t>(3 * j)] = pole.GetX();
      point[static_cast<size_t>(3 * j + 1)] = pole.GetY();
      point[static_cast<size_t>(3 * j + 2)] = pole.GetZ();
    }
    data.AddPoint(point.data());
  };
  for (long k = 0; k < iCount; ++k)
    add(profileAt(k));
  if (iCount < 2)
    add(0);
  auto tangent = [&](const KORMathVector* iDerivatives) {
    for (int j = 0; j < _nbPoles; ++j)
    {
      point[static_cast<size_t>(3 * j)] = iDerivatives[j].GetX();
      point[static_cast<size_t>(3 * j + 1)] = iDerivatives[j].GetY();
      point[static_cast<size_t>(3 * j + 2)] = iDerivatives[j].GetZ();
    }
    return point.data();
  };
  const bool withStart = iCount >= 2 && start;
  const bool withEnd = iCount >= 2 && end;
  if (withStart)
    data.SetFirstTangent(tangent(start));
  if (withEnd)
    data.SetLastTangent(tangent(end));

  const std::unique_ptr<KORMathPoint[]> poles(
    ControlledInterpolWithTangents(&data, &quintic, withStart ? 1 : 0, withEnd ? 1 : 0));
  const long count = quintic.GetNumberOfControlPoints() * _nbPoles;
  const KORMathSetOfPoints set(count, poles.get());
  auto profile = std::make_unique<KORFrFNurbsMultiForm>(&set, 0, &quintic, 3, static_cast<long>(_nbPoles), nullptr);
  if (knots.front() > 0.)
    profile->ParametricExtend(1, 0.);
  if (knots.back() < 1.)
    profile->ParametricExtend(profile->GetKnotVector()->GetNumberOfKnots(), 1.);

  _nbArcs = profile->GetKnotVector()->GetNumberOfArcs();
  const size_t entries = static_cast<size_t>(_nbArcs) * static_cast<size_t>(_nbPoles);
  _polX = new KORMathPolynomX*[entries]();
  _polY = new KORMathPolynomX*[entries]();
  _polZ = new KORMathPolynomX*[entries]();
  _abstractProfile = profile.release();
  _abstractProfile->GetMultiEquations(_polX, _polY, _polZ, nullptr);
  _interpolKnots = new KORKnotVector(*_abstractProfile->GetKnotVector());
}
