#include "Refinement/KORFFitKnotUpdate.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitPointSet.h"
#include "Refinement/KORFFitKnotPlacement.h"
#include "Refinement/KORFFitRangeList.h"
#include "Spans/KORFFitKnotData.h"
#include "Spans/KORFFitSpanTables.h"
#include "Spans/KORFFitWorkArrays.h"

#include <algorithm>

int FRFWLSDON(KORFFitKnotData& ioData, const double* iOldWeights, long iOldSpans, const int* iOldSpanOfNew,
              long iWeightsPerSpan, int& oError)
{
  oError = 0;
  for (long s = 0; s < ioData.spans; ++s)
  {
    const long old = iOldSpanOfNew[s];
    if (old < 1 || old > iOldSpans)
      return KORFFitFail(oError, KORFFitMeasureFailed, 10, "FRFWLSDON ;");
    std::copy(iOldWeights + (old - 1) * iWeightsPerSpan, iOldWeights + old * iWeightsPerSpan,
              ioData.spanWeights + s * iWeightsPerSpan);
  }
  return 0;
}

int FRFWLMEVT(long iMode, KORFFitKnotData& ioData, const KORFFitRangeList& iRanges, const KORFFitKnotDensity& iDensity,
              double iMinimum, int iContinuity, long iExtraUnits, long iWeightsPerSpan, const KORFFitPointSet& ioPoints,
              int& oError)
{
  oError = 0;
  const long oldSpans = ioData.spans;
  const long capacity = oldSpans + ioPoints.count + 2;
  KORFFitBuffer<double> records;
  KORFFitBuffer<int> oldSpanOfNew;
  KORFFitBuffer<double> oldWeights;
  if (!records.Reserve(3 * capacity) || !oldSpanOfNew.Reserve(capacity) || !oldWeights.Reserve(iWeightsPerSpan * oldSpans))
    return KORFFitFail(oError, KORFFitPoolExhausted, 1, "FRFWLMEVT ;");
  long spans = 0;
  int error = 0;
  if (FRFWLDNLA(ioData, iRanges, iMode, iDensity, iMinimum, iContinuity, capacity, records.Data(), spans,
                oldSpanOfNew.Data(), error) != 0)
    return KORFFitFail(oError, error, 5, "FRFWLMEVT ;");
  std::copy(ioData.spanWeights, ioData.spanWeights + iWeightsPerSpan * oldSpans, oldWeights.Data());
  if (FRFWLALDN(spans, iExtraUnits, ioData, error) != 0)
    return KORFFitFail(oError, error, 10, "FRFWLMEVT ;");
  std::copy(records.Data(), records.Data() + 3 * (spans + 1), ioData.breakpoints);
  ioData.spans = spans;
  if (FRFWLSDON(ioData, oldWeights.Data(), oldSpans, oldSpanOfNew.Data(), iWeightsPerSpan, error) != 0)
    return KORFFitFail(oError, error, 15, "FRFWLMEVT ;");
  const int first = 1;
  const int last = static_cast<int>(spans);
  if (FRFWLCBSP(ioData, 1, &first, &last, ioPoints.parameters, ioPoints.count, ioPoints.spanCoordinates,
                ioPoints.basisValues, error) != 0)
    return KORFFitFail(oError, error, 20, "FRFWLMEVT ;");
  return 0;
}
