#include "KORSurfaceTOV.h"

#include "CurveEquations/KORStrictEquations.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathByPartsXY.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVMutex.h"
#include "KORTOVMutexLock.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

// The equation cache of KORSurfaceTOV: the mutex, locking, patch, global and implicit equations,
// clearing, and the re-laying of the table after an extrapolation.

KORTOVMutex& KORSurfaceTOV::EquationMutex()
{
  static KORTOVMutex mutex;
  return mutex;
}

// Built when the library is loaded.
static KORTOVMutex& KORSurfaceEquationMutexAtLoad = KORSurfaceTOV::EquationMutex();

namespace
{
// The real cell of a patch along one direction: periodic knot vectors wrap by whole periods.
long SurfaceEquationCellAlong(const KORKnotVector* iKnots, long iPatch, long iOffset)
{
  const long cell = iPatch - 1 + iOffset;
  if (!iKnots || !iKnots->IsPeriodic() || iKnots->GetNumberOfArcs() <= 0)
    return cell;
  const long arcs = iKnots->GetNumberOfArcs();
  return ((cell % arcs) + arcs) % arcs;
}
} // namespace

// --- Use count ---------------------------------------------------------------------------------

void KORSurfaceTOV::Lock()
{
  // The reference is taken before the mutex.
  bool referenced = false;
  if (KORIsEquationModeStrict())
  {
    if (KORBaseUnknown* itf = GetInterface())
    {
      itf->AddRef();
      referenced = true;
    }
  }
  KORTOVMutexLock guard(EquationMutex());
  if (referenced)
    ++_lockReferences;
  ++_useCount;
}

void KORSurfaceTOV::Unlock()
{
  KORTOVMutexLock guard(EquationMutex());
  if (_useCount <= 0)
    return;
  --_useCount;
  // Only a reference that a Lock took goes back, whatever the mode is now. The last one may destroy
  // the surface: nothing of it is touched after.
  if (_lockReferences > _useCount)
  {
    --_lockReferences;
    SelfDestruction();
  }
}

void KORSurfaceTOV::OpenEquation()
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser OpenEquation. Remplacer par void Lock.");
  Lock();
}

void KORSurfaceTOV::CloseEquation() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser CloseEquation. Remplacer par void Unlock.");
  const_cast<KORSurfaceTOV*>(this)->Unlock();
}

unsigned char KORSurfaceTOV::IsModifiable() const
{
  KORTOVMutexLock guard(EquationMutex());
  return _useCount == 0 ? 1 : 0;
}

int32_t KORSurfaceTOV::GetUseCount() const
{
  KORTOVMutexLock guard(EquationMutex());
  return _useCount;
}

KORSurfaceTOV::EquationLock::EquationLock(const KORSurfaceTOV& iSurface)
  : _surface(const_cast<KORSurfaceTOV&>(iSurface))
{
  _surface.Lock();
}

KORSurfaceTOV::EquationLock::~EquationLock() { _surface.Unlock(); }

// --- Table -------------------------------------------------------------------------------------

void KORSurfaceTOV::AllocateEquationPtrs() const
{
  KORTOVMutexLock guard(EquationMutex());
  if (_equations)
    return;
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  _offsetU = static_cast<int32_t>(offU);
  _nbU = static_cast<int32_t>(std::max(0L, nbU));
  _offsetV = static_cast<int32_t>(offV);
  _nbV = static_cast<int32_t>(std::max(0L, nbV));
  const long count = 3L * _nbU * _nbV;
  if (count > 0)
    _equations = new KORMathFunctionXY*[static_cast<std::size_t>(count)]();
  if (!_auxiliary)
  {
    _nbAux = static_cast<int32_t>(std::max(0L, nbAux));
    if (_nbAux > 0)
      _auxiliary = new KORMathFunctionX*[static_cast<std::size_t>(_nbAux)]();
  }
}

long KORSurfaceTOV::EquationCell(long iPatchU, long iPatchV) const
{
  const long cellU = SurfaceEquationCellAlong(GetKnotVectorU(), iPatchU, _offsetU);
  const long cellV = SurfaceEquationCellAlong(GetKnotVectorV(), iPatchV, _offsetV);
  if (cellU < 0 || cellU >= _nbU)
    CheckArcNumberBetween(iPatchU, static_cast<int>(1 - _offsetU), static_cast<int>(_nbU - _offsetU));
  if (cellV < 0 || cellV >= _nbV)
    CheckArcNumberBetween(iPatchV, static_cast<int>(1 - _offsetV), static_cast<int>(_nbV - _offsetV));
  return cellU + cellV * _nbU;
}

void KORSurfaceTOV::FollowEquationsSize() const
{
  if (!GetKnotVectorU() && !GetKnotVectorV())
    return;
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  if (offU == _offsetU && nbU == _nbU && offV == _offsetV && nbV == _nbV && nbAux == _nbAux)
    return;
  const_cast<KORSurfaceTOV*>(this)->UpdateDataForExtrapol(_nbU, _nbV, offU - _offsetU, offV - _offsetV);
}

void KORSurfaceTOV::GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  KORTOVMutexLock guard(EquationMutex());
  if (KORIsEquationModeStrict() && _useCount == 0 && !_equations)
    KORRaiseOpenEquation();
  if (!_equations)
    AllocateEquationPtrs();
  if (!_equations)
  {
    // No patch is cached: each request builds its functions anew.
    CreateLocalEquation(iPatchU, iPatchV, oX, oY, oZ);
    return;
  }
  FollowEquationsSize();
  const long cell = EquationCell(iPatchU, iPatchV);
  const long block = static_cast<long>(_nbU) * _nbV;
  if (!_equations[cell])
  {
    const KORMathFunctionXY* x = nullptr;
    const KORMathFunctionXY* y = nullptr;
    const KORMathFunctionXY* z = nullptr;
    CreateLocalEquation(iPatchU, iPatchV, x, y, z);
    _equations[cell] = const_cast<KORMathFunctionXY*>(x);
    _equations[cell + block] = const_cast<KORMathFunctionXY*>(y);
    _equations[cell + 2 * block] = const_cast<KORMathFunctionXY*>(z);
  }
  oX = _equations[cell];
  oY = _equations[cell + block];
  oZ = _equations[cell + 2 * block];
}

unsigned char KORSurfaceTOV::IsEquationComputed(long iPatchU, long iPatchV) const
{
  KORTOVMutexLock guard(EquationMutex());
  if (!_equations || _nbU == 0 || _nbV == 0)
    return 0;
  const long cellU = iPatchU - 1 + _offsetU;
  const long cellV = iPatchV - 1 + _offsetV;
  if (cellU < 0 || cellU >= _nbU || cellV < 0 || cellV >= _nbV)
    return 0;
  return _equations[cellU + cellV * _nbU] ? 1 : 0;
}

void KORSurfaceTOV::CreateLocalEquation(long, long, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                        const KORMathFunctionXY*& oZ) const
{
  oX = nullptr;
  oY = nullptr;
  oZ = nullptr;
}

KORMathFunctionRN* KORSurfaceTOV::CreateImplicitEquation() const { return nullptr; }

KORMathFunctionRN* KORSurfaceTOV::GetImplicitEquation() const
{
  KORTOVMutexLock guard(EquationMutex());
  if (!_implicit)
    _implicit = CreateImplicitEquation();
  return _implicit;
}

// --- Global equations --------------------------------------------------------------------------

void KORSurfaceTOV::GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                      const KORMathFunctionXY*& oZ) const
{
  KORTOVMutexLock guard(EquationMutex());
  if (KORIsEquationModeStrict() && _useCount == 0)
    KORRaiseOpenEquation();
  if (!_equations)
    AllocateEquationPtrs();
  if (!_global[0])
  {
    const KORMathFunctionXY* built[3] = {nullptr, nullptr, nullptr};
    CreateGlobalEquation(built[0], built[1], built[2]);
    for (int c = 0; c < 3; ++c)
      _global[c] = built[c];
  }
  oX = _global[0];
  oY = _global[1];
  oZ = _global[2];
}

namespace
{
// The breakpoints of a direction's pieces: the knots of its arcs, else 0, 1, 2 ...
std::vector<double> SurfaceBreakPoints(const KORKnotVector* iKnots, long iFirstPatch, long iCount)
{
  std::vector<double> values(static_cast<std::size_t>(iCount + 1));
  for (long k = 0; k <= iCount; ++k)
    values[static_cast<std::size_t>(k)] = static_cast<double>(k);
  if (!iKnots)
    return values;
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  const long first = iFirstPatch - 1 + iKnots->GetIndexOffset();
  if (first < 0 || first + iCount >= iKnots->GetNumberOfKnots())
    return values;
  for (long k = 0; k <= iCount; ++k)
    values[static_cast<std::size_t>(k)] = knots[first + k];
  return values;
}
} // namespace

void KORSurfaceTOV::CreateGlobalEquation(const KORMathFunctionXY*& ioX, const KORMathFunctionXY*& ioY,
                                         const KORMathFunctionXY*& ioZ) const
{
  KORSurLimits maxLimits;
  GetMaxLimits(maxLimits);
  KORSurParam low;
  KORSurParam high;
  maxLimits.GetExtremities(low, high);
  const long pu0 = low.GetPatchNumberU();
  const long pv0 = low.GetPatchNumberV();
  const long a = std::max(1L, high.GetPatchNumberU() - pu0 + 1);
  const long b = std::max(1L, high.GetPatchNumberV() - pv0 + 1);

  std::vector<const KORMathFunctionXY*> pieces[3];
  for (auto& coordinate : pieces)
    coordinate.resize(static_cast<std::size_t>(a * b));
  for (long iu = 0; iu < a; ++iu)
    for (long iv = 0; iv < b; ++iv)
    {
      const std::size_t at = static_cast<std::size_t>(iu * b + iv);
      GetEquation(pu0 + iu, pv0 + iv, pieces[0][at], pieces[1][at], pieces[2][at]);
    }
  const std::vector<double> knotsU = SurfaceBreakPoints(GetKnotVectorU(), pu0, a);
  const std::vector<double> knotsV = SurfaceBreakPoints(GetKnotVectorV(), pv0, b);

  const KORMathFunctionXY** outputs[3] = {&ioX, &ioY, &ioZ};
  if (ioX)
  {
    for (int c = 0; c < 3; ++c)
    {
      auto* piecewise = dynamic_cast<KORMathPiecewiseXY*>(const_cast<KORMathFunctionXY*>(*outputs[c]));
      if (piecewise)
        piecewise->Extrapol(a, knotsU.data(), b, knotsV.data(), pieces[c].data());
    }
    return;
  }
  std::unique_ptr<KORMathFunctionXY> built[3];
  for (int c = 0; c < 3; ++c)
    built[c] = std::make_unique<KORMathPiecewiseXY>(a, knotsU.data(), b, knotsV.data(), pieces[c].data());
  for (int c = 0; c < 3; ++c)
    *outputs[c] = built[c].release();
}

// --- Clearing ----------------------------------------------------------------------------------

void KORSurfaceTOV::DeleteTableFunctions() const
{
  if (_equations)
  {
    const long count = 3L * _nbU * _nbV;
    for (long k = 0; k < count; ++k)
    {
      delete _equations[k];
      _equations[k] = nullptr;
    }
  }
  if (_auxiliary)
    for (long k = 0; k < _nbAux; ++k)
    {
      delete _auxiliary[k];
      _auxiliary[k] = nullptr;
    }
}

void KORSurfaceTOV::DeleteGlobalEquations() const
{
  for (auto& global : _global)
  {
    delete global;
    global = nullptr;
  }
}

void KORSurfaceTOV::DeleteEquations()
{
  KORTOVMutexLock guard(EquationMutex());
  // The global wrappers refer to the patch functions: they go with them.
  DeleteGlobalEquations();
  DeleteTableFunctions();
  delete _implicit;
  _implicit = nullptr;
}

void KORSurfaceTOV::ClearEquations()
{
  if (KORIsEquationModeStrict() && GetUseCount() != 0)
    KORRaiseOpenEquation();
  DeleteEquations();
  KORTOVMutexLock guard(EquationMutex());
  delete[] _equations;
  _equations = nullptr;
  delete[] _auxiliary;
  _auxiliary = nullptr;
  _implicit = nullptr;
  DeleteGlobalEquations();
}

void KORSurfaceTOV::Clear()
{
  ClearBoxes();
  {
    KORTOVMutexLock guard(EquationMutex());
    ClearEquations();
  }
  KORGeometryTOV::Clear();
}

void KORSurfaceTOV::IsModified()
{
  ClearBoxes();
  ClearEquations();
  KORGeometryTOV::IsModified();
}

void KORSurfaceTOV::IsTrimmed()
{
  ClearBoxes();
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  if (nbU != _nbU || nbV != _nbV)
    UpdateDataForExtrapol(_nbU, _nbV, offU - _offsetU, offV - _offsetV);
  KORGeometryTOV::IsTrimmed();
}

// --- Extrapolation -----------------------------------------------------------------------------

void KORSurfaceTOV::UpdateFunctionsForExtrapol(long, long, long, long, long iOldNbAux)
{
  if (iOldNbAux == _nbAux)
    return;
  KORMathFunctionX** table = _nbAux > 0 ? new KORMathFunctionX*[static_cast<std::size_t>(_nbAux)]() : nullptr;
  const long oldCount = _auxiliary ? iOldNbAux : 0;
  for (long k = 0; k < oldCount; ++k)
  {
    if (k < _nbAux)
      table[k] = _auxiliary[k];
    else
      delete _auxiliary[k];
  }
  delete[] _auxiliary;
  _auxiliary = table;
}

void KORSurfaceTOV::RelayEquationTable()
{
  const long oldOffU = _offsetU;
  const long oldNbU = _nbU;
  const long oldOffV = _offsetV;
  const long oldNbV = _nbV;
  const long oldNbAux = _nbAux;
  long offU = 0;
  long nbU = 0;
  long offV = 0;
  long nbV = 0;
  long nbAux = 0;
  GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  _offsetU = static_cast<int32_t>(offU);
  _nbU = static_cast<int32_t>(std::max(0L, nbU));
  _offsetV = static_cast<int32_t>(offV);
  _nbV = static_cast<int32_t>(std::max(0L, nbV));
  _nbAux = static_cast<int32_t>(std::max(0L, nbAux));
  UpdateFunctionsForExtrapol(oldOffU, oldOffV, oldNbU, oldNbV, oldNbAux);

  std::unique_ptr<KORMathFunctionXY*[]> old(_equations);
  const long oldBlock = oldNbU * oldNbV;
  const long block = static_cast<long>(_nbU) * _nbV;
  _equations = block > 0 ? new KORMathFunctionXY*[static_cast<std::size_t>(3 * block)]() : nullptr;
  for (long k = 0; k < 3; ++k)
    for (long j = 0; j < oldNbV; ++j)
      for (long i = 0; i < oldNbU; ++i)
      {
        KORMathFunctionXY*& entry = old[k * oldBlock + i + j * oldNbU];
        const long ni = i - oldOffU + _offsetU;
        const long nj = j - oldOffV + _offsetV;
        if (_equations && ni >= 0 && ni < _nbU && nj >= 0 && nj < _nbV)
          _equations[k * block + ni + nj * _nbU] = entry;
        else
          delete entry;
        entry = nullptr;
      }
  if (_global[0])
    CreateGlobalEquation(_global[0], _global[1], _global[2]);
}

void KORSurfaceTOV::UpdateDataForExtrapol(long iOldNbU, long iOldNbV, long iDeltaOffsetU, long iDeltaOffsetV)
{
  {
    KORTOVMutexLock guard(EquationMutex());
    if (!_equations && !_boxes)
      return;
    if (_equations)
      RelayEquationTable();
    if (_boxes)
      RelayBoxes(iOldNbU, iOldNbV, iDeltaOffsetU, iDeltaOffsetV);
  }
  // The trimming notification keeps the boxes just re-laid: only the direction boxes go.
  KORMathBox* boxes = _boxes;
  const BoxGrid grid = _boxGrid;
  _boxes = nullptr;
  struct Restore
  {
    const KORSurfaceTOV& surface;
    KORMathBox* boxes;
    BoxGrid grid;
    ~Restore()
    {
      if (surface._boxes)
      {
        delete[] boxes;
        return;
      }
      surface._boxes = boxes;
      surface._boxGrid = grid;
    }
  } restore{*this, boxes, grid};
  IsTrimmed();
}
