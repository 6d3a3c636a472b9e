#ifndef KORPlnSurSupport_h
#define KORPlnSurSupport_h

#include "KORContourPCurves.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORSurLimits.h"

// The squared distance of two space points.
inline double KORPlnSurSquareGap(const double* iA, const double* iB)
{
  const double d[3] = {iA[0] - iB[0], iA[1] - iB[1], iA[2] - iB[2]};
  return d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
}

// The squared distance of a space point to the segment [iA, iB].
inline double KORPlnSurSquareGapToSegment(const double* iPoint, const double* iA, const double* iB)
{
  const double ab[3] = {iB[0] - iA[0], iB[1] - iA[1], iB[2] - iA[2]};
  const double length = ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2];
  double s = 0.0;
  if (length > 0.0)
    s = ((iPoint[0] - iA[0]) * ab[0] + (iPoint[1] - iA[1]) * ab[1] + (iPoint[2] - iA[2]) * ab[2]) / length;
  s = s < 0.0 ? 0.0 : (s > 1.0 ? 1.0 : s);
  const double foot[3] = {iA[0] + s * ab[0], iA[1] + s * ab[1], iA[2] + s * ab[2]};
  return KORPlnSurSquareGap(iPoint, foot);
}

// The (u, v) box of surface limits, in global parameters.
inline KORMathIntervalND KORPlnSurDomainOf(const KORSurLimits& iLimits)
{
  double mins[2] = {0.0, 0.0};
  double maxs[2] = {0.0, 0.0};
  iLimits.GetExtremities(mins[0], mins[1], maxs[0], maxs[1]);
  return KORMathIntervalND(2, mins, maxs);
}

// The patches that surface limits span, first to last in u and in v.
struct KORPlnSurPatchRange
{
  long firstU = 0;
  long firstV = 0;
  long lastU = 0;
  long lastV = 0;
};

inline KORPlnSurPatchRange KORPlnSurPatchRangeOf(const KORSurLimits& iLimits)
{
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  KORPlnSurPatchRange range;
  iLimits.GetLocalExtremities(lowU, lowV, highU, highV, range.firstU, range.firstV, range.lastU, range.lastV);
  return range;
}

// Unlinks and deletes the records of a chain for which iGone answers true, the others keeping their
// order; answers how many went.
template <class Record, class Gone>
long KORPlnSurRemoveRecords(Record*& ioHead, Gone&& iGone)
{
  long removed = 0;
  Record* previous = nullptr;
  for (Record* record = ioHead; record;)
  {
    Record* next = record->Next();
    if (iGone(*record))
    {
      if (previous)
        previous->SetNext(next);
      else
        ioHead = next;
      record->SetNext(nullptr);
      delete record;
      ++removed;
    }
    else
      previous = record;
    record = next;
  }
  return removed;
}

// Visits the pieces of the open components of a contour, in order, until a visit answers true: true
// then.
template <class Visit>
bool KORPlnSurAnyOpenPiece(const KORContourPCurves& iContour, Visit&& iVisit)
{
  for (int c = 0; c < iContour.GetNumberOfConnexComponents(); ++c)
  {
    if (iContour.IsClosed(c))
      continue;
    int count = 0;
    KORMathSetOfPointsNDTwoTangents** pieces = iContour.GetList(c, count);
    for (int p = 0; p < count; ++p)
      if (iVisit(*pieces[p]))
        return true;
  }
  return false;
}

#endif
