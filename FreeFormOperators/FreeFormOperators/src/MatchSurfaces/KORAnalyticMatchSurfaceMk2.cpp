#include "KORAnalyticMatchSurfaceMk2.h"

#include "KORAnalyticComputerMk2.h"
#include "KORCloneManager.h"
#include "KORConstantLaw.h"
#include "KORCrvEvalCommand.h"
#include "KORFrFCombBuilders.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORIsoParameter.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMatchRows.h"
#include "KORMathConstants.h"
#include "KORMathNurbsBipar.h"
#include "KORNurbsDegreeLimits.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFRunAtCreation.h"
#include "Utilities/KORFrFFactoryTools.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* AnaMatchName = "KORAnalyticMatchSurface";

// Corner (u, v) indices from 1 of a matched side's border start (iEnd 0) or end (1): the corner, its
// neighbour across the border and its neighbour along it.
struct AnaMatchCorner
{
  KORMatchPoleIndex corner, across, along;
};

AnaMatchCorner AnaMatchCornerOf(long iSide, int iEnd, long iU, long iV)
{
  static const long table[4][2][6] = {
    {{1, 1, 1, 2, 2, 1}, {-1, 1, -1, 2, -2, 1}},
    {{1, 1, 2, 1, 1, 2}, {1, -1, 2, -1, 1, -2}},
    {{1, -1, 1, -2, 2, -1}, {-1, -1, -1, -2, -2, -1}},
    {{-1, 1, -2, 1, -1, 2}, {-1, -1, -2, -1, -1, -2}}};
  const long* t = table[std::clamp(iSide, 0L, 3L)][iEnd];
  // Negative entries count from the far end: -1 the last index, -2 the one before.
  const auto index = [](long iValue, long iCount) { return iValue > 0 ? iValue : iCount + 1 + iValue; };
  return {{index(t[0], iU), index(t[1], iV)}, {index(t[2], iU), index(t[3], iV)}, {index(t[4], iU), index(t[5], iV)}};
}
} // namespace

KORAnalyticMatchSurfaceMk2::KORAnalyticMatchSurfaceMk2(KORGeoFactory* iFactory, const KORPLine* iBorder,
                                                       const KORCurve* iCurve, KORCrvLimits iLimits)
  : _factory(iFactory)
  , _implicit(iFactory->GetImplicitGeoFactory() ? iFactory->GetImplicitGeoFactory() : iFactory)
{
  try
  {
    ManageMatchSurfaces(iBorder->GetSurface());
    ComputeData1(iBorder, iCurve, iLimits);
    ComputeData2();
    SetTangentDirection(0, 0, nullptr);
  }
  catch (...)
  {
    CleanData2();
    CleanData1();
    KORFrFRemoveFromFactory(_factory, _snapshot);
    throw;
  }
}

KORAnalyticMatchSurfaceMk2::~KORAnalyticMatchSurfaceMk2()
{
  KORFrFRemoveFromFactory(_factory, _ratioLaw);
  KORFrFRemoveFromFactory(_factory, _snapshot);
  _result.reset();
  _start.reset();
  CleanData2();
  CleanData1();
}

// ---- Match data ----

void KORAnalyticMatchSurfaceMk2::ManageMatchSurfaces(KORSurface* iSurface)
{
  auto* surface = dynamic_cast<KORNurbsSurface*>(iSurface);
  if (!surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORNurbsSurface");
  KORFrFRemoveFromFactory(_factory, _snapshot);
  KORCloneManager manager(_factory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(surface, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORNurbsSurface*>(manager.ReadImage(surface));
  if (!image || image == surface)
    KORFrFRaise(0x20002, __FILE__, __LINE__, AnaMatchName);
  _snapshot = image;
  _live = surface;
}

void KORAnalyticMatchSurfaceMk2::CleanData1()
{
  _longitudinalKnots.reset();
  _comb.reset();
  _reference.reset();
  _combKnots.reset();
}

void KORAnalyticMatchSurfaceMk2::CleanData2()
{
  _computer.reset();
  _working.reset();
  _workingComb.reset();
}

long KORAnalyticMatchSurfaceMk2::CombOrientation() const { return _userOrientation * _isoSign * _relativeOrientation; }

void KORAnalyticMatchSurfaceMk2::ComputeData1(const KORPLine* iBorder, const KORCurve* iCurve, KORCrvLimits iLimits)
{
  _border = iBorder;
  const KORIsoParameter iso = iBorder->IsIsoParametric();
  _isoCode = iso == KORIsoParameterU ? 1 : iso == KORIsoParameterV ? 2 : 0;
  _longitudinalDirection = _isoCode == 2 ? 1 : 2;
  if (_isoCode == 0)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);

  KORSurLimits limits;
  _snapshot->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  double u = 0.0, v = 0.0;
  iBorder->GetStart().GetParams(u, v);
  if (_isoCode == 2)
    _side = 0.5 * (v0 + v1) > v ? 0 : 2;
  else
    _side = 0.5 * (u0 + u1) > u ? 1 : 3;

  _reference = std::make_unique<KORFrFNurbsBipar>(_snapshot, nullptr);
  const bool alongU = _longitudinalDirection == 1;
  const KORKnotVector* along = alongU ? _reference->GetKnotVectorU() : _reference->GetKnotVectorV();
  const KORKnotVector* across = alongU ? _reference->GetKnotVectorV() : _reference->GetKnotVectorU();
  _initialLongitudinal = along->GetDegree();
  _initialTransversal = across->GetDegree();
  _longitudinalKnots = std::make_unique<KORKnotVector>(*along);
  const double* knots = nullptr;
  along->GetKnots(knots);
  const long knotCount = along->GetNumberOfKnots();
  _knotRange[0] = knots[0];
  _knotRange[1] = knots[knotCount - 1];

  _curve = iCurve;
  _limits = iLimits;
  const auto* onSurface = dynamic_cast<const KORPCurve*>(iCurve);
  _onSurface = onSurface != nullptr;
  _referenceSurface = onSurface ? onSurface->GetSurface() : nullptr;
  // Combs are extracted across lines of a parameter plane only.
  const auto* line = dynamic_cast<const KORPLine*>(iCurve);
  if (_onSurface && !line)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORPLine");

  ComputeDefaultOrientations();

  if (_onSurface)
  {
    KORKnotVector* transverse = nullptr;
    _comb.reset(ExtrairePeigne(_factory, line, _limits, CombOrientation(), _userSide * _defaultSide, 2, transverse));
    _combKnots.reset(transverse);
  }
  else
  {
    _comb = std::make_unique<KORFrFNurbsMultiForm>(iCurve, &_limits);
    if (CombOrientation() == -1)
      _comb->Invert();
  }
  if (!_comb)
    KORFrFRaise(0x20002, __FILE__, __LINE__, AnaMatchName);

  ComputeFreeAngles();

  // Piecewise polynomial along the border, so that the comb's knots and the surface's meet.
  // Read from the kept copy: each insertion replaces the bipar's own knot vector.
  const long degree = _longitudinalKnots->GetDegree();
  _longitudinalKnots->GetKnots(knots);
  for (long k = 1; k + 1 < knotCount; ++k)
    _reference->KnotInsertion(knots[k], degree, _longitudinalDirection);

  const long directions[2] = {_longitudinalDirection, _longitudinalDirection};
  {
    KORFrFHomogenization homogenization(_comb.get(), 1, _reference.get(), 1, directions, BASIC);
  }
  _combRational = _comb->IsRational();
  if (_combRational)
    _reference->BecomesRational();
  _rational = _reference->IsRational();

  const KORKnotVector* newAlong = alongU ? _reference->GetKnotVectorU() : _reference->GetKnotVectorV();
  const KORKnotVector* newAcross = alongU ? _reference->GetKnotVectorV() : _reference->GetKnotVectorU();
  _longitudinalDegree = newAlong->GetDegree();
  _transversalDegree = newAcross->GetDegree();
  _transversalArcs = newAcross->GetNumberOfKnots() - 1;
  _longitudinalArcs = newAlong->GetNumberOfKnots() - 1;
  _nT = alongU ? _reference->GetNumberOfCPsV() : _reference->GetNumberOfCPsU();
}

void KORAnalyticMatchSurfaceMk2::ComputeData2()
{
  _working = std::make_unique<KORFrFNurbsBipar>(*_reference);
  _workingComb = std::make_unique<KORFrFNurbsMultiForm>(*_comb);
  const bool alongU = _longitudinalDirection == 1;
  const long need = _connection + _opposite + 2 - _nT;
  const long arcs = std::max(1L, _transversalArcs);
  const long perArc = need > 0 ? (need + arcs - 1) / arcs : 0;
  const long elevation = std::max(_requestedTransversal - _transversalDegree, perArc);
  if (elevation > 0)
    alongU ? _working->IncreaseDegreeV(elevation) : _working->IncreaseDegreeU(elevation);
  _workingTransversal = alongU ? _working->GetDegreeV() : _working->GetDegreeU();
  if (_requestedLongitudinal > _longitudinalDegree)
  {
    const long raise = _requestedLongitudinal - _longitudinalDegree;
    alongU ? _working->IncreaseDegreeU(raise) : _working->IncreaseDegreeV(raise);
    const long directions[2] = {_longitudinalDirection, _longitudinalDirection};
    KORFrFHomogenization homogenization(_workingComb.get(), 1, _working.get(), 1, directions, BASIC);
  }
  _workingLongitudinal = alongU ? _working->GetDegreeU() : _working->GetDegreeV();
  _nU = _working->GetNumberOfCPsU();
  _nV = _working->GetNumberOfCPsV();
  _nL = alongU ? _nU : _nV;
  _nT = alongU ? _nV : _nU;
  KORKnotVector* across = const_cast<KORKnotVector*>(alongU ? _working->GetKnotVectorV() : _working->GetKnotVectorU());
  _computer = std::make_unique<KORAnalyticComputerMk2>(_factory, _workingComb.get(), _combKnots.get(), _connection,
                                                       across);
}

void KORAnalyticMatchSurfaceMk2::Rebuild(const KORPLine* iBorder, const KORCurve* iCurve, KORCrvLimits iLimits)
{
  CleanData2();
  CleanData1();
  ComputeData1(iBorder, iCurve, iLimits);
  ComputeData2();
}

KORMathPoint KORAnalyticMatchSurfaceMk2::WorkingRow(long iAlong, long iRow) const
{
  const KORMatchPoleIndex at = KORMatchPole(_side, iAlong, iRow, _nU, _nV);
  return *_working->GetOneControlPoint(at.u, at.v);
}

// ---- Orientations, angles and ratios ----

void KORAnalyticMatchSurfaceMk2::ComputeDefaultOrientations()
{
  KORCrvLimits borderLimits;
  _border->GetLimits(borderLimits);
  _relativeOrientation = RelativeCurveOrientation(_border, borderLimits, _curve, _limits) < 0 ? -1 : 1;
  _isoSign = IsIsoPLineInverted(_border) ? -1 : 1;
  _defaultSide = 1;
  if (!_onSurface)
    return;
  std::unique_ptr<KORFrFNurbsMultiForm> comb(
    ExtrairePeigne(_factory, dynamic_cast<const KORPLine*>(_curve), _limits, CombOrientation(), 1, 2));
  if (!comb || comb->GetNumberOfForms() < 2)
    return;
  const long m = std::max(1L, comb->GetNumberOfCPsByForm() / 2);
  const KORMathVector cross = comb->GetOneControlPoint(m, 2) - comb->GetOneControlPoint(m, 1);
  const long nU = _reference->GetNumberOfCPsU();
  const long nV = _reference->GetNumberOfCPsV();
  const long middle = std::max(1L, (_longitudinalDirection == 1 ? nU : nV) / 2);
  const KORMatchPoleIndex a = KORMatchPole(_side, middle, 0, nU, nV);
  const KORMatchPoleIndex b = KORMatchPole(_side, middle, 1, nU, nV);
  const KORMathVector row = *_reference->GetOneControlPoint(b.u, b.v) - *_reference->GetOneControlPoint(a.u, a.v);
  _defaultSide = cross * row > 0.0 ? 1 : -1;
}

void KORAnalyticMatchSurfaceMk2::ComputeFreeAngles()
{
  _normalAngles[0] = _normalAngles[1] = 0.0;
  if (!_onSurface || !_comb || _comb->GetNumberOfForms() < 2)
    return;
  const auto* pcurve = dynamic_cast<const KORPCurve*>(_curve);
  const long o = _isoSign * _userOrientation * _relativeOrientation;
  KORCrvParam ends[2];
  _limits.GetExtremities(ends[0], ends[1]);
  if (o < 1)
    std::swap(ends[0], ends[1]);
  const long nU = _reference->GetNumberOfCPsU();
  const long nV = _reference->GetNumberOfCPsV();
  const long count = _comb->GetNumberOfCPsByForm();
  for (int end = 0; end < 2; ++end)
  {
    KORSurParam uv;
    pcurve->EvalUV(ends[end], KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    KORMathDirection normal;
    _referenceSurface->EvalNormal(uv, normal);
    const long pole = end == 0 ? 1 : count;
    const KORMathVector g = _comb->GetOneControlPoint(pole, 2) - _comb->GetOneControlPoint(pole, 1);
    const AnaMatchCorner c = AnaMatchCornerOf(_side, end, nU, nV);
    const KORMathPoint& q0 = *_reference->GetOneControlPoint(c.corner.u, c.corner.v);
    const KORMathVector t = *_reference->GetOneControlPoint(c.across.u, c.across.v) - q0;
    const KORMathVector l = *_reference->GetOneControlPoint(c.along.u, c.along.v) - q0;
    const KORMathVector tl = t ^ l;
    if (tl.SquareNorm() <= KORSquareEpsg || g.SquareNorm() <= KORSquareEpsg)
      continue;
    const KORMathVector n = tl / tl.Norm();
    KORMathVector w = (t ^ n) ^ normal;
    if (end == 1)
      w = -w;
    if (w.SquareNorm() <= KORSquareEpsg)
      continue;
    // The angle comes in radians; the stored normal angles are degrees.
    double angle = w.GetAngleTo(g, normal) * KORRadianToDegree;
    if (angle > 180.0)
      angle -= 360.0;
    _normalAngles[end] = angle;
  }
}

void KORAnalyticMatchSurfaceMk2::ComputeTangentRatios()
{
  if (!_workingComb || _workingComb->GetNumberOfForms() < 2 || _nT < 2)
    return;
  const long n = std::min(_nL, _workingComb->GetNumberOfCPsByForm());
  double numerator = 0.0, denominator = 0.0;
  for (long i = 1; i <= n; ++i)
  {
    const KORMathVector row = WorkingRow(i, 1) - WorkingRow(i, 0);
    const KORMathVector comb = _workingComb->GetOneControlPoint(i, 2) - _workingComb->GetOneControlPoint(i, 1);
    const double c = comb.Norm();
    const double ratio = c < KOREpsg ? 1.0 : row.Norm() / c;
    numerator += row * comb;
    denominator += comb.SquareNorm();
    if (i == 1)
      _endRatios[0] = ratio;
    if (i == n)
      _endRatios[1] = ratio;
  }
  _meanRatio = denominator < KOREpsg ? 1.0 : std::fabs(numerator / denominator);
}

void KORAnalyticMatchSurfaceMk2::ComputeCurveRatios()
{
  if (!_workingComb || _workingComb->GetNumberOfForms() < 3 || _nT < 3)
    return;
  const long n = std::min(_nL, _workingComb->GetNumberOfCPsByForm());
  double s1 = 0.0, s2 = 0.0, denominator = 0.0;
  for (long i = 1; i <= n; ++i)
  {
    const KORMathPoint c1 = _workingComb->GetOneControlPoint(i, 1);
    const KORMathPoint c2 = _workingComb->GetOneControlPoint(i, 2);
    const KORMathPoint c3 = _workingComb->GetOneControlPoint(i, 3);
    const KORMathVector first = c2 - c1;
    s2 += (c1 - c2) * ((c3 - c2) - first);
    s1 += first * (WorkingRow(i, 2) - WorkingRow(i, 0));
    denominator += first.SquareNorm();
  }
  _curveRatios[0] = denominator < KOREpsg ? 1.0 : s2 / denominator;
  _curveRatios[1] = denominator < KOREpsg ? 1.0 : s1 / denominator;
}

void KORAnalyticMatchSurfaceMk2::EvalCrossTangentRatios()
{
  if (_connection > 1)
  {
    _curvatureTensions[0] = _curveRatios[0];
    _curvatureTensions[1] = _curveRatios[1];
  }
  switch (_ratioMode)
  {
  case 1:
    _tangentTensions[0] = _tangentTensions[1] = _endRatios[0];
    break;
  case 2:
    _tangentTensions[0] = _tangentTensions[1] = _endRatios[1];
    break;
  case 3:
    _tangentTensions[0] = _endRatios[0];
    _tangentTensions[1] = _endRatios[1];
    break;
  default:
    _tangentTensions[0] = _tangentTensions[1] = _meanRatio;
    break;
  }
  if (!_tangentLaw)
    return;
  switch (_ratioMode)
  {
  case 1:
    _tangentTensions[0] *= _tangentLaw->Eval(0.0);
    _tangentTensions[1] *= _tangentLaw->Eval(0.0);
    break;
  case 2:
    _tangentTensions[0] *= _tangentLaw->Eval(1.0);
    _tangentTensions[1] *= _tangentLaw->Eval(1.0);
    break;
  case 3:
    _tangentTensions[0] *= _tangentLaw->Eval(0.0);
    _tangentTensions[1] *= _tangentLaw->Eval(1.0);
    break;
  default:
    _tangentTensions[0] *= _tangentLaw->Eval(0.5);
    _tangentTensions[1] *= _tangentLaw->Eval(0.5);
    break;
  }
}

void KORAnalyticMatchSurfaceMk2::EvalCrossTangentAngles()
{
  _tangentAngles[0] = _directionFlags[0] ? 0.0 : _normalAngles[0] * KORDegreeToRadian;
  _tangentAngles[1] = _directionFlags[1] ? 0.0 : _normalAngles[1] * KORDegreeToRadian;
  if (!_directionFlags[0] && !_directionFlags[1] && _directionLaw)
  {
    _tangentAngles[0] += _directionLaw->Eval(0.0);
    _tangentAngles[1] += _directionLaw->Eval(1.0);
  }
}

void KORAnalyticMatchSurfaceMk2::GetTangentTensions(double& oBegin, double& oEnd) const
{
  oBegin = _tangentTensions[0];
  oEnd = _tangentTensions[1];
}

void KORAnalyticMatchSurfaceMk2::GetCurvatureTensions(double& oBegin, double& oEnd) const
{
  oBegin = _curvatureTensions[0];
  oEnd = _curvatureTensions[1];
}

// ---- Data setters ----

void KORAnalyticMatchSurfaceMk2::SetCurveToBeMatched(const KORPLine* iBorder)
{
  if (!iBorder)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORPLine");
  ManageMatchSurfaces(iBorder->GetSurface());
  Rebuild(iBorder, _curve, _limits);
}

void KORAnalyticMatchSurfaceMk2::SetCurveReference(const KORCurve* iCurve)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORCurve");
  Rebuild(_border, iCurve, _limits);
}

void KORAnalyticMatchSurfaceMk2::SetCurveLimits(KORCrvLimits iLimits) { Rebuild(_border, _curve, iLimits); }

void KORAnalyticMatchSurfaceMk2::UseTheLastRunResult()
{
  ManageMatchSurfaces(_live);
  Rebuild(_border, _curve, _limits);
}

void KORAnalyticMatchSurfaceMk2::SetDefaultReferenceOrientation()
{
  _userOrientation = 1;
  Rebuild(_border, _curve, _limits);
}

void KORAnalyticMatchSurfaceMk2::ReverseReferenceOrientation()
{
  _userOrientation = -_userOrientation;
  Rebuild(_border, _curve, _limits);
}

void KORAnalyticMatchSurfaceMk2::SetDefaultReferenceSide()
{
  _userSide = 1;
  Rebuild(_border, _curve, _limits);
}

void KORAnalyticMatchSurfaceMk2::ReverseReferenceSide()
{
  _userSide = -_userSide;
  Rebuild(_border, _curve, _limits);
}

void KORAnalyticMatchSurfaceMk2::SetOppositeSideRefSurface() { ReverseReferenceSide(); }
void KORAnalyticMatchSurfaceMk2::SetDefaultSideRefSurface() { SetDefaultReferenceSide(); }
void KORAnalyticMatchSurfaceMk2::SetOppositeOrientation() { ReverseReferenceOrientation(); }
void KORAnalyticMatchSurfaceMk2::SetDefaultOrientation() { SetDefaultReferenceOrientation(); }

// ---- Continuity and degrees ----

void KORAnalyticMatchSurfaceMk2::SetConnectionContinuity(long iContinuity)
{
  // Only 0, 1 and 2 have rows to compute.
  _connection = std::clamp(iContinuity, 0L, 2L);
  if (!_onSurface)
    _connection = 0;
  else if (_connection == 2)
  {
    const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(_referenceSurface);
    const bool keeps = dynamic_cast<const KORPlane*>(_referenceSurface) || (nurbs && !nurbs->IsRational());
    if (!keeps)
      _connection = 1;
  }
  CleanData2();
  ComputeData2();
  if (_connection > 0)
    ComputeTangentRatios();
  if (_connection > 1)
    ComputeCurveRatios();
  if (_connection > 0)
    EvalCrossTangentRatios();
}

long KORAnalyticMatchSurfaceMk2::GetConnectionContinuity() const { return _connection; }

void KORAnalyticMatchSurfaceMk2::SetTransitionContinuity(long iContinuity)
{
  SetConnectionContinuity(iContinuity == 1 ? 0 : iContinuity == 4 ? 2 : 1);
}

long KORAnalyticMatchSurfaceMk2::GetTransitionContinuity() const { return _connection + 1; }

void KORAnalyticMatchSurfaceMk2::SetOppositeSideContinuity(long iContinuity)
{
  _opposite = std::clamp(iContinuity, 0L, 2L);
  CleanData2();
  ComputeData2();
}

long KORAnalyticMatchSurfaceMk2::GetOppositeSideContinuity() const { return _opposite; }
void KORAnalyticMatchSurfaceMk2::SetOppositeConstraint(long iContinuity) { SetOppositeSideContinuity(iContinuity - 1); }
long KORAnalyticMatchSurfaceMk2::GetOppositeConstraint() const { return _opposite + 1; }

void KORAnalyticMatchSurfaceMk2::SetLongitudinalDegree(long iDegree)
{
  // The working patch is never raised above the bound: such a request is ignored.
  if (iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree)
    return;
  _requestedLongitudinal = std::max(0L, iDegree);
  _homogenization = 0;
  CleanData2();
  ComputeData2();
}

void KORAnalyticMatchSurfaceMk2::SetTransversalDegree(long iDegree)
{
  if (iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree)
    return;
  _requestedTransversal = std::max(0L, iDegree);
  CleanData2();
  ComputeData2();
}

void KORAnalyticMatchSurfaceMk2::GetDegrees(long& oLongitudinal, long& oTransversal) const
{
  oLongitudinal = _finalDegrees[0];
  oTransversal = _finalDegrees[1];
}

void KORAnalyticMatchSurfaceMk2::SetHomogenization(long iHomogenization)
{
  _homogenization = iHomogenization;
  _requestedLongitudinal = 0;
}

long KORAnalyticMatchSurfaceMk2::GetHomogenization() const { return _homogenization; }
void KORAnalyticMatchSurfaceMk2::SetDiffusion(long iDiffusion) { _diffusion = iDiffusion; }
long KORAnalyticMatchSurfaceMk2::GetDiffusion() const { return _diffusion; }
void KORAnalyticMatchSurfaceMk2::SetPropagation(long iDiffusion) { SetDiffusion(iDiffusion); }
long KORAnalyticMatchSurfaceMk2::GetPropagation() const { return GetDiffusion(); }
void KORAnalyticMatchSurfaceMk2::SetHomogeneization(long iHomogenization) { SetHomogenization(iHomogenization); }
long KORAnalyticMatchSurfaceMk2::GetHomogeneization() const { return GetHomogenization(); }
void KORAnalyticMatchSurfaceMk2::GetDegree(long& oLongitudinal, long& oTransversal) const
{
  GetDegrees(oLongitudinal, oTransversal);
}
void KORAnalyticMatchSurfaceMk2::SetDegreeLongi(long iDegree) { SetLongitudinalDegree(iDegree); }
void KORAnalyticMatchSurfaceMk2::SetDegreeTrans(long iDegree) { SetTransversalDegree(iDegree); }

// ---- Tensions and directions ----

void KORAnalyticMatchSurfaceMk2::SetTangentParameter(const KORLaw* iLaw)
{
  _tangentLaw = iLaw;
  EvalCrossTangentRatios();
}

void KORAnalyticMatchSurfaceMk2::GetTangentParameter(KORLaw*& oLaw) const { oLaw = const_cast<KORLaw*>(_tangentLaw); }

void KORAnalyticMatchSurfaceMk2::SetTangentContinuity(long iMode) { _tangentContinuity = iMode; }
long KORAnalyticMatchSurfaceMk2::GetTangentContinuity() const { return _tangentContinuity; }

void KORAnalyticMatchSurfaceMk2::SetCrossTangentRatio(long iMode)
{
  _ratioMode = iMode;
  EvalCrossTangentRatios();
}

long KORAnalyticMatchSurfaceMk2::GetCrossTangentRatio() const { return _ratioMode; }

void KORAnalyticMatchSurfaceMk2::SetTangentDirection(long iBeginFlag, long iEndFlag, const KORLaw* iLaw)
{
  _directionFlags[0] = iBeginFlag;
  _directionFlags[1] = iEndFlag;
  _directionLaw = iLaw;
  EvalCrossTangentAngles();
}

void KORAnalyticMatchSurfaceMk2::GetTangentDirection(long& oBeginFlag, long& oEndFlag, KORLaw*) const
{
  oBeginFlag = _directionFlags[0];
  oEndFlag = _directionFlags[1];
}

void KORAnalyticMatchSurfaceMk2::SetBeginNormalAngle(double iAngle) { _normalAngles[0] = iAngle; }
void KORAnalyticMatchSurfaceMk2::SetEndNormalAngle(double iAngle) { _normalAngles[1] = iAngle; }

void KORAnalyticMatchSurfaceMk2::GetNormalAngle(double& oBegin, double& oEnd) const
{
  oBegin = _normalAngles[0];
  oEnd = _normalAngles[1];
}

void KORAnalyticMatchSurfaceMk2::SetTangencyRatio(double iRatio)
{
  KORFrFRemoveFromFactory(_factory, _ratioLaw);
  _ratioLaw = _factory->CreateConstantLaw(0.0, 1.0, iRatio);
  SetTangentParameter(_ratioLaw);
}

void KORAnalyticMatchSurfaceMk2::GetTangencyRatio(double& oBegin, double& oEnd) const
{
  oBegin = _tangentTensions[0];
  oEnd = _tangentTensions[1];
}

double KORAnalyticMatchSurfaceMk2::GetTangencyRatio() const
{
  return _ratioLaw ? _ratioLaw->Eval(0.0) : 0.5 * (_tangentTensions[0] + _tangentTensions[1]);
}

void KORAnalyticMatchSurfaceMk2::SetBeginTangencyRatio(double iRatio)
{
  SetTangencyRatio(0.5 * (_tangentTensions[1] + iRatio));
}

void KORAnalyticMatchSurfaceMk2::SetEndTangencyRatio(double iRatio)
{
  SetTangencyRatio(0.5 * (_tangentTensions[0] + iRatio));
}

void KORAnalyticMatchSurfaceMk2::SetPlanarOption(long iMode, KORMathDirection* iDirection)
{
  _planarMode = iMode;
  if (iMode == 2 && iDirection)
    _planarDirection = *iDirection;
}

// ---- Creation ----

KORAnalyticMatchSurface* CreateAnalyticMatchSurface(KORGeoFactory* iFactory, const KORPLine* iBorder,
                                                    const KORCurve* iCurve, KORCrvLimits iLimits,
                                                    KORSkillValue iMode)
{
  if (!iBorder)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORPLine");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORGeoFactory");
  if (!dynamic_cast<KORNurbsSurface*>(iBorder->GetSurface()))
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORNurbsSurface");
  const KORIsoParameter iso = iBorder->IsIsoParametric();
  if (iso != KORIsoParameterU && iso != KORIsoParameterV)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnaMatchName, "KORIsoParametric");
  auto* match = new (std::nothrow) KORAnalyticMatchSurfaceMk2(iFactory, iBorder, iCurve, iLimits);
  if (!match)
    KORFrFRaise(0x20002, __FILE__, __LINE__, AnaMatchName);
  return KORFrFRunAtCreation(match, iMode);
}

void Remove(KORAnalyticMatchSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
