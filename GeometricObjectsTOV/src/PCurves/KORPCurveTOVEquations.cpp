#include "KORPCurveTOV.h"

#include "CurveEquations/KORStrictEquations.h"
#include "KORCrvLimits.h"
#include "KORCurveEquationsManager.h"
#include "KORGeoThrow.h"
#include "KORMathFunctionXY.h"
#include "KORMathSingleMemoryX.h"
#include "KORPCurveArcs.h"
#include "KORPCurveEquationsManager.h"
#include "KORSurface.h"

// The (u, v) equation cache of the p-curves and their 3D equations.

KORPCurveEquationsManager& KORPCurveTOV::PEquationsManager() const
{
  if (!_equationsUV)
    _equationsUV = new KORPCurveEquationsManager(*this);
  if (!_equationsUV)
    KORGeoThrowInternalError(0x20002, "KORPCurveEquationsManager");
  return *_equationsUV;
}

void KORPCurveTOV::GetEquationUV(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  if (KORIsEquationModeStrict() && GetLockCount() == 0 && !_equationsUV)
    KORRaiseOpenEquation();
  KORPCurveEquationsManager& manager = PEquationsManager();
  const long maxCount = manager.GetMaxCount();
  if (maxCount == 0)
  {
    CreateLocalPEquation(iArc, oU, oV);
    return;
  }
  const long arc = KORPCurveRealArc(GetKnotVector(), iArc);
  if (!manager.HasArc(arc))
    CheckArcNumberBetween(iArc, 1 - manager.GetOffsetIndex(), static_cast<int>(maxCount - manager.GetOffsetIndex()));
  KORMathFunctionX** arcs = manager.Equations();
  if (!arcs[arc])
  {
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    CreateLocalPEquation(arc, u, v);
    arcs[arc] = const_cast<KORMathFunctionX*>(u);
    arcs[arc + maxCount] = const_cast<KORMathFunctionX*>(v);
  }
  oU = arcs[arc];
  oV = arcs[arc + maxCount];
}

unsigned char KORPCurveTOV::IsPEquationComputed(long iArc) const
{
  if (!_equationsUV || _equationsUV->GetMaxCount() == 0)
    return 0;
  const long arc = KORPCurveRealArc(GetKnotVector(), iArc);
  return _equationsUV->HasArc(arc) && _equationsUV->Equations()[arc] ? 1 : 0;
}

void KORPCurveTOV::GetGlobalEquationUV(const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const
{
  if (KORIsEquationModeStrict() && GetLockCount() == 0)
    KORRaiseOpenEquation();
  KORPCurveEquationsManager& manager = PEquationsManager();
  KORMathFunctionX** global = manager.GlobalEquations();
  if (!global[0])
  {
    // Arc functions that the cache does not keep belong to the global pair.
    KORPCurveBuildGlobal<2>(
      *this, manager.GetMaxCount() == 0,
      [this](long iArc, const KORMathFunctionX* oArc[2]) { GetEquationUV(iArc, oArc[0], oArc[1]); }, global);
  }
  oU = global[0];
  oV = global[1];
}

void KORPCurveTOV::DeletePEquations()
{
  if (!_equationsUV)
    return;
  _equationsUV->DeleteEquations();
  _equationsUV->DeleteFunctions();
}

void KORPCurveTOV::ClearPEquations()
{
  if (KORIsEquationModeStrict() && GetLockCount() != 0)
    KORRaiseOpenEquation();
  DeletePEquations();
  if (!_equationsUV)
    return;
  _equationsUV->DeleteGlobalEquations();
  delete _equationsUV;
  _equationsUV = nullptr;
}

// --- 3D equations ------------------------------------------------------------------------------

void KORPCurveTOV::GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  oOffsetIndex = static_cast<int>(GetIndexOffset());
  oMaxCount = static_cast<int>(maxLimits.GetHighArcNumber() - maxLimits.GetLowArcNumber() + 1);
  oFunctionsSize = 2 * oMaxCount;
}

void KORPCurveTOV::CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                       const KORMathFunctionX*& oZ) const
{
  const long arc = KORPCurveRealArc(GetKnotVector(), iArc);
  KORCurveEquationsManager* cache = GetEquationsManager();
  const long slot = 2 * (GetIndexOffset() + arc - 1);
  if (!cache || slot < 0 || slot + 1 >= cache->GetFunctionsSize())
    KORGeoThrowInternalError(0x20008, "KORPCurveTOV::CreateLocalEquation");
  KORMathFunctionX** wrappers = cache->Functions() + slot;
  if (!wrappers[0] || !wrappers[1])
  {
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    const double middle = 0.5 * (arcLimits.GetLowLocalParam() + arcLimits.GetHighLocalParam());
    const KORMathFunctionX* u = nullptr;
    const KORMathFunctionX* v = nullptr;
    GetEquationUV(arc, u, v);
    if (!wrappers[0])
      wrappers[0] = new KORMathSingleMemoryX(u, middle);
    if (!wrappers[1])
      wrappers[1] = new KORMathSingleMemoryX(v, middle);
  }
  const KORMathFunctionXY* support[3] = {};
  Support("KORPCurveTOV::CreateLocalEquation").GetGlobalEquation(support[0], support[1], support[2]);
  oX = support[0]->CreateCompositionX(wrappers[0], wrappers[1]);
  oY = support[1]->CreateCompositionX(wrappers[0], wrappers[1]);
  oZ = support[2]->CreateCompositionX(wrappers[0], wrappers[1]);
}

void KORPCurveTOV::GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                     const KORMathFunctionX*& oZ) const
{
  if (KORIsEquationModeStrict() && GetLockCount() == 0)
    KORRaiseOpenEquation();
  if (!GetEquationsManager())
    SetEquationsManager(new KORCurveEquationsManager(*this));
  KORMathFunctionX** global = GetEquationsManager()->GlobalEquations();
  if (!global[0])
    KORPCurveBuildGlobal<3>(
      *this, false,
      [this](long iArc, const KORMathFunctionX* oArc[3]) { GetEquation(iArc, oArc[0], oArc[1], oArc[2]); }, global);
  oX = global[0];
  oY = global[1];
  oZ = global[2];
}
