#include "KORSurfaceTOV.h"

#include "KORComputeSurfaceBox.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirBox.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVMutex.h"
#include "KORTOVMutexLock.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

// Boxes and direction boxes of KORSurfaceTOV: per patch over its maximum limits, and for the whole
// surface within its current limits.

namespace
{
// The local values of the corners of limits (each corner on the patch inside the limits).
struct SurfacePatchDomain
{
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
};

SurfacePatchDomain SurfaceDomainOf(const KORSurLimits& iLimits)
{
  SurfacePatchDomain domain;
  long patches[4] = {0, 0, 0, 0};
  iLimits.GetLocalExtremities(domain.uLow, domain.vLow, domain.uHigh, domain.vHigh, patches[0], patches[1],
                              patches[2], patches[3]);
  return domain;
}

// Direction-box corner search: the unit corners of the box of normals Nx x Ny x Nz.
void SurfaceNormalCorners(const KORMathInterval iN[3], KORMathVector oCorners[8])
{
  for (int k = 0; k < 8; ++k)
  {
    const double x = (k & 1) ? iN[0].GetHigh() : iN[0].GetLow();
    const double y = (k & 2) ? iN[1].GetHigh() : iN[1].GetLow();
    const double z = (k & 4) ? iN[2].GetHigh() : iN[2].GetLow();
    oCorners[k] = KORMathVector(x, y, z);
  }
}

// The cone of a box of normals (see ComputeDirBoxes).
KORMathDirBox SurfaceNormalCone(const KORMathInterval iN[3])
{
  int keeping = 0;
  double signs[3] = {0.0, 0.0, 0.0};
  for (int c = 0; c < 3; ++c)
  {
    const double product = iN[c].GetLow() * iN[c].GetHigh();
    if (product >= KOREpsg)
      ++keeping;
    if (product > 0.0)
      signs[c] = iN[c].GetLow() > 0.0 ? 1.0 : -1.0;
  }
  if (keeping == 0)
    return KORMathDirBox(KORMathK, KORPI);

  KORMathVector corners[8];
  SurfaceNormalCorners(iN, corners);
  for (KORMathVector& corner : corners)
    if (!corner.IsNull())
      corner.Normalize();
  int first = -1;
  int second = -1;
  double widest = -1.0;
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j)
    {
      if (corners[i].IsNull() || corners[j].IsNull())
        continue;
      const double angle = corners[i].GetAngleTo(corners[j]);
      if (angle > widest)
      {
        widest = angle;
        first = i;
        second = j;
      }
    }
  KORMathDirBox box;
  if (first >= 0)
  {
    KORMathVector axis = corners[first] + corners[second];
    if (axis.IsNull())
      axis = corners[first];
    box.Set(axis, 0.5 * widest);
  }
  for (const KORMathVector& corner : corners)
    if (!corner.IsNull())
      box.AddInside(corner);
  if (box.IsEmpty() || box.GetHalfAngle() <= KORPIBY2)
    return box;

  // Wider than a half-space: the half-space of the components that keep their sign.
  KORMathVector axis;
  int used = 0;
  for (int c = 0; c < 3 && used < 2; ++c)
    if (signs[c] != 0.0)
    {
      double coordinates[3] = {axis.GetX(), axis.GetY(), axis.GetZ()};
      coordinates[c] = signs[c];
      axis = KORMathVector(coordinates);
      ++used;
    }
  if (axis.IsNull())
    return KORMathDirBox(KORMathK, KORPI);
  return KORMathDirBox(axis, KORPIBY2);
}
} // namespace

// --- Grids -------------------------------------------------------------------------------------

KORSurfaceTOV::BoxGrid KORSurfaceTOV::CurrentBoxGrid() const
{
  BoxGrid grid;
  GetNumberOfComponent(grid.nbU, grid.nbV);
  grid.nbU = std::max(0L, grid.nbU);
  grid.nbV = std::max(0L, grid.nbV);
  if (const KORKnotVector* knots = GetKnotVectorU())
    grid.offU = knots->GetIndexOffset();
  if (const KORKnotVector* knots = GetKnotVectorV())
    grid.offV = knots->GetIndexOffset();
  return grid;
}

long KORSurfaceTOV::BoxEntry(const BoxGrid& iGrid, long iPatchU, long iPatchV)
{
  const long cellU = iPatchU - 1 + iGrid.offU;
  const long cellV = iPatchV - 1 + iGrid.offV;
  if (cellU < 0 || cellU >= iGrid.nbU || cellV < 0 || cellV >= iGrid.nbV)
    return -1;
  return 1 + cellU + cellV * iGrid.nbU;
}

void KORSurfaceTOV::ClearBoxes() const
{
  delete[] _boxes;
  _boxes = nullptr;
  delete[] _dirBoxes;
  _dirBoxes = nullptr;
}

void KORSurfaceTOV::SetBoxesCache(KORMathBox* iBoxes) const
{
  if (iBoxes != _boxes)
    delete[] _boxes;
  _boxes = iBoxes;
  _boxGrid = CurrentBoxGrid();
}

void KORSurfaceTOV::SetDirBoxesCache(KORMathDirBox* iBoxes) const
{
  if (iBoxes != _dirBoxes)
    delete[] _dirBoxes;
  _dirBoxes = iBoxes;
  _dirBoxGrid = CurrentBoxGrid();
}

// --- Boxes -------------------------------------------------------------------------------------

void KORSurfaceTOV::ComputePatchBox(long iPatchU, long iPatchV, double iULow, double iUHigh, double iVLow,
                                    double iVHigh, const double* iMargin, double* oMargin, KORMathBox& oBox) const
{
  const KORMathFunctionXY* functions[3] = {nullptr, nullptr, nullptr};
  GetEquation(iPatchU, iPatchV, functions[0], functions[1], functions[2]);
  const KORMathInterval u(std::min(iULow, iUHigh), std::max(iULow, iUHigh));
  const KORMathInterval v(std::min(iVLow, iVHigh), std::max(iVLow, iVHigh));
  double low[3] = {0.0, 0.0, 0.0};
  double high[3] = {0.0, 0.0, 0.0};
  for (int c = 0; c < 3; ++c)
  {
    const KORMathInterval image =
      functions[c] ? functions[c]->ComputeOptimalImage(u, v) : KORMathInterval::WholeLine();
    const double margin = iMargin ? iMargin[c] : KORBoxMargin(image.GetLow(), image.GetHigh());
    if (oMargin)
      oMargin[c] = margin;
    low[c] = image.GetLow() - margin;
    high[c] = image.GetHigh() + margin;
  }
  oBox = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
}

void KORSurfaceTOV::ComputeBoxForExtrapol(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  const SurfacePatchDomain domain = SurfaceDomainOf(limits);
  ComputePatchBox(iPatchU, iPatchV, domain.uLow, domain.uHigh, domain.vLow, domain.vHigh, nullptr, nullptr, oBox);
}

void KORSurfaceTOV::ComputeBoxes() const
{
  const BoxGrid grid = CurrentBoxGrid();
  KORSurParam start;
  KORSurParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  const long su = start.GetPatchNumberU();
  const long sv = start.GetPatchNumberV();
  const long eu = end.GetPatchNumberU();
  const long ev = end.GetPatchNumberV();

  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(grid.nbU * grid.nbV + 1));
  EquationLock lock(*this);
  for (long iv = 1 - grid.offV; iv <= grid.nbV - grid.offV; ++iv)
    for (long iu = 1 - grid.offU; iu <= grid.nbU - grid.offU; ++iu)
    {
      KORSurLimits limits;
      GetInternalMaxLimits(iu, iv, limits);
      SurfacePatchDomain domain = SurfaceDomainOf(limits);
      KORMathBox& patchBox = boxes[static_cast<std::size_t>(BoxEntry(grid, iu, iv))];
      double margins[3] = {0.0, 0.0, 0.0};
      ComputePatchBox(iu, iv, domain.uLow, domain.uHigh, domain.vLow, domain.vHigh, nullptr, margins, patchBox);
      if (iu < su || iu > eu || iv < sv || iv > ev)
        continue;
      bool cut = false;
      if (iu == su && start.GetLocalParamU() > domain.uLow)
      {
        domain.uLow = start.GetLocalParamU();
        cut = true;
      }
      if (iv == sv && start.GetLocalParamV() > domain.vLow)
      {
        domain.vLow = start.GetLocalParamV();
        cut = true;
      }
      if (iu == eu && end.GetLocalParamU() != domain.uHigh)
      {
        domain.uHigh = end.GetLocalParamU();
        cut = true;
      }
      if (iv == ev && end.GetLocalParamV() != domain.vHigh)
      {
        domain.vHigh = end.GetLocalParamV();
        cut = true;
      }
      if (!cut)
      {
        boxes[0].AddInside(patchBox);
        continue;
      }
      KORMathBox piece;
      ComputePatchBox(iu, iv, domain.uLow, domain.uHigh, domain.vLow, domain.vHigh, margins, nullptr, piece);
      boxes[0].AddInside(piece);
    }
  SetBoxesCache(boxes.release());
}

void KORSurfaceTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (!_boxes)
    ComputeBoxes();
  if (!_boxes)
  {
    oBox.SetToEmpty();
    return;
  }
  oBox = _boxes[0];
}

KORMathBox KORSurfaceTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORSurfaceTOV::GetBoundingBox(...). remplacer "
                               "par void KORSurfaceTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORSurfaceTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  if (!_boxes)
    ComputeBoxes();
  bool table = false;
  {
    KORTOVMutexLock guard(EquationMutex());
    table = _equations != nullptr;
  }
  if (table)
  {
    const BoxGrid grid = CurrentBoxGrid();
    if (grid.offU != _offsetU || grid.offV != _offsetV || grid.nbU != _nbU || grid.nbV != _nbV)
    {
      long offU = 0;
      long nbU = 0;
      long offV = 0;
      long nbV = 0;
      long nbAux = 0;
      GetEquationsSize(offU, nbU, offV, nbV, nbAux);
      const_cast<KORSurfaceTOV*>(this)->UpdateDataForExtrapol(_nbU, _nbV, offU - _offsetU, offV - _offsetV);
    }
  }
  if (!_boxes)
    ComputeBoxes();
  const long entry = _boxes ? BoxEntry(_boxGrid, iPatchU, iPatchV) : -1;
  if (entry < 0)
  {
    CheckArcNumberBetween(iPatchU, static_cast<int>(1 - _boxGrid.offU), static_cast<int>(_boxGrid.nbU - _boxGrid.offU));
    CheckArcNumberBetween(iPatchV, static_cast<int>(1 - _boxGrid.offV), static_cast<int>(_boxGrid.nbV - _boxGrid.offV));
    oBox.SetToEmpty();
    return;
  }
  oBox = _boxes[entry];
}

KORMathBox KORSurfaceTOV::GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORSurfaceTOV::GetInternalMaxBoundingBox(...). "
                               "Remplacer par void KORSurfaceTOV::GetInternalMaxBoundingBox(...).");
  KORMathBox box;
  GetInternalMaxBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const
{
  GetInternalMaxBoundingBox(iPatchU, iPatchV, oBox);
  KORMathBox whole;
  GetBoundingBox(whole);
  oBox.SetToIntersection(whole);
}

KORMathBox KORSurfaceTOV::GetInternalBoundingBox(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORSurfaceTOV::GetInternalBoundingBox(...). "
                               "remplacer par void KORSurfaceTOV::GetInternalBoundingBox(...).");
  KORMathBox box;
  GetInternalBoundingBox(iPatchU, iPatchV, box);
  return box;
}

void KORSurfaceTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  ComputeSurfaceBox(GetSurfaceInterface(), iLimits, oBox);
}

// --- Direction boxes ---------------------------------------------------------------------------

void KORSurfaceTOV::ComputeDirBoxes() const
{
  const BoxGrid grid = CurrentBoxGrid();
  KORSurParam start;
  KORSurParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  // Installed at once: a direction box asked for while the cache fills reads an empty box.
  KORMathDirBox* boxes = new KORMathDirBox[static_cast<std::size_t>(grid.nbU * grid.nbV + 1)];
  SetDirBoxesCache(boxes);
  EquationLock lock(*this);
  for (long iv = start.GetPatchNumberV(); iv <= end.GetPatchNumberV(); ++iv)
    for (long iu = start.GetPatchNumberU(); iu <= end.GetPatchNumberU(); ++iu)
    {
      const KORMathFunctionXY* functions[3] = {nullptr, nullptr, nullptr};
      GetEquation(iu, iv, functions[0], functions[1], functions[2]);
      KORSurLimits limits;
      GetInternalLimits(iu, iv, limits);
      const SurfacePatchDomain domain = SurfaceDomainOf(limits);
      const KORMathInterval u(std::min(domain.uLow, domain.uHigh), std::max(domain.uLow, domain.uHigh));
      const KORMathInterval v(std::min(domain.vLow, domain.vHigh), std::max(domain.vLow, domain.vHigh));
      KORMathInterval du[3];
      KORMathInterval dv[3];
      for (int c = 0; c < 3; ++c)
      {
        du[c] = KORMathInterval::WholeLine();
        dv[c] = KORMathInterval::WholeLine();
        if (functions[c])
          functions[c]->Eval(u, v, KORMathFunctionXY::OptionIntervalFirstDeriv, nullptr, &du[c], &dv[c], nullptr,
                             nullptr, nullptr);
      }
      const KORMathInterval normal[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2],
                                         du[0] * dv[1] - du[1] * dv[0]};
      const KORMathDirBox cone = SurfaceNormalCone(normal);
      const long entry = BoxEntry(_dirBoxGrid, iu, iv);
      if (entry > 0 && _dirBoxes == boxes)
        boxes[entry] = cone;
      if (_dirBoxes == boxes)
        boxes[0].AddInside(cone);
    }
}

void KORSurfaceTOV::GetDirBox(KORMathDirBox& oBox) const
{
  if (!_dirBoxes)
    ComputeDirBoxes();
  if (!_dirBoxes)
  {
    oBox.SetToEmpty();
    return;
  }
  oBox = _dirBoxes[0];
}

void KORSurfaceTOV::GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const
{
  if (!_dirBoxes)
    ComputeDirBoxes();
  const long entry = _dirBoxes ? BoxEntry(_dirBoxGrid, iPatchU, iPatchV) : -1;
  if (entry < 0)
  {
    CheckArcNumberBetween(iPatchU, static_cast<int>(1 - _dirBoxGrid.offU),
                          static_cast<int>(_dirBoxGrid.nbU - _dirBoxGrid.offU));
    CheckArcNumberBetween(iPatchV, static_cast<int>(1 - _dirBoxGrid.offV),
                          static_cast<int>(_dirBoxGrid.nbV - _dirBoxGrid.offV));
    oBox.SetToEmpty();
    return;
  }
  oBox = _dirBoxes[entry];
}

// --- Extrapolation -----------------------------------------------------------------------------

void KORSurfaceTOV::RelayBoxes(long iOldNbU, long iOldNbV, long iDeltaOffsetU, long iDeltaOffsetV)
{
  const BoxGrid old = _boxGrid;
  const BoxGrid grid = CurrentBoxGrid();
  // Boxes computed on the grid as it is now have nothing to move.
  if (old.nbU == grid.nbU && old.nbV == grid.nbV && old.offU == grid.offU && old.offV == grid.offV)
    return;
  const long count = grid.nbU * grid.nbV;
  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(count + 1));
  std::vector<bool> received(static_cast<std::size_t>(count), false);
  boxes[0] = _boxes[0];
  const long oldNbU = std::min(iOldNbU, old.nbU);
  const long oldNbV = std::min(iOldNbV, old.nbV);
  for (long j = 0; j < oldNbV; ++j)
    for (long i = 0; i < oldNbU; ++i)
    {
      const long ni = i + iDeltaOffsetU;
      const long nj = j + iDeltaOffsetV;
      if (ni < 0 || ni >= grid.nbU || nj < 0 || nj >= grid.nbV)
        continue;
      boxes[static_cast<std::size_t>(1 + ni + nj * grid.nbU)] = _boxes[1 + i + j * old.nbU];
      received[static_cast<std::size_t>(ni + nj * grid.nbU)] = true;
    }
  delete[] _boxes;
  _boxes = boxes.release();
  _boxGrid = grid;

  EquationLock lock(*this);
  for (long j = 0; j < grid.nbV; ++j)
    for (long i = 0; i < grid.nbU; ++i)
      if (!received[static_cast<std::size_t>(i + j * grid.nbU)])
        ComputeBoxForExtrapol(i - grid.offU + 1, j - grid.offV + 1, _boxes[1 + i + j * grid.nbU]);
}
