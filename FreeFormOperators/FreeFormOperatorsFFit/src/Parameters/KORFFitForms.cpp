#include "Parameters/KORFFitForms.h"

#include "Allocator/KORFFitBuffer.h"
#include "Numerics/KORFFitConventions.h"
#include "Numerics/KORFFitFormRecord.h"
#include "Parameters/KORFFitDensity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
int KORFFitBuildForm(long iFirstColumn, long iLastColumn, unsigned char iScaling, long iPoints,
                     const double* iPointWeights, double iWeight, double iReferenceDistance,
                     KORFFitFormRecord& oRecord, int& oError)
{
  const long coordinates = iLastColumn - iFirstColumn + 1;
  if (coordinates >= 4)
    return KORFFitFail(oError, KORFFitTooManyCoordinates, 10, "FRFWLRDFO ;");
  if (coordinates < 1)
    return KORFFitFail(oError, KORFFitDegenerate, 10, "FRFWLRDFO ;");
  oRecord = KORFFitFormRecord{};
  oRecord.nbCoordinates = static_cast<int>(coordinates);
  oRecord.columnOffset = static_cast<int>(iFirstColumn - 1);
  oRecord.weight = iWeight;
  oRecord.referenceDistance = iReferenceDistance;
  if (!iScaling || !iPointWeights)
  {
    oRecord.flags = 1;
    return 0;
  }
  for (long c = 0; c < coordinates; ++c)
  {
    const double* weights = iPointWeights + (iFirstColumn - 1 + c) * iPoints;
    double largest = 0.;
    for (long i = 0; i < iPoints; ++i)
      largest = std::max(largest, weights[i]);
    oRecord.scale[c] = std::sqrt(largest);
  }
  return 0;
}
} // namespace

int FRFWLRDFO(long iForms, const int* iFirstColumns, const int* iLastColumns, long iAdditional,
              const unsigned char* iScaling, long iPoints, const double* iPointWeights, const long* iAdditionalForms,
              const double* iReferenceDistances, KORFFitFormRecord* oRecords, int& oError)
{
  oError = 0;
  for (long f = 0; f < iForms; ++f)
    if (KORFFitBuildForm(iFirstColumns[f], iLastColumns[f], iScaling[f], iPoints, iPointWeights,
                         1. / static_cast<double>(iForms), iReferenceDistances[f], oRecords[f], oError) != 0)
      return 1;
  for (long g = 0; g < iAdditional; ++g)
  {
    const long form = iAdditionalForms[g];
    if (form < 1 || form > iForms)
      return KORFFitFail(oError, KORFFitDegenerate, 10, "FRFWLRDFO ;");
    oRecords[iForms + g] = oRecords[form - 1];
    oRecords[iForms + g].weight = 1. / static_cast<double>(iAdditional);
  }
  return 0;
}

int FRFWLRAVF(long iN, const double* iValues, double iA, double& oPosition, int& oError)
{
  oError = 0;
  if (iN == 1)
  {
    oPosition = 1.;
    return 0;
  }
  for (long i = 2; i <= iN; ++i)
  {
    const double low = iValues[i - 2];
    const double high = iValues[i - 1];
    if (!(iA >= std::min(low, high) && iA <= std::max(low, high)))
      continue;
    const double length = high - low;
    oPosition = std::fabs(length) < KORFFitEqualReals ? static_cast<double>(i) - 0.5
                                                      : static_cast<double>(i - 1) + (iA - low) / length;
    return 0;
  }
  return KORFFitFail(oError, KORFFitDegenerate, 10, "FRFWLRAVF ;");
}

int FRFWLRPAR(long iN, const double* iT, const double* iK, const double* iTheta, double* oU, double* oEndFactors,
              int& oError)
{
  oError = 0;
  oEndFactors[0] = oEndFactors[1] = 1.;
  if (iN <= 3)
  {
    std::copy(iT, iT + iN, oU);
    return 0;
  }
  const auto interval = [iT, iN](long i) { return i >= 1 && i < iN ? iT[i] - iT[i - 1] : 0.; };
  double previousFactor = 0.;
  for (long i = 0; i < iN; ++i)
  {
    double angle = KORFFitCellIntegral(iN, iT, iK, iTheta, i + 1);
    // At the two ends the cell is a half one: its angle is completed by the curvature over the missing half,
    // at most doubled.
    if (i == 0 || i + 1 == iN)
      angle = std::min(angle + 0.5 * (interval(i) + interval(i + 1)) * iK[i], 2. * angle);
    angle = std::min(angle, M_PI / 2.);
    const double factor = 2. / (1. + std::cos(angle));
    if (i == 0)
      oEndFactors[0] = 1. / factor;
    if (i + 1 == iN)
      oEndFactors[1] = 1. / factor;
    oU[i] = i == 0 ? 0. : oU[i - 1] + 0.5 * (previousFactor + factor) * interval(i);
    previousFactor = factor;
  }
  const double total = oU[iN - 1];
  if (total > 0.)
    for (long i = 0; i < iN; ++i)
      oU[i] *= iT[iN - 1] / total;
  return 0;
}

int FRFWLPSMO(long iPoints, long iColumns, const double* iParameters, const double* iValues, long iForms,
              const KORFFitFormRecord* iRecords, long iMode, double iFirst, double iLast, double* oWeights,
              int& oError)
{
  oError = 0;
  const long mode = iMode >= 16 ? iMode - 16 : iMode;
  const bool active[3] = {(mode & 1) != 0, (mode & 2) != 0, (mode & 12) != 0};
  if ((!active[0] && !active[1] && !active[2]) || iPoints < 1)
    return KORFFitFail(oError, KORFFitTooManyCoordinates, 1, "FRFWLPSMO ;");
  // The stretch's points, and their parameters from 0.
  const long first = std::max(1L, static_cast<long>(std::floor(iFirst)));
  const long last = std::min(iPoints, static_cast<long>(std::ceil(iLast)));
  const long count = last - first + 1;
  KORFFitBuffer<double> work;
  if (!work.Reserve(9 * std::max(count, 1L)))
    return KORFFitFail(oError, KORFFitPoolExhausted, 10, "FRFWLPSMO ;");
  double* derivatives[3] = {work.Data(), work.Data() + count, work.Data() + 2 * count};
  double* squares[3] = {work.Data() + 3 * count, work.Data() + 4 * count, work.Data() + 5 * count};
  double* cumulative = work.Data() + 6 * count;
  std::fill(squares[0], squares[0] + 3 * count, 0.);
  double distance = std::numeric_limits<double>::max();
  for (long f = 0; f < iForms; ++f)
  {
    double reference = std::max(iRecords[f].referenceDistance, KORFFitEqualReals);
    if (!iRecords[f].IsUnscaled())
      reference /= std::max({iRecords[f].scale[0], iRecords[f].scale[1], iRecords[f].scale[2], KORFFitEqualReals});
    distance = std::min(distance, reference);
  }
  double length = 0.;
  FRFWLDIFT(iFirst, iLast, iParameters, iPoints, length);
  length = std::max(length, distance);
  const double* t = iParameters + first - 1;
  int error = 0;
  for (long column = 0; column < iColumns; ++column)
  {
    FRFWLSLOP(count, t, iValues + column * iPoints + first - 1, derivatives[0], error);
    FRFWLSLOP(count, t, derivatives[0], derivatives[1], error);
    FRFWLSLOP(count, t, derivatives[1], derivatives[2], error);
    for (long k = 0; k < 3; ++k)
      for (long i = 0; i < count; ++i)
        squares[k][i] += derivatives[k][i] * derivatives[k][i];
  }
  const double floors[3] = {distance / length, distance / (length * length), distance / (length * length * length)};
  const double factors[3] = {length, length * length * length, 0.1 * std::pow(length, 5)};
  double sum = 0.;
  for (long k = 0; k < 3; ++k)
  {
    if (!active[k])
      continue;
    for (long i = 0; i < count; ++i)
      squares[k][i] = std::max(squares[k][i], floors[k] * floors[k]);
    double energy = 0.;
    double end = iLast - static_cast<double>(first - 1);
    if (FRFWLCNLD(count, t, squares[k], 9, cumulative, iFirst - static_cast<double>(first - 1), end, energy, error) != 0)
      return KORFFitFail(oError, error, static_cast<int>(40 + 5 * k), "FRFWLPSMO ;");
    sum += factors[k] * energy;
  }
  const double scale = sum > 0. ? 0.1 * length * distance * distance / sum : 0.;
  long written = 0;
  for (long k = 0; k < 3; ++k)
    if (active[k])
      oWeights[written++] = factors[k] * scale;
  return 0;
}
