#include "KORCurveEquationsManager.h"

#include "KORCrvLimits.h"
#include "KORCurveTOV.h"
#include "KORMathFunctionX.h"
#include "KORMathPiecewiseX.h"

#include <algorithm>
#include <vector>

KORImplementTOVPool(KORCurveEquationsManager)

KORCurveEquationsManager::KORCurveEquationsManager(const KORCurveTOV& iCurve)
  : _table(nullptr), _offsetIndex(0), _maxCount(0), _functionsSize(0)
{
  Initialize(iCurve);
}

KORCurveEquationsManager::KORCurveEquationsManager(const KORCurveTOV& iCurve, KORCurveEquationsManager& ioOld)
  : _table(nullptr), _offsetIndex(0), _maxCount(0), _functionsSize(0)
{
  Initialize(iCurve);
  KORMathFunctionX** oldArcs = ioOld.Equations();
  KORMathFunctionX** newArcs = Equations();
  for (long slot = 1 - ioOld._offsetIndex; slot <= ioOld._maxCount - ioOld._offsetIndex; ++slot)
  {
    if (!HasSlot(slot))
      continue;
    for (int c = 0; c < 3; ++c)
    {
      std::swap(newArcs[slot + c * _maxCount], oldArcs[slot + c * ioOld._maxCount]);
    }
  }
  const short extra = std::min(_functionsSize, ioOld._functionsSize);
  for (short i = 0; i < extra; ++i)
    std::swap(Functions()[i], ioOld.Functions()[i]);
  for (int c = 0; c < 3; ++c)
    std::swap(GlobalEquations()[c], ioOld.GlobalEquations()[c]);
}

KORCurveEquationsManager::~KORCurveEquationsManager() { delete[] _table; }

void KORCurveEquationsManager::Initialize(const KORCurveTOV& iCurve)
{
  int offset = 0;
  int maxCount = 0;
  int functions = 0;
  iCurve.GetEquationsSize(offset, maxCount, functions);
  _offsetIndex = static_cast<short>(offset);
  _maxCount = static_cast<short>(std::max(maxCount, 0));
  _functionsSize = static_cast<short>(std::max(functions, 0));
  _table = new KORMathFunctionX*[static_cast<std::size_t>(TableSize())]();
}

void KORCurveEquationsManager::Free(KORMathFunctionX*& ioFunction)
{
  delete ioFunction;
  ioFunction = nullptr;
}

void KORCurveEquationsManager::DeleteEquations()
{
  KORMathFunctionX** arcs = _table + 3 + _functionsSize;
  for (long i = 0; i < 3L * _maxCount; ++i)
    Free(arcs[i]);
}

void KORCurveEquationsManager::DeleteFunctions()
{
  for (short i = 0; i < _functionsSize; ++i)
    Free(Functions()[i]);
}

void KORCurveEquationsManager::DeleteGlobalEquations()
{
  for (int c = 0; c < 3; ++c)
    Free(GlobalEquations()[c]);
}

void KORCurveEquationsManager::ExtrapolGlobalEquations(const KORCurveTOV& iCurve, long iOldMaxCount,
                                                       long iOldOffsetIndex)
{
  KORMathFunctionX** global = GlobalEquations();
  if (!global[0])
    return;
  const long added = _maxCount - iOldMaxCount;
  if (added <= 0)
    return;
  KORCrvLimits maxLimits;
  iCurve.GetMaxLimits(maxLimits);
  const long firstArc = maxLimits.GetLowArcNumber();
  const long lastArc = maxLimits.GetHighArcNumber();

  std::vector<double> breakPoints(static_cast<std::size_t>(added + 1));
  std::vector<const KORMathFunctionX*> pieces[3];
  for (auto& coordinate : pieces)
    coordinate.resize(static_cast<std::size_t>(added));
  const bool addedAfter = _offsetIndex - iOldOffsetIndex < 1;
  const long firstNew = addedAfter ? lastArc - added + 1 : firstArc;
  if (!addedAfter)
    breakPoints[0] = maxLimits.GetLowParam();
  for (long j = 0; j < added; ++j)
  {
    const long arc = firstNew + j;
    const std::size_t piece = static_cast<std::size_t>(j);
    iCurve.GetEquation(arc, pieces[0][piece], pieces[1][piece], pieces[2][piece]);
    KORCrvLimits arcLimits;
    iCurve.GetInternalMaxLimits(arc, arcLimits);
    if (addedAfter)
      breakPoints[piece] = arcLimits.GetLowParam();
    else
      breakPoints[piece + 1] = arcLimits.GetHighParam();
  }
  if (addedAfter)
    breakPoints[static_cast<std::size_t>(added)] = maxLimits.GetHighParam();
  for (int c = 0; c < 3; ++c)
    if (auto* piecewise = dynamic_cast<KORMathPiecewiseX*>(global[c]))
      piecewise->Extrapol(added, breakPoints.data(), pieces[c].data());
}
