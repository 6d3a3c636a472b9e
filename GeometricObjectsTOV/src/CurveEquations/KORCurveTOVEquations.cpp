#include "KORCurveTOV.h"

#include "CurveEquations/KORStrictEquations.h"
#include "KORCurveEquationsManager.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathByPartsX.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <memory>
#include <vector>

// The equation cache of KORCurveTOV: locking, arc and global equations, clearing.

void KORCurveTOV::Lock()
{
  if (KORIsEquationModeStrict())
  {
    if (KORBaseUnknown* itf = GetInterface())
    {
      itf->AddRef();
      ++_lockReferences;
    }
  }
  ++_lockCount;
}

void KORCurveTOV::Unlock()
{
  if (_lockCount <= 0)
    return;
  --_lockCount;
  // Only a reference that a Lock took goes back, whatever the mode is now. The last one may destroy
  // the curve: nothing is touched after it.
  if (_lockReferences > _lockCount)
  {
    --_lockReferences;
    SelfDestruction();
  }
}

void KORCurveTOV::OpenEquation() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser OpenEquation. Remplacer par void Lock.");
  const_cast<KORCurveTOV*>(this)->Lock();
}

void KORCurveTOV::CloseEquation() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser CloseEquation. Remplacer par void Unlock.");
  const_cast<KORCurveTOV*>(this)->Unlock();
}

KORCurveEquationsManager& KORCurveTOV::EquationsManager() const
{
  if (!_equations)
    _equations = new KORCurveEquationsManager(*this);
  return *_equations;
}

long KORCurveTOV::EquationSlot(long iArc) const
{
  const KORKnotVector* knots = GetKnotVector();
  if (!knots || !knots->IsPeriodic() || knots->GetNumberOfArcs() <= 0)
    return iArc;
  // Arcs beyond the first period share the slot of their real arc.
  const long arcs = knots->GetNumberOfArcs();
  const long offset = knots->GetIndexOffset();
  const long internal = ((iArc + offset - 1) % arcs + arcs) % arcs + 1;
  return internal - offset;
}

void KORCurveTOV::GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                              const KORMathFunctionX*& oZ) const
{
  if (KORIsEquationModeStrict() && _lockCount == 0 && !_equations)
    KORRaiseOpenEquation();
  KORCurveEquationsManager& manager = EquationsManager();
  const long maxCount = manager.GetMaxCount();
  if (maxCount == 0)
  {
    CreateLocalEquation(iArc, oX, oY, oZ);
    return;
  }
  const long slot = EquationSlot(iArc);
  if (!manager.HasSlot(slot))
    CheckArcNumberBetween(iArc, 1 - manager.GetOffsetIndex(), static_cast<int>(maxCount - manager.GetOffsetIndex()));
  KORMathFunctionX** arcs = manager.Equations();
  if (!arcs[slot])
  {
    const KORMathFunctionX* x = nullptr;
    const KORMathFunctionX* y = nullptr;
    const KORMathFunctionX* z = nullptr;
    CreateLocalEquation(iArc, x, y, z);
    arcs[slot] = const_cast<KORMathFunctionX*>(x);
    arcs[slot + maxCount] = const_cast<KORMathFunctionX*>(y);
    arcs[slot + 2 * maxCount] = const_cast<KORMathFunctionX*>(z);
  }
  oX = arcs[slot];
  oY = arcs[slot + maxCount];
  oZ = arcs[slot + 2 * maxCount];
}

void KORCurveTOV::GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                    const KORMathFunctionX*& oZ) const
{
  if (KORIsEquationModeStrict() && _lockCount == 0)
    KORRaiseOpenEquation();
  KORMathFunctionX** global = EquationsManager().GlobalEquations();
  if (!global[0])
  {
    KORCrvLimits maxLimits;
    GetMaxLimits(maxLimits);
    const long firstArc = maxLimits.GetLowArcNumber();
    const long count = maxLimits.GetHighArcNumber() - firstArc + 1;
    std::vector<double> breakPoints(static_cast<std::size_t>(count + 1));
    std::vector<const KORMathFunctionX*> pieces[3];
    for (auto& coordinate : pieces)
      coordinate.resize(static_cast<std::size_t>(count));
    breakPoints[0] = maxLimits.GetLowParam();
    for (long k = 0; k < count; ++k)
    {
      const std::size_t piece = static_cast<std::size_t>(k);
      GetEquation(firstArc + k, pieces[0][piece], pieces[1][piece], pieces[2][piece]);
      KORCrvLimits arcLimits;
      GetInternalMaxLimits(firstArc + k, arcLimits);
      breakPoints[piece + 1] = arcLimits.GetHighParam();
    }
    std::unique_ptr<KORMathFunctionX> built[3];
    for (int c = 0; c < 3; ++c)
      built[c] = std::make_unique<KORMathPiecewiseX>(count, breakPoints.data(), pieces[c].data());
    for (int c = 0; c < 3; ++c)
      global[c] = built[c].release();
  }
  oX = global[0];
  oY = global[1];
  oZ = global[2];
}

long KORCurveTOV::IsEquationComputed(long iArc) const
{
  if (!_equations || _equations->GetMaxCount() == 0)
    return 0;
  const long slot = EquationSlot(iArc);
  return _equations->HasSlot(slot) && _equations->Equations()[slot] ? 1 : 0;
}

KORMathFunctionX** KORCurveTOV::GetFunctions() const { return _equations ? _equations->Functions() : nullptr; }

void KORCurveTOV::DeleteEquations()
{
  if (!_equations)
    return;
  _equations->DeleteEquations();
  _equations->DeleteFunctions();
}

void KORCurveTOV::ClearEquations()
{
  if (KORIsEquationModeStrict() && _lockCount != 0)
    KORRaiseOpenEquation();
  DeleteEquations();
  if (!_equations)
    return;
  _equations->DeleteGlobalEquations();
  delete _equations;
  _equations = nullptr;
}
