#include "KORIntersectionSurSurWithInits.h"

#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "Frame/KORTemporaryObject.h"
#include "IntersectionsFromInits/KORInitialPointRules.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeometricObjectsInputError.h"
#include "KORIdenticalSurSur.h"
#include "KORMathAttrDecomposition.h"
#include "KORMathAttrList.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurSurResultCurveWithInits.h"
#include "KORSurSurResultCurveWithInitsOnBorder.h"
#include "KORSurSurResultPoint.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurBorderTrack.h"
#include "SurfaceIntersections/KORSurSurMarchingSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// What the marching from one initial point gives: its branches, each with the positions of the exits
// and singular points met along it and the numbers of the points met, in branch order.
struct KORInitBranchBundle
{
  struct Branch
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> points = std::make_unique<KORMathSetOfPointsNDWithVectors>(4);
    KORMathSetOfLongs exitPositions;
    KORMathSetOfLongs singularPositions;
    KORMathSetOfLongs exitNumbers;
    unsigned char curveType = 1;

    long LastPosition() const { return points->GetNumberOfPoints() - 1; }
  };
  std::vector<Branch> branches;
};

namespace
{
using Branch = KORInitBranchBundle::Branch;

// Each position e becomes |e + iOffset|: 1 - n reverses positions in a branch of n points.
void UpdateSet(KORMathSetOfLongs& ioSet, long iOffset)
{
  for (long i = 0; i < ioSet.GetNumberOfLongs(); ++i)
    ioSet[i] = std::labs(ioSet[i] + iOffset);
}

void Reverse(KORMathSetOfLongs& ioSet)
{
  const long count = ioSet.GetNumberOfLongs();
  for (long i = 0; i < count / 2; ++i)
    std::swap(ioSet[i], ioSet[count - 1 - i]);
}

// A marched branch read backwards, its positions counted from its new start.
void InvertBranch(Branch& ioBranch)
{
  const long count = ioBranch.points->GetNumberOfPoints();
  ioBranch.points->AutoInvert();
  for (KORMathSetOfLongs* set : {&ioBranch.exitPositions, &ioBranch.singularPositions, &ioBranch.exitNumbers})
    Reverse(*set);
  UpdateSet(ioBranch.exitPositions, 1 - count);
  UpdateSet(ioBranch.singularPositions, 1 - count);
}

// Appends iNext, whose first point is ioBranch's last, behind ioBranch.
void JoinBranch(Branch& ioBranch, const Branch& iNext)
{
  const long offset = ioBranch.points->GetNumberOfPoints() - 1;
  ioBranch.points->AddSet(*iNext.points, 1);
  for (long i = 1; i < iNext.exitPositions.GetNumberOfLongs(); ++i)
    ioBranch.exitPositions.AddLong(iNext.exitPositions[i] + offset);
  for (long i = 1; i < iNext.exitNumbers.GetNumberOfLongs(); ++i)
    ioBranch.exitNumbers.AddLong(iNext.exitNumbers[i]);
  for (long i = 0; i < iNext.singularPositions.GetNumberOfLongs(); ++i)
    ioBranch.singularPositions.AddLong(iNext.singularPositions[i] + offset);
}

// A linear confusion is a segment; otherwise its quintic data, lifted, are the curve's construction data.
void SetBorderConstruction(KORIntersectionCrvSurMk2& ioIntersection, const KORSurSurBorderTrack& iTrack,
                           KORSurSurResultCurveOnBorder& ioCurve)
{
  std::unique_ptr<KORMathSetOfPointsND> data[4];
  if (ioIntersection.IsLinearSol() || !iTrack.LiftQuinticData(ioIntersection, data))
  {
    ioCurve.SetIsALine();
    return;
  }
  ioCurve.SetConstructionData(data[0].release(), data[1].release(), data[2].release(), data[3].release());
}

constexpr KORMathDiagnostic kBorder = 1;
constexpr KORMathDiagnostic kClosed = 2;
constexpr KORMathDiagnostic kConstraint = 8;
constexpr KORMathDiagnostic kEndPoint = 16;
constexpr KORMathDiagnostic kSingular = 32;
constexpr KORMathDiagnostic kNoCurve = 128;
constexpr KORMathDiagnostic kExtendedBorder = 512;

// A march that a reach request let past the working domain ends on the surface's own boundary: a
// border end like any other, not a failed march.
KORMathDiagnostic BorderAsReached(KORMathDiagnostic iCode)
{
  return iCode == kExtendedBorder ? kBorder : iCode;
}

bool StopsOnAPoint(KORMathDiagnostic iCode)
{
  return iCode == kEndPoint || iCode == kSingular;
}

// The solver's options of a branch: they hold the attributes they list.
struct BranchOptions
{
  KORMathAttrString singularity{AttrSingularity, 1};
  KORMathAttrDecomposition decomposition;
  std::unique_ptr<KORMathAttrMultipleDomain> multipleDomain;
  KORMathAttrString withVectors{AttrWithVectors, 1};
  KORMathAttrString notInverse{AttrNotInverse, 1};
  KORMathAttrRepartition repartition;
  KORMathAttrList list;

  static constexpr long kGroupSizes[2] = {2, 2};

  BranchOptions(const KORMathIntervalND& iDomain, const KORMathIntervalND* iExtended, double iResolution)
    : decomposition(2, kGroupSizes)
    , repartition(30. * iResolution, 0.1 * iResolution, 0.1 * iDomain.Width())
  {
    list.AddAttribute(singularity);
    list.AddAttribute(decomposition);
    if (iExtended)
    {
      multipleDomain = std::make_unique<KORMathAttrMultipleDomain>(2, kGroupSizes, 4, *iExtended);
      list.AddAttribute(*multipleDomain);
    }
    list.AddAttribute(withVectors);
    list.AddAttribute(notInverse);
    list.AddAttribute(repartition);
  }
};
} // namespace

long KORIntersectionSurSurWithInits::IsGoodInit(long iType, const double* iPoint, double* ioTangent)
{
  bool onBorder = false;
  int flags[4] = {0, 0, 0, 0};
  for (long j = 0; j < 4; ++j)
  {
    if (std::fabs(ioTangent[j]) < 1e-10)
      ioTangent[j] = 0.;
    const double tolerance = (std::fabs(iPoint[j]) + 1.) * KOREpsg;
    if (std::fabs(ioTangent[j]) >= _resolution)
      continue;
    if (std::fabs(iPoint[j] - _systemDomain->GetMax(j)) < tolerance)
      flags[j] = 1;
    else if (std::fabs(iPoint[j] - _systemDomain->GetMin(j)) < tolerance)
      flags[j] = -1;
    if (flags[j] != 0)
    {
      ioTangent[j] = 0.;
      onBorder = true;
    }
  }
  if (!onBorder)
    return 0;
  if (const long stored = ComputeBorderSolution(iType, iPoint, ioTangent, flags))
    return stored;
  // A point running along a face is followed a little beyond it, so that the march does not stop at once.
  for (long j = 0; j < 4; ++j)
  {
    if (flags[2 * (j / 2)] == 0 && flags[2 * (j / 2) + 1] == 0)
      continue;
    _systemDomain->SetMin(j, _systemDomain->GetMin(j) - 1.);
    _systemDomain->SetMax(j, _systemDomain->GetMax(j) + 1.);
  }
  return 2;
}

// Restores a surface's working domain on every way out.
struct KORWorkingDomainGuard
{
  KORSurLimits& domain;
  const KORSurLimits saved;
  ~KORWorkingDomainGuard() { domain = saved; }
};

long KORIntersectionSurSurWithInits::ComputeBorderSolution(long iType, const double* iPoint, const double* iTangent,
                                                           const int* iFlags)
{
  const long curvesBefore = _curves.GetCount();
  for (long j = 0; j < 4; ++j)
  {
    if (iFlags[j] == 0)
      continue;
    const long s = j / 2;
    const long running = j % 2 == 0 ? j + 1 : j - 1;
    const KORIsoParameter iso = j % 2 == 0 ? KORIsoParameterU : KORIsoParameterV;
    KORWorkingDomainGuard guard{_domains[s], _domains[s]};
    double low[2];
    double high[2];
    _domains[s].GetExtremities(low[0], low[1], high[0], high[1]);
    double border[2] = {iFlags[j] < 0 ? low[0] : high[0], iFlags[j] < 0 ? low[1] : high[1]};
    if (!(iType == KORInitPointType::BothWays && !_onlyBetweenInits))
    {
      // The border from the point on, in the direction the tangent runs along it.
      border[running % 2] = iPoint[running];
      if (iTangent[running] > 0.)
        low[running % 2] = iPoint[running];
      else
        high[running % 2] = iPoint[running];
    }
    std::vector<long> partners;
    if (FindExitBorderPointCorrespondingTo(iPoint, j, partners))
    {
      if (partners.size() > 1 || (!_onlyBetweenInits && _nonCutting))
        return 0;
      const double partner = _initialPoints->GetPoint(partners[0])[running];
      if (iTangent[running] >= 0. && partner > iPoint[running])
        high[running % 2] = partner;
      else if (iTangent[running] <= 0. && partner < iPoint[running])
        low[running % 2] = partner;
      else
        return 0;
    }
    _domains[s].SetExtremities(low[0], low[1], high[0], high[1], _domains[s].GetReference());
    KORSurParam borderParam;
    _surfaces[s]->CreateParam(border[0], border[1], borderParam);
    KORCurve* curve = nullptr;
    try
    {
      curve = _surfaces[s]->ExtractIsoParametricCurve(iso, borderParam, _implicitFactory);
    }
    catch (const KORGeometricObjectsInputError&)
    {
      curve = nullptr;
    }
    const KORTemporaryObject curveGuard{_implicitFactory, curve};
    if (curve)
    {
      KORCrvLimits own;
      curve->GetLimits(own);
      KORSurLimits surfaceLimits;
      _surfaces[s]->GetLimits(surfaceLimits);
      KORCrvLimits cut = own;
      own.GetEquivalentLimits(surfaceLimits, _domains[s], iso, cut);
      curve->SetLimits(cut);
      IntersectFrontierSurface(s, curve, iso, borderParam);
    }
    if (_curves.GetCount() > curvesBefore)
      return 1;
  }
  // Borders met by earlier points may have given one curve twice.
  const long curvesFound = _curves.GetCount();
  CleanCurveSolutions();
  _curvesDroppedByBorderStep += curvesFound - _curves.GetCount();
  return 0;
}

// The number of the initial point at iPoint (within the resolution), else a new number.
long KORIntersectionSurSurWithInits::ExitNumberAt(const double* iPoint)
{
  double distance = 0.;
  const long nearest = _initialPoints->DistanceMin(iPoint, &distance);
  if (nearest >= 0 && _initialPoints->IsContaining(iPoint, _resolution))
    return nearest;
  return NewNumber();
}

// A curve of one surface against the other (iSurfaceIndex) within its working domain and the search box.
void KORIntersectionSurSurWithInits::RunConfusionSearch(KORIntersectionCrvSurMk2& ioIntersection, long iSurfaceIndex)
{
  ioIntersection.SetNoPointAtConfusionExtremity();
  ioIntersection.SetTolerance(_resolution);
  ioIntersection.SetLimits(_domains[iSurfaceIndex]);
  if (!_searchBox.IsEmpty())
    ioIntersection.SearchInBox(_searchBox);
  ioIntersection.Run();
}

void KORIntersectionSurSurWithInits::IntersectFrontierSurface(long iSurfaceIndex, KORCurve* iBorder,
                                                              KORIsoParameter iIso, const KORSurParam& iBorderParam)
{
  if (!iBorder)
    return;
  const long other = 1 - iSurfaceIndex;
  KORIntersectionCrvSurMk2 intersection(_implicitFactory, iBorder, _surfaces[other]);
  RunConfusionSearch(intersection, other);
  KORCrvLimits limits;
  iBorder->GetLimits(limits);
  KORSurLimits surfaceLimits;
  _surfaces[iSurfaceIndex]->GetLimits(surfaceLimits);
  // The border's parameter maps affinely onto the surface's: two of its values give the map.
  double ends[2][2];
  for (int e = 0; e < 2; ++e)
  {
    KORSurParam onBorder;
    surfaceLimits.GetEquivalentParam(limits, e == 0 ? limits.GetStartParam() : limits.GetEndParam(), iIso,
                                     iBorderParam, onBorder);
    onBorder.GetParams(ends[e][0], ends[e][1]);
  }
  const KORSurSurBorderTrack track = KORSurSurBorderTrack::Between(
    iSurfaceIndex, limits.GetStartParam().GetParam(), limits.GetEndParam().GetParam(), ends[0], ends[1]);
  intersection.BeginningCurve();
  while (intersection.NextCurve())
  {
    const auto* confusion = dynamic_cast<const KORMathSetOfPointsNDWithVectors*>(intersection.GetSetOfPoints());
    if (!confusion || confusion->GetNumberOfPoints() < 2)
      continue;
    KORMathSetOfPointsNDTwoTangents* points = track.LiftConfusion(*confusion);
    const long last = points->GetNumberOfPoints() - 1;
    auto* numbers = new KORMathSetOfLongs();
    numbers->AddLong(ExitNumberAt(points->GetPoint(0)));
    numbers->AddLong(ExitNumberAt(points->GetPoint(last)));
    const long positions[2] = {0, last};
    auto* curve = new KORSurSurResultCurveWithInitsOnBorder(GetFactory(), _surfaces[0], _surfaces[1], points,
                                                            nullptr, numbers, new KORMathSetOfLongs(2, positions));
    SetBorderConstruction(intersection, track, *curve);
    StoreCurveSolution(curve);
  }
}

long KORIntersectionSurSurWithInits::ComputeExitIndex(long iEndIndex) const
{
  const double* end = _initialPoints->GetPoint(iEndIndex);
  for (long i = 0; i < _points.GetCount(); ++i)
  {
    const KORSurSurResultPoint* point = _points.Get(i);
    if (point->GetPointType() != KORInitPointType::NoTangent)
      continue;
    double x[4];
    point->GetPoint(x);
    if (_system->EqualPoints(x, end))
      return static_cast<long>(point->GetEntropy());
  }
  return iEndIndex;
}

long KORIntersectionSurSurWithInits::ValidNewInit(long iEndIndex) const
{
  if (iEndIndex < 0 || iEndIndex >= _points.GetCount())
    return 0;
  const KORSurSurResultPoint* point = _points.Get(iEndIndex);
  const long type = point->GetPointType();
  if (point->GetTreatedType() == KORInitTreated::Covered || type == KORInitPointType::Deformation ||
      type == KORInitPointType::NotMarched)
    return 0;
  return 1;
}

long KORIntersectionSurSurWithInits::ValidExitPoint(const double* iPoint, const double* iTangent, long iLastExit,
                                                    long iEndIndex) const
{
  if (!_hasSigns || iEndIndex < 0 || iEndIndex >= static_cast<long>(_signs.size()) || SignOf(iEndIndex) == 5)
    return 1;
  const KORSurSurPointFrame frame = KOREvalSurSurPointFrame(_representations, iPoint);
  const double w = frame.Along(1, iTangent) * (frame.normal[0] ^ frame.normal[1]);
  const KORIntersectionSign endSign = SignOf(iEndIndex);
  if (!((w < 0. && endSign != -1) || (w > 0. && endSign != 1)))
    return 0;
  if (iLastExit >= _points.GetCount() || iLastExit >= static_cast<long>(_signs.size()))
    return 1;
  const KORIntersectionSign lastSign = SignOf(iLastExit);
  return (w < 0. && lastSign != 1) || (w > 0. && lastSign != -1) ? 1 : 0;
}

void KORIntersectionSurSurWithInits::ComputeBranch(const double* iPoint, const double* iTangent,
                                                   KORInitBranchBundle& ioBundle)
{
  std::unique_ptr<KORMathIntervalND> extended;
  if (_reachBoundary[0] || _reachBoundary[1])
  {
    // Reaching the boundary of a surface lets the other's parameters run over their whole range.
    extended = std::make_unique<KORMathIntervalND>(*_systemDomain);
    for (int s = 0; s < 2; ++s)
    {
      if (!_reachBoundary[s])
        continue;
      const KORSurface* other = _surfaces[1 - s];
      KORSurLimits limits;
      other->GetMaxLimits(limits);
      double low[2];
      double high[2];
      limits.GetExtremities(low[0], low[1], high[0], high[1]);
      for (int j = 0; j < 2; ++j)
      {
        extended->SetMin(2 * (1 - s) + j, low[j]);
        extended->SetMax(2 * (1 - s) + j, high[j]);
      }
    }
  }
  BranchOptions options(*_systemDomain, extended.get(), _resolution);
  KORMathSetOfPointsNDWithVectors piece(4);
  KORMathDiagnostic code = BorderAsReached(_system->Solve(*_systemDomain, iPoint, iTangent, piece, &options.list));
  if (piece.GetNumberOfPoints() == 0)
    return;
  double start[4];
  piece.GetPoint(0, start);
  if (StopsOnAPoint(code) && _system->EqualPoints(piece.GetPoint(piece.GetNumberOfPoints() - 1), start))
    code = kNoCurve;
  const bool onlyBetween = _onlyBetweenInits != 0;
  if (code == kNoCurve || (code == kBorder && onlyBetween))
    return;
  if (code != kBorder && code != kConstraint && code != kClosed && !StopsOnAPoint(code))
    return;

  const long branchIndex = static_cast<long>(ioBundle.branches.size());
  if (_deformationCount != 0 && !(code == kEndPoint && IsDeformationNeeded(_system->GetIndexEndPoint()) == 0))
  {
    std::vector<double> deformations(4 * static_cast<size_t>(std::max(_deformationCount, 0L)));
    GetDeformPoints(deformations.data());
    double best = 100. * _resolution * 100. * _resolution;
    if (piece.GetNumberOfPoints() > 2)
    {
      for (size_t e = 0; e + 4 <= deformations.size(); e += 4)
      {
        const double* point = deformations.data() + e;
        long first = 0;
        long second = 0;
        piece.GetClosestPoints(point, first, second);
        double foot[4];
        KORProjectPointOnSegmentND(4, point, piece.GetPoint(first), piece.GetPoint(second), foot);
        const double distance = KORSquareDistanceND(4, point, foot);
        if (distance < best)
        {
          best = distance;
          _deformationBranch = branchIndex;
          std::copy_n(point, 4, _deformationPoint);
        }
      }
    }
  }

  Branch branch;
  branch.exitPositions.AddLong(0);
  branch.exitNumbers.AddLong(_currentNumber);
  branch.points->AddSet(piece);
  if (code == kBorder || code == kConstraint)
  {
    branch.exitNumbers.AddLong(NewNumber());
    ioBundle.branches.push_back(std::move(branch));
    return;
  }
  if (code == kClosed)
  {
    branch.exitPositions.AddLong(branch.LastPosition());
    branch.exitNumbers.AddLong(_currentNumber);
  }
  while (StopsOnAPoint(code))
  {
    const long endIndex = _system->GetIndexEndPoint();
    if (code == kSingular)
    {
      branch.singularPositions.AddLong(branch.LastPosition());
      branch.exitNumbers.AddLong(NewNumber());
    }
    else
    {
      branch.exitPositions.AddLong(branch.LastPosition());
      branch.exitNumbers.AddLong(ComputeExitIndex(endIndex));
    }
    if (!_nonCutting || (code == kEndPoint && !ValidNewInit(endIndex)))
      break;
    double from[4];
    double along[4];
    piece.GetPoint(piece.GetNumberOfPoints() - 1, from);
    piece.GetVector(piece.GetNumberOfPoints() - 1, along);
    code = BorderAsReached(_system->Solve(*_systemDomain, from, along, piece, &options.list));
    const long last = piece.GetNumberOfPoints() - 1;
    if (last < 0)
      break;
    if (StopsOnAPoint(code))
    {
      if (_system->EqualPoints(piece.GetPoint(last), start))
        code = kClosed;
      else if (_system->EqualPoints(piece.GetPoint(0), piece.GetPoint(last)))
        code = kNoCurve;
    }
    if (code == kEndPoint &&
        !ValidExitPoint(piece.GetPoint(last), piece.GetVector(last),
                        branch.exitNumbers[branch.exitNumbers.GetNumberOfLongs() - 1], _system->GetIndexEndPoint()))
      code = kNoCurve;
    if (code == kNoCurve || (code == kBorder && onlyBetween))
      break;
    branch.points->AddSet(piece, 1);
    if (code == kClosed)
    {
      branch.exitPositions.AddLong(branch.LastPosition());
      branch.exitNumbers.AddLong(_currentNumber);
    }
    else if (code == kBorder || code == kConstraint)
    {
      branch.exitNumbers.AddLong(NewNumber());
      break;
    }
  }
  ioBundle.branches.push_back(std::move(branch));
}

void KORIntersectionSurSurWithInits::CleverInitSolve(const double* iPoint, const double* iTangent,
                                                     KORInitBranchBundle& ioBundle, bool iBothWays)
{
  KORInitBranchBundle forward;
  ComputeBranch(iPoint, iTangent, forward);
  const bool closes =
    !forward.branches.empty() &&
    _system->EqualPoints(iPoint, forward.branches.back().points->GetPoint(forward.branches.back().LastPosition()));
  KORInitBranchBundle backward;
  if (iBothWays && !closes)
  {
    double opposite[4];
    for (int j = 0; j < 4; ++j)
      opposite[j] = -iTangent[j];
    ComputeBranch(iPoint, opposite, backward);
  }
  if (backward.branches.empty())
  {
    for (Branch& branch : forward.branches)
      ioBundle.branches.push_back(std::move(branch));
    return;
  }
  for (auto branch = backward.branches.rbegin(); branch != backward.branches.rend(); ++branch)
  {
    InvertBranch(*branch);
    ioBundle.branches.push_back(std::move(*branch));
  }
  // The first forward branch goes on from the initial point where the last backward one ends.
  for (size_t k = 0; k < forward.branches.size(); ++k)
  {
    if (k == 0)
      JoinBranch(ioBundle.branches.back(), forward.branches[0]);
    else
      ioBundle.branches.push_back(std::move(forward.branches[k]));
  }
}

void KORIntersectionSurSurWithInits::SingleComponentMarching(KORSurSurResultPoint* iStart)
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::SingleComponentMarching(iStart);
    return;
  }
  ComputeDomain();
  ComputeImplicitSystem();
  double x[4];
  double tangent[4];
  iStart->GetImplicitSystemStartPoint(x, tangent);
  const long type = iStart->GetPointType();
  const KORMathIntervalND domain = *_systemDomain;
  const long goodInit = IsGoodInit(type, x, tangent);
  TurnTowardsBorderPartner(type, x, tangent);
  KORInitBranchBundle bundle;
  try
  {
    if (!StraightSegment(x, tangent, bundle))
      CleverInitSolve(x, tangent, bundle, type == KORInitPointType::BothWays);
  }
  catch (const KORMathInputError&)
  {
    *_systemDomain = domain;
    iStart->SetTreatedType(KORInitTreated::Covered);
    return;
  }
  if (goodInit == 1)
  {
    // The border curve found stands for the point; a marched branch as well makes it redundant.
    if (bundle.branches.empty())
      return;
    const long redundant = _curves.GetCount() - static_cast<long>(bundle.branches.size());
    if (redundant >= 0)
      _curves.Get(redundant)->SetCurveFlag(1);
  }
  if (goodInit == 2)
    *_systemDomain = domain;
  StoreBranches(iStart, bundle);
}

// On a border, a point marches towards the initial point facing it along that border.
void KORIntersectionSurSurWithInits::TurnTowardsBorderPartner(long iType, const double* iPoint, double* ioTangent)
{
  if (_points.GetCount() <= 1)
    return;
  long along = -1;
  for (long j = 0; j < 4; ++j)
  {
    if (std::fabs(ioTangent[j]) < 10. * _resolution)
      along = j;
  }
  std::vector<long> partners;
  if (along < 0 || !FindExitBorderPointCorrespondingTo(iPoint, along, partners) || partners[0] >= _points.GetCount())
    return;
  const long partnerType = _points.Get(partners[0])->GetPointType();
  if (partnerType != KORInitPointType::Crossing && partnerType != KORInitPointType::Deformation &&
      iType != KORInitPointType::Crossing)
    return;
  double towards[4];
  _points.Get(partners[0])->GetPoint(towards);
  double length = 0.;
  double dot = 0.;
  for (int j = 0; j < 4; ++j)
  {
    towards[j] -= iPoint[j];
    length += towards[j] * towards[j];
    dot += towards[j] * ioTangent[j];
  }
  if (length <= KORSqrtEpsg)
    return;
  const double scale = (dot < 0. ? -1. : 1.) / std::sqrt(length);
  for (int j = 0; j < 4; ++j)
    ioTangent[j] = scale * towards[j];
}

void KORIntersectionSurSurWithInits::StoreBranches(KORSurSurResultPoint* iStart, KORInitBranchBundle& ioBundle)
{
  for (size_t k = 0; k < ioBundle.branches.size(); ++k)
  {
    Branch& branch = ioBundle.branches[k];
    if (!IsCurveValid(*branch.points, 0))
    {
      iStart->SetTreatedType(KORInitTreated::Rejected);
      continue;
    }
    const bool deformed = static_cast<long>(k) == _deformationBranch;
    auto* singular =
      branch.singularPositions.GetNumberOfLongs() > 0 ? new KORMathSetOfLongs(branch.singularPositions) : nullptr;
    auto* curve = new KORSurSurResultCurveWithInits(
      GetFactory(), _surfaces[0], _surfaces[1], branch.points.release(), branch.curveType, _system.get(),
      _systemDomain.get(), singular, new KORMathSetOfLongs(branch.exitNumbers),
      new KORMathSetOfLongs(branch.exitPositions), deformed ? 1 : 0, _pointCountAtTangents);
    if (deformed)
      curve->SetDeformPoint(_deformationPoint);
    if (branch.curveType == 0)
      curve->SetIsALine();
    StoreCurveSolution(curve);
    iStart->SetTreatedType(KORInitTreated::Covered);
  }
}

long KORIntersectionSurSurWithInits::ComputeConfusion()
{
  KORIdenticalSurSur* identical = CreateIdentical(GetFactory(), _surfaces[0], _surfaces[1], BASIC);
  const bool same = identical && identical->IsIdentical();
  Remove(identical);
  if (same)
  {
    // The surfaces are one: the curve joins the first initial point to the last.
    const long last = _initialPointCount - 1;
    if (last < 1 || last >= _points.GetCount())
      return 1;
    double first[4];
    double end[4];
    _points.Get(0)->GetPoint(first);
    _points.Get(last)->GetPoint(end);
    double chord[4];
    double length = 0.;
    for (int j = 0; j < 4; ++j)
    {
      chord[j] = end[j] - first[j];
      length += chord[j] * chord[j];
    }
    if (length > KOREpsg)
    {
      for (double& c : chord)
        c /= std::sqrt(length);
    }
    auto* points = new KORMathSetOfPointsNDTwoTangents(4);
    points->AddPoint(first);
    points->AddPoint(end);
    points->SetFirstTangent(chord);
    points->SetLastTangent(chord);
    const long numbers[2] = {0, last};
    const long positions[2] = {0, 1};
    auto* curve = new KORSurSurResultCurveWithInits(GetFactory(), _surfaces[0], _surfaces[1], points, 0, _system.get(),
                                                    _systemDomain.get(), nullptr, new KORMathSetOfLongs(2, numbers),
                                                    new KORMathSetOfLongs(2, positions), 0, _initialPointCount);
    StoreCurveSolution(curve);
    return 1;
  }
  if (!_onlyBetweenInits || _initialPoints->GetNumberOfPoints() != 2)
    return 0;
  return ComputeConfusionBetweenInits();
}

// Two initial points whose p-line on the first surface lies on the second: that segment is the result.
long KORIntersectionSurSurWithInits::ComputeConfusionBetweenInits()
{
  double x0[4];
  double x1[4];
  _points.Get(0)->GetPoint(x0);
  _points.Get(1)->GetPoint(x1);
  KORSurface* first = _surfaces[0];
  KORSurParam from;
  KORSurParam to;
  first->CreateParam(x0[0], x0[1], from);
  first->CreateParam(x1[0], x1[1], to);
  KORPLine* line = _implicitFactory->CreatePLine(from, to, first);
  const KORTemporaryObject lineGuard{_implicitFactory, line};
  KORIntersectionCrvSurMk2 intersection(_implicitFactory, line, _surfaces[1]);
  RunConfusionSearch(intersection, 1);
  if (intersection.GetNumberOfCurves() != 1)
    return 0;
  intersection.BeginningCurve();
  intersection.NextCurve();
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  KORCrvParam start;
  KORCrvParam end;
  intersection.GetCurveBoundaries(start, end);
  const double tolerance = _resolution;
  long orientation = -1;
  if (std::fabs(start - lineLimits.GetStartParam()) < tolerance)
    orientation = 0;
  else if (std::fabs(start - lineLimits.GetEndParam()) < tolerance)
    orientation = 1;
  if (orientation < 0)
    return 0;
  const auto* confusion = dynamic_cast<const KORMathSetOfPointsNDWithVectors*>(intersection.GetSetOfPoints());
  if (!confusion || confusion->GetNumberOfPoints() < 2)
    return 0;
  // The line runs from the first initial point's (u1, v1) to the second's over its limits.
  const KORSurSurBorderTrack track = KORSurSurBorderTrack::Between(
    0, lineLimits.GetStartParam().GetParam(), lineLimits.GetEndParam().GetParam(), x0, x1);
  KORMathSetOfPointsNDTwoTangents* points = track.LiftConfusion(*confusion);
  const long numbers[2] = {orientation, 1 - orientation};
  const long positions[2] = {0, points->GetNumberOfPoints() - 1};
  auto* curve = new KORSurSurResultCurveWithInitsOnBorder(GetFactory(), _surfaces[0], _surfaces[1], points, nullptr,
                                                          new KORMathSetOfLongs(2, numbers),
                                                          new KORMathSetOfLongs(2, positions));
  SetBorderConstruction(intersection, track, *curve);
  StoreCurveSolution(curve);
  return 1;
}

bool KORIntersectionSurSurWithInits::FindExitBorderPointCorrespondingTo(const double* iPoint, long iCoordinate,
                                                                        std::vector<long>& oPartners)
{
  if (_points.GetCount() <= 1)
    return false;
  KORMathPoint place;
  EvalPoint(iPoint, place);
  const double reach = (std::fabs(iPoint[iCoordinate]) + 1.) * _resolution;
  KORMathPoint previous;
  for (long k = 0; k < _initialPoints->GetNumberOfPoints(); ++k)
  {
    const double* candidate = _initialPoints->GetPoint(k);
    if (std::fabs(candidate[iCoordinate] - iPoint[iCoordinate]) >= reach)
      continue;
    KORMathPoint candidatePlace;
    EvalPoint(candidate, candidatePlace);
    if (IsIdenticalPoint(iPoint, place, candidate, candidatePlace, -1))
      continue;
    if (!oPartners.empty() &&
        IsIdenticalPoint(_initialPoints->GetPoint(oPartners.back()), previous, candidate, candidatePlace, -1))
      continue;
    oPartners.push_back(k);
    previous = candidatePlace;
  }
  return !oPartners.empty();
}

// The intersection as a straight segment from the point, cut at the initial points facing it along a
// border: each piece a branch of its own.
bool KORIntersectionSurSurWithInits::StraightSegment(const double* iPoint, const double* iTangent,
                                                     KORInitBranchBundle& ioBundle)
{
  double tangent[4] = {iTangent[0], iTangent[1], iTangent[2], iTangent[3]};
  KORMathSetOfPointsNDWithVectors segment(4);
  if (!KORTangentSolve(MarchingSupport(), iPoint, tangent, _startingPointsMode, true, segment))
    return false;
  const double* start = segment.GetPoint(0);
  const double* along = segment.GetVector(0);
  long across = 0;
  for (long j = 0; j < 4; ++j)
  {
    if (std::fabs(along[j]) < _resolution)
      across = j;
  }
  std::vector<long> partners;
  FindExitBorderPointCorrespondingTo(start, across, partners);
  Branch branch;
  branch.curveType = 0;
  branch.points->AddPointWithVector(start, along);
  branch.exitPositions.AddLong(0);
  branch.exitNumbers.AddLong(_currentNumber);
  for (const long partner : partners)
  {
    const double* end = _initialPoints->GetPoint(partner);
    branch.points->AddPointWithVector(end, along);
    branch.exitPositions.AddLong(1);
    branch.exitNumbers.AddLong(partner);
    ioBundle.branches.push_back(std::move(branch));
    branch = Branch();
    branch.curveType = 0;
    branch.points->AddPointWithVector(end, along);
    branch.exitPositions.AddLong(0);
    branch.exitNumbers.AddLong(partner);
  }
  branch.points->AddPointWithVector(segment.GetPoint(1), along);
  branch.exitPositions.AddLong(1);
  branch.exitNumbers.AddLong(partners.empty() ? _points.GetCount() - 1 : _points.GetCount());
  ioBundle.branches.push_back(std::move(branch));
  return true;
}
