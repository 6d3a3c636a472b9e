#include "Curves/KORNurbsArcs.h"

#include "KORArcBuffer.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathFractionX.h"
#include "KORMathInterval.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

template <int N>
void KORNurbsArcFunctions<N>::Update(const KORKnotVector& iKnots, long iArc, long iSlot, const double* iWeights,
                                     const KORNurbsArcBlocks<N>& iBlocks)
{
  if (computed)
    return;
  const int degree = iBlocks.GetDegree();
  const std::size_t size = static_cast<std::size_t>(degree + 1);
  KORArcBuffer room((N + 1) * size);
  double* sums[N + 1];
  for (int c = 0; c <= N; ++c)
  {
    sums[c] = room.Data() + static_cast<std::size_t>(c) * size;
    iBlocks.Coefficients(iSlot, c, sums[c]);
  }

  if (!iWeights)
  {
    for (int c = 0; c < N; ++c)
    {
      if (!coordinates[c])
        coordinates[c] = std::make_unique<KORMathPolynomX>(degree, sums[c]);
      else
        static_cast<KORMathPolynomX&>(*coordinates[c]).SetCoefficients(degree, sums[c]);
    }
    computed = 1;
    return;
  }

  long firstVertex = 0;
  iKnots.FirstVertexForOneArc(iArc, firstVertex);
  double lowestWeight = std::numeric_limits<double>::infinity();
  double highestWeight = -std::numeric_limits<double>::infinity();
  for (int j = 0; j <= degree; ++j)
  {
    const double weight = iWeights[KORNurbsArcs::PoleIndex(iKnots, firstVertex, j)];
    lowestWeight = std::min(lowestWeight, weight);
    highestWeight = std::max(highestWeight, weight);
  }
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  // The polynomials run in the arc's local parameter: the weights' range holds over [0, length].
  const KORMathInterval definition(0.0, knots[iSlot + 1] - knots[iSlot]);
  const KORMathInterval image(lowestWeight, highestWeight);
  if (!denominator)
  {
    auto* built = new KORDenominatorPolynomX(degree, sums[N], definition, image);
    if (!built)
      KORGeoThrowInternalError(0x20002, "KORDenominatorPolynomX");
    denominator.reset(built);
  }
  else
  {
    denominator->SetCoefficients(degree, sums[N]);
    denominator->SetRanges(definition, image);
  }
  if (!memory)
    memory = std::make_unique<KORMathSingleMemoryX>(denominator.get(), -1.0);
  memory->Reset();
  for (int c = 0; c < N; ++c)
  {
    if (!numerators[c])
      numerators[c] = std::make_unique<KORMathPolynomX>(degree, sums[c]);
    else
      numerators[c]->SetCoefficients(degree, sums[c]);
    if (!coordinates[c])
      coordinates[c] = std::make_unique<KORMathFractionX>(numerators[c].get(), memory.get());
  }
  computed = 1;
}

template struct KORNurbsArcFunctions<2>;
template struct KORNurbsArcFunctions<3>;

long KORNurbsArcs::PoleIndex(const KORKnotVector& iKnots, long iFirstVertex, long iJ)
{
  return iKnots.VirtualToRealVertex(iFirstVertex - 1 + iJ);
}

bool KORNurbsArcs::PoleRange(const KORKnotVector& iKnots, long iArc, int iDimension, const double* iPoles,
                             const double* iWeights, double* oLow, double* oHigh)
{
  long firstVertex = 0;
  iKnots.FirstVertexForOneArc(iArc, firstVertex);
  for (int c = 0; c < iDimension; ++c)
  {
    oLow[c] = std::numeric_limits<double>::infinity();
    oHigh[c] = -std::numeric_limits<double>::infinity();
  }
  for (int j = 0; j <= iKnots.GetDegree(); ++j)
  {
    const long pole = PoleIndex(iKnots, firstVertex, j);
    if (iWeights && !(iWeights[pole] > 0.0))
      return false;
    for (int c = 0; c < iDimension; ++c)
    {
      const double value = iPoles[iDimension * pole + c];
      oLow[c] = std::min(oLow[c], value);
      oHigh[c] = std::max(oHigh[c], value);
    }
  }
  return true;
}

double KORNurbsArcs::PolygonLength(const double* iPoles, long iCount, int iDimension, bool iPeriodic)
{
  const auto distance = [&](long iA, long iB) {
    double square = 0.0;
    for (int c = 0; c < iDimension; ++c)
    {
      const double d = iPoles[iDimension * iB + c] - iPoles[iDimension * iA + c];
      square += d * d;
    }
    return std::sqrt(square);
  };
  double length = 0.0;
  for (long i = 1; i < iCount; ++i)
    length += distance(i - 1, i);
  if (iPeriodic && iCount > 1)
    length += distance(iCount - 1, 0);
  return length;
}

double KORNurbsArcs::FirstKnot(const KORKnotVector& iKnots)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  return knots[0];
}

double KORNurbsArcs::LastKnot(const KORKnotVector& iKnots)
{
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  return knots[iKnots.GetNumberOfKnots() - 1];
}

void KORNurbsArcs::KnotMap(const KORKnotVector* iCurrent, const KORKnotVector& iGiven,
                           KORParameterizationOption iOption, double iPolygonLength, double iResolution,
                           double& oScale, double& oShift)
{
  if (!iCurrent && iOption != KORParameterizationAsGiven && iOption != KORParameterizationPolygonLength)
    KORGeoThrowInputError(0x20006, "iOption", 0, 1);
  const double first = FirstKnot(iGiven);
  const double range = LastKnot(iGiven) - first;
  oScale = 1.0;
  oShift = 0.0;
  if (iCurrent)
  {
    // An existing curve keeps its parameter range.
    oScale = (LastKnot(*iCurrent) - FirstKnot(*iCurrent)) / range;
    oShift = FirstKnot(*iCurrent) - oScale * first;
  }
  else if (iOption == KORParameterizationPolygonLength)
  {
    oScale = std::max(iPolygonLength, iResolution) / range;
    oShift = -oScale * first;
  }
}

KORKnotVector KORNurbsArcs::MappedKnots(const KORKnotVector& iGiven, double iScale, double iShift)
{
  if (iScale == 1.0 && iShift == 0.0)
    return iGiven;
  KORKnotVector knots(iGiven);
  knots.Set(iGiven, iScale, iShift);
  return knots;
}

void KORNurbsArcs::WriteEnds(KORTOVStream& ioStream, short iStartArc, short iEndArc, double iStartLocal,
                             double iEndLocal, double iScale, double iShift)
{
  ioStream.WriteShort(iStartArc);
  ioStream.WriteShort(iEndArc);
  ioStream.WriteDouble(iStartLocal);
  ioStream.WriteDouble(iEndLocal);
  ioStream.WriteDouble(iScale);
  ioStream.WriteDouble(iShift);
}

void KORNurbsArcs::ReadEnds(KORTOVStream& ioStream, const KORKnotVector& iKnots, short& oStartArc, short& oEndArc,
                            double& oStartLocal, double& oEndLocal, double& oScale, double& oShift)
{
  // The two arcs and the four doubles in one read: the poles' reader has checked the record holds them.
  short arcs[2] = {0, 0};
  double values[4] = {0.0, 0.0, 0.0, 0.0};
  ioStream.ReadShortsAndDoubles(arcs, values);
  oStartArc = arcs[0];
  oEndArc = arcs[1];
  oStartLocal = values[0];
  oEndLocal = values[1];
  oScale = values[2];
  oShift = values[3];
  // Every check refuses with the same error: one answer, each check reached only when the ones it
  // relies on hold.
  namespace Values = KORTOVRecordValues;
  bool valid = Values::IsWithinModel(oStartLocal) && Values::IsWithinModel(oEndLocal) &&
               Values::IsWithinModel(oShift) && Values::IsScale(oScale);
  if (valid && !iKnots.IsPeriodic())
  {
    const long offset = iKnots.GetIndexOffset();
    const long arcs = iKnots.GetNumberOfArcs();
    for (long arc : {long(oStartArc), long(oEndArc)})
      valid = valid && arc >= 1 - offset && arc <= arcs - offset;
    // The ends lie in their arcs: an arc's polynomials evaluated far outside it overflow. The arcs are
    // the vector's own here: their lengths are read from the knots.
    const double* knots = nullptr;
    iKnots.GetKnots(knots);
    const auto inArc = [knots, offset](long iArc, double iLocal) {
      const long knot = iArc + offset;
      return IsWithinLength(knots[knot] - knots[knot - 1], iLocal);
    };
    valid = valid && inArc(oStartArc, oStartLocal) && inArc(oEndArc, oEndLocal);
  }
  Values::Require(valid);
}

void KORNurbsArcs::RequireInArc(const KORKnotVector& iKnots, long iArc, double iLocal)
{
  KORTOVRecordValues::Require(IsInArc(iKnots, iArc, iLocal));
}

bool KORNurbsArcs::IsInArc(const KORKnotVector& iKnots, long iArc, double iLocal)
{
  double low = 0.0;
  double high = 0.0;
  iKnots.GetInternalExtremities(iArc, low, high);
  return IsWithinLength(high - low, iLocal);
}

bool KORNurbsArcs::IsWithinLength(double iLength, double iLocal)
{
  const double margin = 1e-6 * iLength;
  return iLocal >= -margin && iLocal <= iLength + margin;
}
