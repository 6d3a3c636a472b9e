#include "KORIntersectionSurSurWithInits.h"

#include "IntersectionsFromInits/KORInitialPointRules.h"
#include "IntersectionsFromInits/KORSurSurStartingPoints.h"
#include "KORGeoOpeThrow.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORSetOfSurParams.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurSurResultCurveWithInits.h"
#include "KORSurSurResultPoint.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <algorithm>
#include <fstream>
#include <istream>

KORIntersectionSurSurWithInits::KORIntersectionSurSurWithInits(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                               KORSurface* iSurface2)
  : KORIntersectionSurSurGen(iFactory, iSurface1, iSurface2)
{
  // Its starting points and end points steer the marching, which the closed forms do not follow.
  SetClosedForm(false);
}

KORIntersectionSurSurWithInits::~KORIntersectionSurSurWithInits() = default;

// In mode 2 every curve is a branch from initial points.
KORSurSurResultCurveWithInits* KORIntersectionSurSurWithInits::CurrentBranch()
{
  return static_cast<KORSurSurResultCurveWithInits*>(_curves.Current("GetEdgeCurve"));
}

void KORIntersectionSurSurWithInits::GetSingularPoints(KORSetOfCrvParams*& oParams)
{
  if (_startingPointsMode == 2)
    CurrentBranch()->TakeSingularPoints(oParams);
}

void KORIntersectionSurSurWithInits::GetExitPoints(KORSetOfCrvParams*& oParams)
{
  if (_startingPointsMode == 2)
    CurrentBranch()->TakeExitPoints(oParams);
}

const KORMathSetOfLongs* KORIntersectionSurSurWithInits::GetExitNumero()
{
  return _startingPointsMode == 2 ? CurrentBranch()->GetExitNumbers() : nullptr;
}

long KORIntersectionSurSurWithInits::AreThereSingularities()
{
  return _startingPointsMode == 2 && CurrentBranch()->HasSingularities() ? 1 : 0;
}

void KORIntersectionSurSurWithInits::SetLimits(KORSurLimits* iLimits1, KORSurLimits* iLimits2)
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::SetLimits(iLimits1, iLimits2);
    return;
  }
  KORSurLimits* limits[2] = {iLimits1, iLimits2};
  for (int i = 0; i < 2; ++i)
  {
    if (limits[i])
      _limitCopies[i] = std::make_unique<KORSurLimits>(*limits[i]);
  }
}

void KORIntersectionSurSurWithInits::ReachBoundaryOf(long iSurfaceIndex)
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::ReachBoundaryOf(iSurfaceIndex);
    return;
  }
  _reachBoundary[iSurfaceIndex == 0 ? 0 : 1] = 1;
}

void KORIntersectionSurSurWithInits::ReachBoundaryOf(KORSurface* iSurface)
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::ReachBoundaryOf(iSurface);
    return;
  }
  CheckOperand(iSurface, "ReachBoundaryOf");
  _reachBoundary[GetSurfaceIndex(iSurface)] = 1;
}

void KORIntersectionSurSurWithInits::SetExtrapol(unsigned char) {}

void KORIntersectionSurSurWithInits::SetNonCutting(unsigned char iNonCutting)
{
  if (_startingPointsMode != 2)
    KORIntersectionSurSurGen::SetNonCutting(iNonCutting);
  else
    _nonCutting = iNonCutting;
}

void KORIntersectionSurSurWithInits::SetOnlyBetweenInits(unsigned char iOnlyBetweenInits)
{
  if (_startingPointsMode != 2)
    KORIntersectionSurSurGen::SetOnlyBetweenInits(iOnlyBetweenInits);
  else
    _onlyBetweenInits = iOnlyBetweenInits;
}

void KORIntersectionSurSurWithInits::SetConvergeInit(unsigned char iConvergeInit)
{
  _convergeInit = iConvergeInit;
}

void KORIntersectionSurSurWithInits::ComputeImplicitSystem()
{
  KORIntersectionSurSurGen::ComputeImplicitSystem();
  if (_startingPointsMode == 2 && _initialPoints)
    _system->SetEndPoints(*_initialPoints);
}

void KORIntersectionSurSurWithInits::ForgetGlobalEquations()
{
  for (auto& equations : _equations)
  {
    for (const KORMathFunctionXY*& equation : equations)
      equation = nullptr;
  }
}

// The system copies its end points: it is told of every point the set gains.
void KORIntersectionSurSurWithInits::AppendInitialPoint(const double* iPoint)
{
  _initialPoints->AddPoint(iPoint);
  if (_system)
    _system->SetEndPoints(*_initialPoints);
}

void KORIntersectionSurSurWithInits::ConvergeOnIntersection(double* ioPoint) const
{
  double values[3];
  double norm = 0.;
  _system->Eval(ioPoint, values);
  if (_system->IsNull(ioPoint, values, norm))
    return;
  double tangent[4];
  if (_system->EvalTangent(ioPoint, tangent) != 0)
    return;
  double constant = 0.;
  for (int j = 0; j < 4; ++j)
    constant -= tangent[j] * ioPoint[j];
  double solved[4] = {ioPoint[0], ioPoint[1], ioPoint[2], ioPoint[3]};
  // A point that does not converge is kept as the caller gave it.
  if (_system->SolveOnHyperPlane(*_systemDomain, tangent, constant, solved) == 0)
    std::copy(solved, solved + 4, ioPoint);
}

void KORIntersectionSurSurWithInits::SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2,
                                                       KORIntersectionSign* iSigns, double* iTangents,
                                                       unsigned char iMode)
{
  const long count = iOnSurface1.GetNumberOfPoints();
  if (iOnSurface2.GetNumberOfPoints() < count)
    KORGeoOpeThrowInputError(0x20003, "KORSetOfSurParams", "SetStartingPoints", "KORIntersectionSurSur");
  _deformationCount = 0;
  _startingPointsMode = 2;
  ForgetGlobalEquations();
  ComputeImplicitSystem();
  ComputeDomain();
  _points.Clear();
  _initialPointCount = count;
  _givenCount = count;
  if (_initialPoints)
    _initialPoints->Reset();
  else
    _initialPoints = std::make_unique<KORMathSetOfPointsND>(4);
  _hasSigns = iSigns != nullptr;
  _signs.assign(iSigns, iSigns ? iSigns + count : iSigns);
  _hasTangents = iTangents != nullptr;
  _tangents.assign(iTangents, iTangents ? iTangents + 4 * count : iTangents);

  KORSurSurStartingPoints record;
  record.points.resize(4 * static_cast<size_t>(count));
  for (long i = 0; i < count; ++i)
  {
    KORSurParam onFirst;
    KORSurParam onSecond;
    iOnSurface1.GetPoint(i, onFirst);
    iOnSurface2.GetPoint(i, onSecond);
    double* x = record.points.data() + 4 * i;
    onFirst.GetParams(x[0], x[1]);
    onSecond.GetParams(x[2], x[3]);
  }
  record.tags[0] = _surfaces[0]->GetPersistentTag();
  record.tags[1] = _surfaces[1]->GetPersistentTag();
  record.hasSigns = _hasSigns;
  record.signs = _signs;
  record.hasTangents = _hasTangents;
  record.tangents = _tangents;
  record.flag = iMode;
  record.options.convergeInit = _convergeInit;
  SaveStartingPointsForDebug(record);

  for (long i = 0; i < count; ++i)
  {
    double x[4];
    std::copy_n(record.points.data() + 4 * i, 4, x);
    if (_convergeInit)
      ConvergeOnIntersection(x);
    AppendInitialPoint(x);
    const long type = InitialPointType(i);
    if (type == KORInitPointType::Deformation)
      ++_deformationCount;
    StorePointSolution(x, type);
  }
}

void KORIntersectionSurSurWithInits::SetStartingPointsFromStream(std::istream& ioStream)
{
  const KORSurSurStartingPoints record = KORReadStartingPoints(ioStream);
  const long count = record.GetNumberOfPoints();
  KORSurParam first;
  KORSurParam second;
  _surfaces[0]->CreateParam(0., 0., first);
  _surfaces[1]->CreateParam(0., 0., second);
  KORSetOfSurParams onFirst(first, count);
  KORSetOfSurParams onSecond(second, count);
  onFirst.SetNumberOfPoints(count);
  onSecond.SetNumberOfPoints(count);
  for (long i = 0; i < count; ++i)
  {
    const double* x = record.points.data() + 4 * i;
    _surfaces[0]->CreateParam(x[0], x[1], first);
    _surfaces[1]->CreateParam(x[2], x[3], second);
    onFirst.SetPoint(i, first);
    onSecond.SetPoint(i, second);
  }
  std::vector<KORIntersectionSign> signs = record.signs;
  std::vector<double> tangents = record.tangents;
  _convergeInit = record.options.convergeInit;
  SetStartingPoints(onFirst, onSecond, record.hasSigns ? signs.data() : nullptr,
                    record.hasTangents ? tangents.data() : nullptr, record.flag);
  _reachBoundary[0] = record.options.reachBoundary[0] != 0 ? 1 : 0;
  _reachBoundary[1] = record.options.reachBoundary[1] != 0 ? 1 : 0;
  _nonCutting = record.options.nonCutting;
  _onlyBetweenInits = record.options.onlyBetweenInits;
}

void KORIntersectionSurSurWithInits::Reset()
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::Reset();
    return;
  }
  // The reach-boundary requests stay: a request made before Run is what the marching reads.
  RewindInitialPoints();
  _curves.Clear();
  _loops.Clear();
  _system.reset();
  _systemDomain.reset();
  ForgetGlobalEquations();
}

long KORIntersectionSurSurWithInits::InitialPointType(long iIndex) const
{
  return _hasSigns ? KORInitPointTypeOfSign(_signs[static_cast<size_t>(iIndex)]) : KORInitPointType::Ordinary;
}

// A run marks, reorients and adds points, and hands out new numbers: all that goes before the next.
void KORIntersectionSurSurWithInits::RewindInitialPoints()
{
  _points.Truncate(_givenCount);
  _initialPointCount = _givenCount;
  _deformationCount = 0;
  _deformationBranch = -2;
  if (_initialPoints)
    _initialPoints->Reset();
  const double none[4] = {0., 0., 0., 0.};
  for (long i = 0; i < _points.GetCount(); ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    point->SetPointType(InitialPointType(i));
    if (point->GetPointType() == KORInitPointType::Deformation)
      ++_deformationCount;
    point->SetTreatedType(KORInitTreated::Untreated);
    point->SetTangent(none);
    point->SetEntropy(0.);
    double x[4];
    point->GetPoint(x);
    _initialPoints->AddPoint(x);
  }
}

void KORIntersectionSurSurWithInits::Run2()
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::Run2();
    return;
  }
  SaveOptionsForDebug();
  Reset();
  ComputeTangents();
  if (ComputeConfusion() == 0)
  {
    MultiMarching();
    CleanSolutions();
  }
  ComputeIndexes();
}

void KORIntersectionSurSurWithInits::MultiMarching()
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::MultiMarching();
    return;
  }
  for (long i = 0; i < _points.GetCount(); ++i)
  {
    KORSurSurResultPoint* point = _points.Get(i);
    _currentNumber = static_cast<long>(point->GetEntropy());
    const long type = point->GetPointType();
    if (type == KORInitPointType::Deformation || type == KORInitPointType::NotMarched ||
        point->GetTreatedType() != KORInitTreated::Untreated)
      continue;
    _curvesDroppedByBorderStep = 0;
    const long curvesBefore = _curves.GetCount();
    SingleComponentMarching(point);
    point->SetTreatedType(KORInitTreated::Covered);
    for (long c = curvesBefore - _curvesDroppedByBorderStep; c < _curves.GetCount(); ++c)
    {
      for (long j = 0; j < _points.GetCount(); ++j)
      {
        KORSurSurResultPoint* other = _points.Get(j);
        if (other != point && other->GetTreatedType() == KORInitTreated::Untreated)
          _curves.Get(c)->EliminateInit(other, _resolution, 1);
      }
    }
  }
}

void KORIntersectionSurSurWithInits::ComputeIndexes()
{
  if (_startingPointsMode != 2)
  {
    KORIntersectionSurSurGen::ComputeIndexes();
    return;
  }
  for (long c = 0; c < _curves.GetCount(); ++c)
  {
    long first = 0;
    long last = 0;
    static_cast<KORSurSurResultCurveWithInits*>(_curves.Get(c))->GetExitIndexes(first, last);
    _curves.Get(c)->SetIndexes(first, last);
  }
}

std::filesystem::path KORIntersectionSurSurWithInits::GetOutputNameForDebug() const
{
  return KORStartingPointsDebugPath();
}

void KORIntersectionSurSurWithInits::SaveStartingPointsForDebug(const KORSurSurStartingPoints& iRecord)
{
  const std::filesystem::path path = GetOutputNameForDebug();
  if (path.empty())
    return;
  SaveSurfacesForDebug();
  std::ofstream file;
  if (KOROpenDebugFile(path, false, file))
    KORWriteStartingPoints(file, iRecord);
}

void KORIntersectionSurSurWithInits::SaveOptionsForDebug() const
{
  std::ofstream file;
  if (!KOROpenDebugFile(GetOutputNameForDebug(), true, file))
    return;
  KORSurSurInitsOptions options;
  options.reachBoundary[0] = _reachBoundary[0];
  options.reachBoundary[1] = _reachBoundary[1];
  options.nonCutting = _nonCutting;
  options.onlyBetweenInits = _onlyBetweenInits;
  KORWriteInitsOptions(file, options);
}
