#include "KORExtruder.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KOREdgeCurve.h"
#include "KORExtruded.h"
#include "KORExtrudedCurve.h"
#include "KORExtrudedInstance.h"
#include "KORExtrudedSurface.h"
#include "KORExtrudedTopSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMacroPoint.h"
#include "KORMapGeometry.h"
#include "KORMathFunctionX.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// The products' map: bucket hint and entries per bucket.
constexpr int kExtruderMapBuckets = 64;
constexpr int kExtruderMapEntriesPerBucket = 16;
// The table's least capacity.
constexpr int kExtruderLeastWidth = 64;
constexpr int kExtruderLeastHeight = 4;
// Parametric slack of the limit containment of snapping.
constexpr double kSnapLimitsTolerance = 1e-9;
} // namespace

KORExtruder::KORExtruder(KORGeoFactory* iFactory)
  : _map(std::make_unique<KORMapGeometry>(kExtruderMapBuckets, kExtruderMapEntriesPerBucket)), _factory(iFactory)
{
}

KORExtruder::~KORExtruder()
{
  if (_factory)
  {
    for (KORGeometry* surface : _replacedSurfaces)
      _factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
  }
  _factory = nullptr;
  _existingSurfaces = nullptr;
}

void KORExtruder::SetProfileBody(KORBody*) {}

void KORExtruder::SetCenterBody(KORBody*) {}

void KORExtruder::GetDiscontinuityVerticesOnCenter(KORListPtrKORGeometry&) {}

void KORExtruder::SetExistingSurfaces(KORListPtrKORSurface* iSurfaces)
{
  _existingSurfaces = iSurfaces;
  if (!_existingSurfaces)
    return;
  for (int i = _existingSurfaces->Size(); i >= 2; --i)
  {
    if (_existingSurfaces->Locate((*_existingSurfaces)[i]) < i)
      _existingSurfaces->RemovePosition(i);
  }
  FilterExistingSurfaces();
}

void KORExtruder::GetEquivalentPoints(const KOREdgeCurve*, const KOREdgeCurve*, const KORSurface*, long,
                                      const KORCrvParam*, const KORCrvParam*, KORSurParam*)
{
  KORGeoThrowIntError(7, "GeoObIntMethodCall", "GetEquivalentPoints", "KORExtruder sub class");
}

void KORExtruder::SetCenterCurves(KORListPtrKORCurve& iCurves, KORRawCollint& iOrientations)
{
  _centerCurves = iCurves;
  _centerOrientations = iOrientations;
}

long KORExtruder::GetCenterCurvesCount() const { return _centerCurves.Size(); }

void KORExtruder::GetCenterCurve(const KORCurve* iCurve, long& oIndex, short& oOrientation) const
{
  oIndex = _centerCurves.Locate(iCurve) - 1;
  if (oIndex >= 0 && oIndex < _centerOrientations.Size())
    oOrientation = static_cast<short>(_centerOrientations[static_cast<int>(oIndex) + 1]);
}

KORExtruded* KORExtruder::CreateExtruded(KORGeometry* iProfile, KORCrvLimits* iProfileLimits, KORGeometry* iCenter,
                                         KORCrvLimits* iCenterLimits, KORListPtrKORExtruded& iNeighbours,
                                         KORListPtrKORGeometry& iSupportGeometries, KORRawCollint& iIntegers,
                                         KORExtruder::Continuity iContinuity)
{
  return new KORExtruded(iProfile, iProfileLimits, iCenter, iCenterLimits, iNeighbours, iSupportGeometries, iIntegers,
                         this, iContinuity);
}

KORExtruded* KORExtruder::Locate(KORGeometry* iProfile, KORGeometry* iCenter) const
{
  if (!ShareCenterGeometry())
    return nullptr;
  void* value = nullptr;
  return _map->Locate(iProfile, iCenter, value) ? static_cast<KORExtruded*>(value) : nullptr;
}

void KORExtruder::Append(KORGeometry* iProfile, KORGeometry* iCenter, KORExtruded* iProduct)
{
  _map->Insert(iProfile, iCenter, iProduct);
}

// ---- Table ----

KORExtrudedInstance* KORExtruder::GetCell(int iRow, int iColumn) const
{
  if (iRow < 0 || iColumn < 0 || iRow >= _height || iColumn >= _width)
    return nullptr;
  return _table[static_cast<size_t>(iRow) * _width + iColumn];
}

void KORExtruder::Subscribe(KORExtrudedInstance* iInstance)
{
  int column = _profileKeys.Locate(iInstance->GetProfile());
  if (!column)
  {
    _profileKeys.Append(iInstance->GetProfile());
    column = _profileKeys.Size();
  }
  int row = _centerKeys.Locate(iInstance->GetCenter());
  if (!row)
  {
    _centerKeys.Append(iInstance->GetCenter());
    row = _centerKeys.Size();
  }
  UpdateSize();
  --column;
  --row;
  if (Cell(row, column) && !ShareCenterGeometry())
  {
    _centerKeys.Append(iInstance->GetCenter());
    UpdateSize();
    row = _centerKeys.Size() - 1;
  }
  if (!Cell(row, column))
    Cell(row, column) = iInstance;
  iInstance->SetCell(row, column);
}

void KORExtruder::UnSubscribe(KORExtrudedInstance* iInstance)
{
  if (GetCell(iInstance->GetRow(), iInstance->GetColumn()) == iInstance)
    Cell(iInstance->GetRow(), iInstance->GetColumn()) = nullptr;
}

KORExtrudedInstance* KORExtruder::GetRefInstance(const KORExtrudedInstance* iInstance) const
{
  return GetCell(iInstance->GetRow(), iInstance->GetColumn());
}

void KORExtruder::UpdateSize()
{
  _profileCount = _profileKeys.Size();
  _centerCount = _centerKeys.Size();
  const int width = _profileCount > _width ? std::max(2 * _width, kExtruderLeastWidth) : _width;
  const int height = _centerCount > _height ? std::max(2 * _height, kExtruderLeastHeight) : _height;
  if (width == _width && height == _height)
    return;
  auto table = std::make_unique<KORExtrudedInstance*[]>(static_cast<size_t>(width) * height);
  for (int row = 0; row < _height; ++row)
  {
    for (int column = 0; column < _width; ++column)
      table[static_cast<size_t>(row) * width + column] = Cell(row, column);
  }
  _table = std::move(table);
  _width = width;
  _height = height;
}

// ---- Batches ----

KORGeometry* KORExtruder::GetResult(KORExtrudedInstance* iInstance)
{
  if (!iInstance)
    return nullptr;
  if (KORGeometry* result = iInstance->GetCachedResult())
    return result;
  KORExtrudedInstance* reference = GetRefInstance(iInstance);
  if (!reference)
    return nullptr;
  if (!reference->GetCachedResult())
    RunBatch(reference);
  iInstance->SetCachedResult(reference->GetCachedResult());
  return iInstance->GetCachedResult();
}

void KORExtruder::GatherBatch(const KORExtrudedInstance* iAsked)
{
  _batchType = iAsked->GetType();
  _batchColumns.RemoveAll();
  _batchRows.RemoveAll();
  const bool sameSupport = _batchType == ParallelPCurveInstance || _batchType == MeridianPCurveInstance;
  for (int column = 0; column < _profileCount; ++column)
  {
    for (int row = 0; row < _centerCount; ++row)
    {
      const KORExtrudedInstance* cell = Cell(row, column);
      if (!cell || cell->GetCachedResult() || cell->GetType() != _batchType)
        continue;
      if (sameSupport && cell->GetSupport() != iAsked->GetSupport())
        continue;
      if (_batchType == ParallelPCurveInstance && cell->GetCenter() != iAsked->GetCenter())
        continue;
      if (_batchType == MeridianPCurveInstance && cell->GetProfile() != iAsked->GetProfile())
        continue;
      if (!_batchColumns.Locate(column))
        _batchColumns.Append(column);
      if (!_batchRows.Locate(row))
        _batchRows.Append(row);
    }
  }
  _batchTaken.assign(static_cast<size_t>(_batchColumns.Size()) * _batchRows.Size(), 0);
}

KORExtrudedInstance* KORExtruder::BatchInstance(int iColumn, int iRow) const
{
  if (iColumn < 1 || iRow < 1 || iColumn > _batchColumns.Size() || iRow > _batchRows.Size())
    return nullptr;
  KORExtrudedInstance* cell = GetCell(_batchRows[iRow], _batchColumns[iColumn]);
  return cell && cell->GetType() == _batchType ? cell : nullptr;
}

KORExtrudedInstance* KORExtruder::BatchColumnInstance(int iColumn) const
{
  for (int row = 1; row <= _batchRows.Size(); ++row)
  {
    if (KORExtrudedInstance* cell = BatchInstance(iColumn, row))
      return cell;
  }
  return nullptr;
}

KORExtrudedInstance* KORExtruder::BatchRowInstance(int iRow) const
{
  for (int column = 1; column <= _batchColumns.Size(); ++column)
  {
    if (KORExtrudedInstance* cell = BatchInstance(column, iRow))
      return cell;
  }
  return nullptr;
}

KORExtrudedSurface* KORExtruder::BatchSurface(int iColumn, int iRow) const
{
  if (_batchType != SurfaceInstance)
    return nullptr;
  const size_t index = static_cast<size_t>(iRow - 1) * _batchColumns.Size() + (iColumn - 1);
  KORExtrudedInstance* cell = BatchInstance(iColumn, iRow);
  return cell && index < _batchTaken.size() && _batchTaken[index] ? cell->AsSurface() : nullptr;
}

void KORExtruder::RunBatch(KORExtrudedInstance* iAsked)
{
  switch (iAsked->GetType())
  {
  case SurfaceInstance:
    GatherBatch(iAsked);
    RunSurfaceBatch();
    break;
  case TopSurfaceInstance:
    GatherBatch(iAsked);
    RunTopSurfaceBatch();
    break;
  case ParallelPCurveInstance:
  case MeridianPCurveInstance:
    RunOnSupportBatch(iAsked);
    break;
  case TopPCurveInstance:
    RunTopPCurveBatch(iAsked);
    break;
  case ParallelCurveInstance:
    GatherBatch(iAsked);
    RunParallelCurveBatch();
    break;
  default:
    break;
  }
}

void KORExtruder::RunSurfaceBatch()
{
  KORListPtrKOREdgeCurve profiles;
  KORListPtrKORCrvLimits profileLimits;
  KORListPtrKOREdgeCurve centers;
  KORListPtrKORCrvLimits centerLimits;
  for (int column = 1; column <= _batchColumns.Size(); ++column)
  {
    KORExtrudedSurface* cell = BatchColumnInstance(column)->AsSurface();
    profiles.Append(static_cast<KOREdgeCurve*>(cell->GetProfile()));
    profileLimits.Append(cell->GetProfileLimits());
  }
  for (int row = 1; row <= _batchRows.Size(); ++row)
  {
    KORExtrudedSurface* cell = BatchRowInstance(row)->AsSurface();
    centers.Append(static_cast<KOREdgeCurve*>(cell->GetCenter()));
    centerLimits.Append(cell->GetCenterLimits());
  }
  CreateParallelSurfaces(profiles, profileLimits, centers, centerLimits);
}

void KORExtruder::RunTopSurfaceBatch()
{
  KORListPtrKORSurface surfaces;
  KORListPtrKORMacroPoint points;
  for (int column = 1; column <= _batchColumns.Size(); ++column)
    surfaces.Append(static_cast<KORSurface*>(BatchColumnInstance(column)->GetProfile()));
  for (int row = 1; row <= _batchRows.Size(); ++row)
    points.Append(static_cast<KORMacroPoint*>(BatchRowInstance(row)->GetCenter()));
  CreateTopSurfaces(surfaces, points);
}

void KORExtruder::RunOnSupportBatch(KORExtrudedInstance* iAsked)
{
  // The support's result first: its computation may run batches of its own.
  KORExtruded* support = iAsked->GetSupport();
  KORSurface* surface = support ? KORGeometryAs<KORSurface>(support->GetResult(), KORSurfaceTypeCode::Surface) : nullptr;
  if (!surface)
    return;
  const KORSurface* representative = surface->GetGeometricRep();
  if (!representative || !representative->IsATypeOf(KORSurfaceTypeCode::Plane))
    return;
  GatherBatch(iAsked);
  KORExtrudedCurve* asked = iAsked->AsCurve();
  if (_batchType == ParallelPCurveInstance)
  {
    KORListPtrKORPointOnEdgeCurve points;
    for (int column = 1; column <= _batchColumns.Size(); ++column)
      points.Append(static_cast<KORPointOnEdgeCurve*>(BatchColumnInstance(column)->GetProfile()));
    CreateParallelPCurves(points, static_cast<KOREdgeCurve*>(iAsked->GetCenter()), asked->GetLimits(), surface);
    return;
  }
  KORListPtrKORPointOnEdgeCurve points;
  for (int row = 1; row <= _batchRows.Size(); ++row)
    points.Append(static_cast<KORPointOnEdgeCurve*>(BatchRowInstance(row)->GetCenter()));
  CreateMeridianPCurves(static_cast<KOREdgeCurve*>(iAsked->GetProfile()), asked->GetLimits(), points, surface);
}

void KORExtruder::RunTopPCurveBatch(KORExtrudedInstance* iAsked)
{
  // The batch's cells, then their tops: computing a top may run a batch of its own.
  KORExtrudedInstance* asked = iAsked;
  GatherBatch(asked);
  std::vector<KORExtruded*> supports;
  for (int row = 1; row <= _batchRows.Size(); ++row)
  {
    for (int column = 1; column <= _batchColumns.Size(); ++column)
    {
      KORExtrudedInstance* cell = BatchInstance(column, row);
      supports.push_back(cell ? cell->GetSupport() : nullptr);
    }
  }
  KORListPtrKORSurface tops;
  for (KORExtruded* support : supports)
    tops.Append(support ? KORGeometryAs<KORSurface>(support->GetResult(), KORSurfaceTypeCode::Surface) : nullptr);
  GatherBatch(asked);
  KORListPtrKORPCurve pcurves;
  KORListPtrKORCrvLimits limits;
  KORListPtrKORMacroPoint points;
  for (int column = 1; column <= _batchColumns.Size(); ++column)
  {
    KORExtrudedCurve* cell = BatchColumnInstance(column)->AsCurve();
    pcurves.Append(static_cast<KORPCurve*>(cell->GetProfile()));
    limits.Append(cell->GetLimits());
  }
  for (int row = 1; row <= _batchRows.Size(); ++row)
    points.Append(static_cast<KORMacroPoint*>(BatchRowInstance(row)->GetCenter()));
  CreatePCurvesOnTop(pcurves, limits, tops, points);
}

void KORExtruder::RunParallelCurveBatch()
{
  KORListPtrKORPoint points;
  KORListPtrKOREdgeCurve centers;
  KORListPtrKORCrvLimits centerLimits;
  for (int column = 1; column <= _batchColumns.Size(); ++column)
    points.Append(static_cast<KORPoint*>(BatchColumnInstance(column)->GetProfile()));
  for (int row = 1; row <= _batchRows.Size(); ++row)
  {
    KORExtrudedCurve* cell = BatchRowInstance(row)->AsCurve();
    centers.Append(static_cast<KOREdgeCurve*>(cell->GetCenter()));
    centerLimits.Append(cell->GetLimits());
  }
  CreateParallelCurves(points, centers, centerLimits);
}

// ---- Write-back ----

void KORExtruder::SetResult(int iColumn, int iRow, KORGeometry* iResult)
{
  KORExtrudedInstance* cell = BatchInstance(iColumn, iRow);
  const bool takes = cell && !cell->GetCachedResult();
  if (!takes)
  {
    // A pair whose cell is empty, or already has its result, keeps nothing of the batch.
    if (iResult && _factory)
      _factory->Remove(iResult, KORITOVContainer::KORRemoveObjectOnly);
    return;
  }
  cell->SetCachedResult(iResult);
  _batchTaken[static_cast<size_t>(iRow - 1) * _batchColumns.Size() + (iColumn - 1)] = iResult ? 1 : 0;
}

void KORExtruder::SetParametrizationToNotRegular(int iColumn, int iRow)
{
  KORExtrudedSurface* surface = BatchSurface(iColumn, iRow);
  if (!surface)
    return;
  surface->SetParametrization(KORIsoParameterNone, nullptr, nullptr, nullptr);
  KORMathTransformation2D snap;
  if (SnapOnExistingSurface(surface, snap) && snap.Determinant() < 0.)
    surface->SwapOrientation();
}

void KORExtruder::SetParametrizationToLinear(int iColumn, int iRow, int iProfileSense, int iCenterSense,
                                             unsigned char iSwap)
{
  KORExtrudedSurface* instance = BatchSurface(iColumn, iRow);
  KORSurface* surface = instance ? KORGeometryAs<KORSurface>(instance->GetCachedResult(), KORSurfaceTypeCode::Surface)
                                 : nullptr;
  if (!surface)
    return;
  double p0 = 0.;
  double p1 = 0.;
  double c0 = 0.;
  double c1 = 0.;
  instance->GetProfileLimits()->GetExtremities(p0, p1);
  instance->GetCenterLimits()->GetExtremities(c0, c1);
  if (iProfileSense < 0)
    std::swap(p0, p1);
  if (iCenterSense < 0)
    std::swap(c0, c1);
  if (iSwap)
  {
    std::swap(p0, c0);
    std::swap(p1, c1);
  }
  if (p1 == p0 || c1 == c0)
  {
    // Limits of no length give no linear map.
    SetParametrizationToNotRegular(iColumn, iRow);
    return;
  }
  double umin = 0.;
  double vmin = 0.;
  double umax = 0.;
  double vmax = 0.;
  KORSurLimits limits;
  surface->GetLimits(limits);
  limits.GetExtremities(umin, vmin, umax, vmax);
  const double a = (umax - umin) / (p1 - p0);
  const double b = (vmax - vmin) / (c1 - c0);
  const double tu = umin - p0 * a;
  const double tv = vmin - c0 * b;
  auto transformation = iSwap ? std::make_unique<KORMathTransformation2D>(0., b, a, 0., tu, tv)
                              : std::make_unique<KORMathTransformation2D>(a, 0., 0., b, tu, tv);
  SetParametrization(iColumn, iRow, KORIsoParameterUV, std::move(transformation), nullptr, nullptr);
}

void KORExtruder::SetParametrization(int iColumn, int iRow, KORIsoParameter iLinear,
                                     std::unique_ptr<KORMathTransformation2D> iTransformation,
                                     std::unique_ptr<KORMathFunctionX> iProfileMap,
                                     std::unique_ptr<KORMathFunctionX> iCenterMap)
{
  KORExtrudedSurface* surface = BatchSurface(iColumn, iRow);
  if (!surface)
    return;
  KORMathTransformation2D snap;
  if (_existingSurfaces && iLinear == KORIsoParameterUV && iTransformation && SnapOnExistingSurface(surface, snap))
  {
    surface->SetParametrization(KORIsoParameterUV, std::make_unique<KORMathTransformation2D>(snap * *iTransformation),
                                nullptr, nullptr);
    return;
  }
  surface->SetParametrization(iLinear, std::move(iTransformation), std::move(iProfileMap), std::move(iCenterMap));
  KORSurface* result = KORGeometryAs<KORSurface>(surface->GetCachedResult(), KORSurfaceTypeCode::Surface);
  if (_existingSurfaces && result && !_existingSurfaces->Locate(result))
    _existingSurfaces->Append(result);
}

void KORExtruder::SetParametrization(int iColumn, int iRow, std::unique_ptr<KORMathTransformation1D> iTransformation)
{
  KORExtrudedInstance* cell = BatchInstance(iColumn, iRow);
  KORExtrudedCurve* curve = cell ? cell->AsCurve() : nullptr;
  const size_t index = static_cast<size_t>(iRow - 1) * _batchColumns.Size() + (iColumn - 1);
  if (!curve || index >= _batchTaken.size() || !_batchTaken[index])
    return;
  if (iTransformation)
    curve->SetParametrization(std::move(iTransformation));
  else
    curve->SetParametrization();
}

void KORExtruder::SetOrientationToChanged(int iColumn, int iRow)
{
  KORExtrudedInstance* cell = BatchInstance(iColumn, iRow);
  if (!cell)
    return;
  if (KORExtrudedTopSurface* top = cell->AsTopSurface())
    top->SetOrientation(-1);
  else if (KORExtrudedSurface* surface = BatchSurface(iColumn, iRow))
    surface->SwapOrientation();
}

bool KORExtruder::SnapOnExistingSurface(KORExtrudedSurface* iInstance, KORMathTransformation2D& oTransformation)
{
  KORSurface* result = KORGeometryAs<KORSurface>(iInstance->GetCachedResult(), KORSurfaceTypeCode::Surface);
  if (!_existingSurfaces || !result)
    return false;
  KORSurLimits limits;
  result->GetLimits(limits);
  const KORMathTransformation identity;
  for (KORSurface* existing : *_existingSurfaces)
  {
    if (!existing || existing == result || _replacedSurfaces.Locate(existing))
      continue;
    KORMathTransformation2D mapping;
    if (!result->IsConfused(identity, existing, &mapping))
      continue;
    KORSurLimits mapped;
    limits.ApplyTransformation2D(mapping, mapped);
    KORSurLimits maximal;
    existing->GetMaxLimits(maximal);
    if (!maximal.IsContaining(mapped, kSnapLimitsTolerance))
      continue;
    KORSurLimits current;
    existing->GetLimits(current);
    if (!current.IsContaining(mapped, kSnapLimitsTolerance))
      existing->SetLimits(maximal);
    _replacedSurfaces.Append(result);
    iInstance->SetCachedResult(existing);
    oTransformation = mapping;
    return true;
  }
  return false;
}
