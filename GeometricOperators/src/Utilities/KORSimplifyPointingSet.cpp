#include "KORSimplifyPointingSet.h"

#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"

#include <cmath>
#include <vector>

namespace
{
// The cosine of about 11.25 degrees: a chord this close to a tangent continues the trace.
constexpr double kChordFollowsTangent = 0.98078;

constexpr int kPointingSets = 4;

double DotND(long iDimension, const double* iA, const double* iB)
{
  double sum = 0.;
  for (long k = 0; k < iDimension; ++k)
    sum += iA[k] * iB[k];
  return sum;
}

// iTo - iFrom.
std::vector<double> DifferenceND(long iDimension, const double* iTo, const double* iFrom)
{
  std::vector<double> difference(static_cast<size_t>(iDimension));
  for (long k = 0; k < iDimension; ++k)
    difference[k] = iTo[k] - iFrom[k];
  return difference;
}

// The set becomes P alone, with zero derivatives and parameter 0.
void BecomePointAlone(KORMathSetOfPointsND* const ioSets[4], const double* iP)
{
  for (int s = 0; s < kPointingSets; ++s)
    ioSets[s]->Reset();
  ioSets[0]->AddPoint(iP);
  for (int s = 1; s < kPointingSets; ++s)
  {
    const std::vector<double> zero(static_cast<size_t>(ioSets[s]->GetDimension()), 0.);
    ioSets[s]->AddPoint(zero.data());
  }
}

// Whether the chord from the traced point A towards the new end (iChord, oriented along the trace)
// follows the tangent T at A. A point on the new end itself, or a zero tangent, does not hold the end.
bool ChordFollowsTangent(long iDimension, const std::vector<double>& iChord, const double* iTangent)
{
  const double chord = std::sqrt(DotND(iDimension, iChord.data(), iChord.data()));
  const double tangent = std::sqrt(DotND(iDimension, iTangent, iTangent));
  if (chord <= 0. || tangent <= 0.)
    return false;
  return DotND(iDimension, iChord.data(), iTangent) / (tangent * chord) >= kChordFollowsTangent;
}

// The tangent given to the new end: the chord scaled to the reference tangent's length; and the
// parameter step along the chord at that speed (the chord length itself for a zero tangent).
void NewEnd(long iDimension, const std::vector<double>& iChord, const double* iReferenceTangent,
            std::vector<double>& oTangent, double& oStep)
{
  const double chord = std::sqrt(DotND(iDimension, iChord.data(), iChord.data()));
  const double speed = std::sqrt(DotND(iDimension, iReferenceTangent, iReferenceTangent));
  oTangent.assign(static_cast<size_t>(iDimension), 0.);
  if (chord > 0.)
    for (long k = 0; k < iDimension; ++k)
      oTangent[k] = iChord[k] * speed / chord;
  else
    oTangent.assign(iReferenceTangent, iReferenceTangent + iDimension);
  oStep = speed > 0. ? chord / speed : chord;
}

void RemoveFromAll(KORMathSetOfPointsND* const ioSets[4], const std::vector<long>& iIndices)
{
  for (int s = 0; s < kPointingSets; ++s)
    ioSets[s]->RemovePoints(static_cast<long>(iIndices.size()), iIndices.data());
}
} // namespace

namespace
{
// Makes P the last point of the set (iAtEnd) or its first: the traced points next to that end that the
// chord towards P does not follow are removed, the point at the other end always stays, and P comes with
// a tangent along the chord from the reference point A of A's tangent length, a zero second derivative
// and the parameter reached along the chord at that speed.
long SimplifyEnd(KORMathSetOfPointsND* const ioSets[4], const double* iP, bool iAtEnd)
{
  KORMathSetOfPointsND& points = *ioSets[0];
  const KORMathSetOfPointsND& tangents = *ioSets[1];
  const long n = points.GetDimension();
  const long count = points.GetNumberOfPoints();
  if (count <= 1)
  {
    BecomePointAlone(ioSets, iP);
    return 1;
  }
  const long end = iAtEnd ? count - 1 : 0;
  std::vector<long> removed{end};
  // Two points: the other point with the end's tangent; more: the first traced point, from the end
  // inwards, that the chord follows, else the last one scanned.
  long reference = iAtEnd ? 0 : 1;
  const double* referenceTangent = tangents.GetPoint(end);
  if (count > 2)
  {
    for (long k = 1; k <= count - 2; ++k)
    {
      reference = iAtEnd ? count - 1 - k : k;
      referenceTangent = tangents.GetPoint(reference);
      const std::vector<double> chord = iAtEnd ? DifferenceND(n, iP, points.GetPoint(reference))
                                               : DifferenceND(n, points.GetPoint(reference), iP);
      if (ChordFollowsTangent(n, chord, referenceTangent))
        break;
      removed.push_back(reference);
    }
  }
  const std::vector<double> chord = iAtEnd ? DifferenceND(n, iP, points.GetPoint(reference))
                                           : DifferenceND(n, points.GetPoint(reference), iP);
  std::vector<double> tangent;
  double step = 0.;
  NewEnd(n, chord, referenceTangent, tangent, step);
  RemoveFromAll(ioSets, removed);
  const std::vector<double> zero(static_cast<size_t>(n), 0.);
  if (iAtEnd)
  {
    const double parameter = ioSets[3]->GetPoint(ioSets[3]->GetNumberOfPoints() - 1)[0] + step;
    points.AddPoint(iP);
    ioSets[1]->AddPoint(tangent.data());
    ioSets[2]->AddPoint(zero.data());
    ioSets[3]->AddPoint(&parameter);
    return 1;
  }
  const double parameter = ioSets[3]->GetPoint(0)[0] - step;
  points.InsertPoint(0, iP);
  ioSets[1]->InsertPoint(0, tangent.data());
  ioSets[2]->InsertPoint(0, zero.data());
  ioSets[3]->InsertPoint(0, &parameter);
  return 1;
}
} // namespace

long KORSimplifyLastPoint(KORMathSetOfPointsND* const ioSets[4], const double* iP)
{
  return SimplifyEnd(ioSets, iP, true);
}

long KORSimplifyFirstPoint(KORMathSetOfPointsND* const ioSets[4], const double* iP)
{
  return SimplifyEnd(ioSets, iP, false);
}

long KORSimplifyPointingSet(KORMathSetOfPointsND* ioSets[8], const double* iP)
{
  KORMathSetOfPointsND& points = *ioSets[0];
  const long n = points.GetDimension();
  const long count = points.GetNumberOfPoints();
  double distance = 0.;
  const long nearest = points.DistanceMin(iP, &distance);
  double size = 1.;
  for (long k = 0; k < n; ++k)
    size += std::fabs(iP[k]);
  const double tolerance = KOREpsg * size;

  const bool atStart = count <= 1 || (count > 2 && nearest <= 1) || (count == 2 && nearest == 0);
  const bool atEnd = (count > 2 && nearest >= count - 2) || (count == 2 && nearest == 1);
  if (atStart || atEnd)
  {
    if (distance > tolerance || count <= 1)
      return atStart ? KORSimplifyFirstPoint(ioSets, iP) : KORSimplifyLastPoint(ioSets, iP);
    if (distance > 0.)
      points.ReplacePoint(nearest, iP);
    return 1;
  }

  KORMathSetOfPointsND** second = ioSets + kPointingSets;
  for (int s = 0; s < kPointingSets; ++s)
    second[s] = new KORMathSetOfPointsND(ioSets[s]->GetDimension(), count - nearest);
  for (long i = count - 1; i >= nearest; --i)
    for (int s = 0; s < kPointingSets; ++s)
    {
      second[s]->AddPoint(ioSets[s]->GetPoint(i));
      if (i != nearest)
        ioSets[s]->RemovePoint(i);
    }
  for (int s = 0; s < kPointingSets; ++s)
    second[s]->AutoInvert();
  if (distance > tolerance)
  {
    KORSimplifyLastPoint(ioSets, iP);
    KORSimplifyFirstPoint(second, iP);
    return 2;
  }
  if (distance > 0.)
  {
    points.ReplacePoint(nearest, iP);
    second[0]->ReplacePoint(0, iP);
  }
  return 2;
}
