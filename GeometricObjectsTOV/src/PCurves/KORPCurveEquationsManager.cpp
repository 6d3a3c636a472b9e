#include "KORPCurveEquationsManager.h"

#include "KORCrvLimits.h"
#include "KORMathFunctionX.h"
#include "KORMathPiecewiseX.h"
#include "KORPCurveTOV.h"

#include <algorithm>
#include <utility>
#include <vector>

KORImplementTOVPool(KORPCurveEquationsManager)

KORPCurveEquationsManager::KORPCurveEquationsManager(const KORPCurveTOV& iCurve)
  : _table(nullptr), _offsetIndex(0), _maxCount(0), _functionsSize(0)
{
  Initialize(iCurve);
}

KORPCurveEquationsManager::KORPCurveEquationsManager(const KORPCurveTOV& iCurve, KORPCurveEquationsManager& ioOld)
  : _table(nullptr), _offsetIndex(0), _maxCount(0), _functionsSize(0)
{
  Initialize(iCurve);
  KORMathFunctionX** oldArcs = ioOld.Equations();
  KORMathFunctionX** newArcs = Equations();
  for (long arc = 1 - ioOld._offsetIndex; arc <= ioOld._maxCount - ioOld._offsetIndex; ++arc)
  {
    if (!HasArc(arc))
      continue;
    std::swap(newArcs[arc], oldArcs[arc]);
    std::swap(newArcs[arc + _maxCount], oldArcs[arc + ioOld._maxCount]);
  }
  const short extra = std::min(_functionsSize, ioOld._functionsSize);
  for (short i = 0; i < extra; ++i)
    std::swap(Functions()[i], ioOld.Functions()[i]);
  for (int c = 0; c < 2; ++c)
    std::swap(GlobalEquations()[c], ioOld.GlobalEquations()[c]);
}

KORPCurveEquationsManager::~KORPCurveEquationsManager() { delete[] _table; }

void KORPCurveEquationsManager::Initialize(const KORPCurveTOV& iCurve)
{
  int offset = 0;
  int maxCount = 0;
  int functions = 0;
  iCurve.GetPEquationsSize(offset, maxCount, functions);
  _offsetIndex = static_cast<short>(offset);
  _maxCount = static_cast<short>(std::max(maxCount, 0));
  _functionsSize = static_cast<short>(std::max(functions, 0));
  _table = new KORMathFunctionX*[static_cast<std::size_t>(TableSize())]();
}

void KORPCurveEquationsManager::Free(KORMathFunctionX*& ioFunction)
{
  delete ioFunction;
  ioFunction = nullptr;
}

void KORPCurveEquationsManager::DeleteEquations()
{
  if (!_table)
    return;
  KORMathFunctionX** arcs = _table + 2 + _functionsSize;
  for (long i = 0; i < 2L * _maxCount; ++i)
    Free(arcs[i]);
}

void KORPCurveEquationsManager::DeleteFunctions()
{
  if (!_table)
    return;
  for (short i = 0; i < _functionsSize; ++i)
    Free(Functions()[i]);
}

void KORPCurveEquationsManager::DeleteGlobalEquations()
{
  if (!_table)
    return;
  for (int c = 0; c < 2; ++c)
    Free(GlobalEquations()[c]);
}

void KORPCurveEquationsManager::ExtrapolGlobalEquations(const KORPCurveTOV& iCurve, long iOldMaxCount,
                                                        long iOldOffsetIndex)
{
  KORMathFunctionX** global = GlobalEquations();
  const long added = _maxCount - iOldMaxCount;
  if (!global[0] || added <= 0)
    return;
  KORCrvLimits maxLimits;
  iCurve.GetMaxLimits(maxLimits);
  const bool addedAfter = _offsetIndex - iOldOffsetIndex < 1;
  const long firstNew = addedAfter ? maxLimits.GetHighArcNumber() - added + 1 : maxLimits.GetLowArcNumber();

  std::vector<double> breakPoints(static_cast<std::size_t>(added + 1));
  std::vector<const KORMathFunctionX*> pieces[2];
  for (auto& coordinate : pieces)
    coordinate.resize(static_cast<std::size_t>(added));
  if (!addedAfter)
    breakPoints[0] = maxLimits.GetLowParam();
  for (long j = 0; j < added; ++j)
  {
    const std::size_t piece = static_cast<std::size_t>(j);
    iCurve.GetEquationUV(firstNew + j, pieces[0][piece], pieces[1][piece]);
    KORCrvLimits arcLimits;
    iCurve.GetInternalMaxLimits(firstNew + j, arcLimits);
    if (addedAfter)
      breakPoints[piece] = arcLimits.GetLowParam();
    else
      breakPoints[piece + 1] = arcLimits.GetHighParam();
  }
  if (addedAfter)
    breakPoints[static_cast<std::size_t>(added)] = maxLimits.GetHighParam();
  for (int c = 0; c < 2; ++c)
    if (auto* piecewise = dynamic_cast<KORMathPiecewiseX*>(global[c]))
      piecewise->Extrapol(added, breakPoints.data(), pieces[c].data());
}
