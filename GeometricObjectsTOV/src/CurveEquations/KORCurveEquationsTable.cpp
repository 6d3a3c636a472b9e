#include "KORCurveEquationsTable.h"

#include "KORCrvLimits.h"
#include "KORCurveBaseTOV.h"
#include "KORMathFunctionX.h"
#include "KORMathByPartsX.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <int Dimension>
KORCurveEquationsTable<Dimension>::KORCurveEquationsTable(const Sizes& iSizes)
  : _table(nullptr)
  , _offsetIndex(static_cast<short>(iSizes.offsetIndex))
  , _maxCount(static_cast<short>(std::max(iSizes.maxCount, 0)))
  , _functionsSize(static_cast<short>(std::max(iSizes.functionsSize, 0)))
{
  _table = new KORMathFunctionX*[static_cast<std::size_t>(TableSize())]();
}

template <int Dimension>
KORCurveEquationsTable<Dimension>::~KORCurveEquationsTable()
{
  delete[] _table;
}

template <int Dimension>
void KORCurveEquationsTable<Dimension>::TakeOver(KORCurveEquationsTable& ioOld)
{
  KORMathFunctionX** oldArcs = ioOld.Equations();
  KORMathFunctionX** newArcs = Equations();
  for (long slot = 1 - ioOld._offsetIndex; slot <= ioOld._maxCount - ioOld._offsetIndex; ++slot)
  {
    if (!HasSlot(slot))
      continue;
    for (int c = 0; c < Dimension; ++c)
      std::swap(newArcs[slot + c * _maxCount], oldArcs[slot + c * ioOld._maxCount]);
  }
  const short extra = std::min(_functionsSize, ioOld._functionsSize);
  for (short i = 0; i < extra; ++i)
    std::swap(Functions()[i], ioOld.Functions()[i]);
  for (int c = 0; c < Dimension; ++c)
    std::swap(GlobalEquations()[c], ioOld.GlobalEquations()[c]);
}

template <int Dimension>
void KORCurveEquationsTable<Dimension>::Free(KORMathFunctionX*& ioFunction)
{
  delete ioFunction;
  ioFunction = nullptr;
}

template <int Dimension>
void KORCurveEquationsTable<Dimension>::DeleteEquations()
{
  if (!_table)
    return;
  KORMathFunctionX** arcs = _table + Dimension + _functionsSize;
  for (long i = 0; i < static_cast<long>(Dimension) * _maxCount; ++i)
    Free(arcs[i]);
}

template <int Dimension>
void KORCurveEquationsTable<Dimension>::DeleteFunctions()
{
  if (!_table)
    return;
  for (short i = 0; i < _functionsSize; ++i)
    Free(Functions()[i]);
}

template <int Dimension>
void KORCurveEquationsTable<Dimension>::DeleteGlobalEquations()
{
  if (!_table)
    return;
  for (int c = 0; c < Dimension; ++c)
    Free(GlobalEquations()[c]);
}

template <int Dimension>
void KORCurveEquationsTable<Dimension>::ExtrapolGlobal(const KORCurveBaseTOV& iCurve, long iOldMaxCount,
                                                       long iOldOffsetIndex, const ArcEquation& iArcEquation)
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
  std::vector<const KORMathFunctionX*> pieces[Dimension];
  for (auto& coordinate : pieces)
    coordinate.resize(static_cast<std::size_t>(added));
  if (!addedAfter)
    breakPoints[0] = maxLimits.GetLowParam();
  for (long j = 0; j < added; ++j)
  {
    const std::size_t piece = static_cast<std::size_t>(j);
    const KORMathFunctionX* functions[Dimension] = {};
    iArcEquation(firstNew + j, functions);
    for (int c = 0; c < Dimension; ++c)
      pieces[c][piece] = functions[c];
    KORCrvLimits arcLimits;
    iCurve.GetInternalMaxLimits(firstNew + j, arcLimits);
    if (addedAfter)
      breakPoints[piece] = arcLimits.GetLowParam();
    else
      breakPoints[piece + 1] = arcLimits.GetHighParam();
  }
  if (addedAfter)
    breakPoints[static_cast<std::size_t>(added)] = maxLimits.GetHighParam();
  for (int c = 0; c < Dimension; ++c)
    if (auto* piecewise = dynamic_cast<KORMathPiecewiseX*>(global[c]))
      piecewise->Extrapol(added, breakPoints.data(), pieces[c].data());
}

template class KORCurveEquationsTable<2>;
template class KORCurveEquationsTable<3>;
