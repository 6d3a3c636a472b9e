#include "KORIntersectionTriSurImp.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSystem.h"

#include <memory>

namespace
{
enum class TriSurKind
{
  Plane,
  Canonical,
  Other
};

TriSurKind KindOf(const KORSurface* iRepresentation)
{
  using namespace KORSurfaceTypeCode;
  if (iRepresentation->IsATypeOf(Plane))
    return TriSurKind::Plane;
  if (iRepresentation->IsATypeOf(Cylinder) || iRepresentation->IsATypeOf(Cone) || iRepresentation->IsATypeOf(Sphere) ||
      iRepresentation->IsATypeOf(Torus))
    return TriSurKind::Canonical;
  return TriSurKind::Other;
}
} // namespace

KORIntersectionTriSurImp::KORIntersectionTriSurImp(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   KORSurface* iSurface2, KORSurface* iSurface3)
  : KORIntersectionTriSur(iFactory), _surfaces{iSurface1, iSurface2, iSurface3},
    _representations{KORRepresentationOf(iSurface1), KORRepresentationOf(iSurface2), KORRepresentationOf(iSurface3)},
    _tolerance(iFactory->GetResolution(KORResolutionC0)), _maker(&KOROperatorMaker::Standard())
{
  for (int i = 0; i < 3; ++i)
    _surfaces[i]->GetLimits(_limits[i]);
}

KORIntersectionTriSurImp::~KORIntersectionTriSurImp() = default;

void KORIntersectionTriSurImp::Reset()
{
  // The table keeps its room for the next run.
  _solutions.clear();
  _current = -1;
}

void KORIntersectionTriSurImp::SetLimits(const KORSurLimits* iLimits1, const KORSurLimits* iLimits2,
                                         const KORSurLimits* iLimits3)
{
  const KORSurLimits* limits[3] = {iLimits1, iLimits2, iLimits3};
  for (int i = 0; i < 3; ++i)
  {
    if (limits[i])
      _limits[i] = *limits[i];
  }
}

std::array<int, 3> KORIntersectionTriSurImp::SortSurfaces() const
{
  const TriSurKind k0 = KindOf(_representations[0]);
  const TriSurKind k1 = KindOf(_representations[1]);
  const TriSurKind k2 = KindOf(_representations[2]);
  constexpr TriSurKind P = TriSurKind::Plane;
  constexpr TriSurKind C = TriSurKind::Canonical;
  if (k0 == P)
  {
    if (k1 == P)
      return {0, 1, 2};
    if (k2 == P)
      return {0, 2, 1};
    return k1 != C && k2 == C ? std::array<int, 3>{0, 2, 1} : std::array<int, 3>{0, 1, 2};
  }
  if (k1 == P)
  {
    if (k2 == P)
      return {1, 2, 0};
    if (k0 == C)
      return {1, 0, 2};
    return k2 == C ? std::array<int, 3>{1, 2, 0} : std::array<int, 3>{1, 0, 2};
  }
  if (k2 == P)
  {
    if (k0 == C)
      return {2, 0, 1};
    return k1 == C ? std::array<int, 3>{2, 1, 0} : std::array<int, 3>{2, 0, 1};
  }
  if (k0 == C)
    return k2 == C ? std::array<int, 3>{0, 2, 1} : std::array<int, 3>{0, 1, 2};
  if (k1 == C)
    return k2 == C ? std::array<int, 3>{1, 2, 0} : std::array<int, 3>{1, 0, 2};
  return k2 == C ? std::array<int, 3>{2, 0, 1} : std::array<int, 3>{0, 1, 2};
}

int KORIntersectionTriSurImp::Run()
{
  Reset();
  RunGeneral();
  BeginningPoint();
  return 0;
}

bool KORIntersectionTriSurImp::Reconverge(double (&ioValues)[6]) const
{
  KORMathIntervalND box(6);
  for (int i = 0; i < 3; ++i)
  {
    double uMin = 0.;
    double vMin = 0.;
    double uMax = 0.;
    double vMax = 0.;
    _limits[i].GetExtremities(uMin, vMin, uMax, vMax);
    box.SetMin(2 * i, uMin);
    box.SetMax(2 * i, uMax);
    box.SetMin(2 * i + 1, vMin);
    box.SetMax(2 * i + 1, vMax);
  }
  constexpr double noOffsets[3] = {0., 0., 0.};
  // The system reads the surfaces' equations: they stay locked while it solves.
  const KOREquationUse<KORSurface> uses[3] = {KOREquationUse<KORSurface>(_surfaces[0]),
                                              KOREquationUse<KORSurface>(_surfaces[1]),
                                              KOREquationUse<KORSurface>(_surfaces[2])};
  const std::unique_ptr<KORMathSystem> system(
    _maker->CreateSystem6x6s(_surfaces[0], _surfaces[1], _surfaces[2], noOffsets));
  return system->SolveSafeNewton(box, ioValues);
}

void KORIntersectionTriSurImp::StoreReconverged(Triple& ioTriple)
{
  double values[6];
  for (int i = 0; i < 3; ++i)
    ioTriple[i].GetParams(values[2 * i], values[2 * i + 1]);
  const double before[6] = {values[0], values[1], values[2], values[3], values[4], values[5]};
  const bool converged = Reconverge(values);
  // A failed solve may leave anything: the triple found is kept, when its three images agree.
  const double* kept = converged ? values : before;
  for (int i = 0; i < 3; ++i)
    _surfaces[i]->CreateParam(kept[2 * i], kept[2 * i + 1], ioTriple[i]);
  if (!converged)
  {
    const KORMathPoint first = KORSurfacePointAt(*_surfaces[0], ioTriple[0]);
    if (first.DistanceTo(KORSurfacePointAt(*_surfaces[1], ioTriple[1])) > _tolerance ||
        first.DistanceTo(KORSurfacePointAt(*_surfaces[2], ioTriple[2])) > _tolerance)
      return;
  }
  StorePointSolution(ioTriple);
}

void KORIntersectionTriSurImp::StorePointSolution(const Triple& iTriple)
{
  for (int i = 0; i < 3; ++i)
  {
    if (!_limits[i].IsContaining(iTriple[i], _tolerance))
      return;
  }
  double confusionTolerance = 2. * KOREpsg;
  for (const Triple& stored : _solutions)
  {
    bool confused = true;
    for (int i = 0; i < 3 && confused; ++i)
    {
      KORConfusionPtOnSurPtOnSurMk2 confusion(stored[i], iTriple[i], _surfaces[i], confusionTolerance);
      confusion.Run();
      confused = confusion.GetConfusion() != 0;
    }
    if (confused)
      return;
  }
  if (_solutions.size() == _solutions.capacity())
    _solutions.reserve(2 * _solutions.capacity() + 1);
  _solutions.push_back(iTriple);
}

bool KORIntersectionTriSurImp::NextPoint()
{
  if (_current < GetNumberOfPoints())
    ++_current;
  return _current < GetNumberOfPoints();
}

namespace
{
void CheckCurrentPoint(long iCurrent, long iCount, const char* iGetter)
{
  if (iCurrent < 0 || iCurrent >= iCount)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iGetter);
}
} // namespace

void KORIntersectionTriSurImp::GetSurParam(KORSurParam& oParam1, KORSurParam& oParam2, KORSurParam& oParam3) const
{
  CheckCurrentPoint(_current, GetNumberOfPoints(), "GetSurParam");
  const Triple& triple = _solutions[static_cast<std::size_t>(_current)];
  oParam1 = triple[0];
  oParam2 = triple[1];
  oParam3 = triple[2];
}

KORPointOnSurface* KORIntersectionTriSurImp::GetPointOnSurface(KORSurface* iSurface) const
{
  CheckCurrentPoint(_current, GetNumberOfPoints(), "GetPointOnSurface");
  const int index = iSurface == _surfaces[1] ? 1 : (iSurface == _surfaces[2] ? 2 : 0);
  return GetFactory()->CreatePointOnSurface(_solutions[static_cast<std::size_t>(_current)][index], _surfaces[index]);
}

KORCartesianPoint* KORIntersectionTriSurImp::GetCartesianPoint() const
{
  CheckCurrentPoint(_current, GetNumberOfPoints(), "GetCartesianPoint");
  return GetFactory()->CreateCartesianPoint(
    KORSurfacePointAt(*_surfaces[0], _solutions[static_cast<std::size_t>(_current)][0]));
}
