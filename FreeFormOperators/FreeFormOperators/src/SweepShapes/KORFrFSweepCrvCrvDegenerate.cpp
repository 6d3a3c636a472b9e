#include "KORFrFSweepCrvCrvMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"

#include <cmath>
#include <vector>

namespace
{
KORMathPoint KORCrvCrvBlend(double iA, const KORMathPoint& iP, double iB, const KORMathPoint& iQ)
{
  return KORMathPoint(iA * iP.GetX() + iB * iQ.GetX(), iA * iP.GetY() + iB * iQ.GetY(),
                      iA * iP.GetZ() + iB * iQ.GetZ());
}
} // namespace

int KORFrFSweepCrvCrvMk2::GuidePoleIndex(const KORFrFProfile* iFirst, int iBreakNumber)
{
  if (iBreakNumber <= 1)
    return 0;
  long sum = 0;
  const long pieces = iFirst->GetNumberOfSegments();
  for (long k = 0; k <= iBreakNumber - 2 && k < pieces; ++k)
    sum += iFirst->GetOneSegment(k)->GetNumberOfCPsByForm();
  return static_cast<int>(sum - 1);
}

void KORFrFSweepCrvCrvMk2::ComputeGuidePoleIndices()
{
  const KORFrFProfile* first = _baseCurves->GetOneBaseCurve(0);
  for (int g = 0; g < _nbGuides; ++g)
    _guidePoleIndices[g] = _guideBreakNumbers[g] ? GuidePoleIndex(first, _guideBreakNumbers[g]) : 0;
}

// The poles of inner piece iInner (from 1): from its start junction to its end junction, running on
// through the end of the pole array for a piece that closes the loop.
void KORFrFSweepCrvCrvMk2::PiecePoles(int iInner, std::vector<int>& oPoles) const
{
  oPoles.clear();
  const int first = _guidePoleIndices[iInner - 1];
  const int second = _guidePoleIndices[iInner % _nbGuides];
  const int start = first != 0 ? first + 1 : 0;
  const int end = second != 0 ? second : _nbPoles - 1;
  if (end >= start)
  {
    for (int j = start; j <= end; ++j)
      oPoles.push_back(j);
    return;
  }
  for (int j = start; j < _nbPoles; ++j)
    oPoles.push_back(j);
  for (int j = 0; j <= end; ++j)
    oPoles.push_back(j);
}

void KORFrFSweepCrvCrvMk2::RecordTangents(int iProfile, const KORMathPoint* iPoles, KORMathVector* oTangents,
                                          unsigned char* oHasTangent) const
{
  const int n = _nbGuides;
  const int inner = (_layoutKind == 2 && !_fixedPoints) ? n : n - 1;
  const unsigned char* row = _degenerateFlags + static_cast<size_t>(iProfile + 1) * static_cast<size_t>(_nbTransfo);
  const bool loop = _layoutKind == 2;
  auto column = [&](int iColumn) -> int {
    if (loop)
      return (iColumn + _nbTransfo) % _nbTransfo;
    return iColumn >= 0 && iColumn < _nbTransfo ? iColumn : -1;
  };
  auto pole = [&](int iIndex) -> int {
    if (loop)
      return (iIndex % _nbPoles + _nbPoles) % _nbPoles;
    return iIndex >= 0 && iIndex < _nbPoles ? iIndex : -1;
  };
  for (int i = 1; i <= inner; ++i)
  {
    const int index = _innerOffset + i - 1;
    if (!row[index])
      continue;
    const int before = column(index - 1);
    const int after = column(index + 1);
    const bool beforeDirect = before >= 0 && before != index && !row[before];
    const bool afterDirect = after >= 0 && after != index && !row[after];
    if (!beforeDirect && !afterDirect)
      continue;
    const int junction = _guidePoleIndices[i - 1];
    const int previous = pole(junction - 1);
    const int following = pole(_guidePoleIndices[i % n] + 2);
    if (previous < 0 || following < 0)
      continue;
    const KORMathVector line = iPoles[following] - iPoles[previous];
    const double square = line.SquareNorm();
    if (square <= 0.)
      continue;
    const KORMathVector offset = iPoles[junction] - iPoles[previous];
    const KORMathVector across = offset - ((offset * line) / square) * line;
    if (across.SquareNorm() >= 1e-8)
      continue;
    if (beforeDirect)
    {
      oTangents[2 * index] = offset;
      oHasTangent[2 * index] = 1;
    }
    if (afterDirect)
    {
      oTangents[2 * index + 1] = offset;
      oHasTangent[2 * index + 1] = 1;
    }
  }
}

void KORFrFSweepCrvCrvMk2::FillDegeneratePieces(const double* iParams, LocalPoles& ioLocal,
                                                const unsigned char* iValid, const KORMathVector* iTangents,
                                                const unsigned char* iHasTangent)
{
  const int n = _nbGuides;
  const int inner = (_layoutKind == 2 && !_fixedPoints) ? n : n - 1;
  const size_t transfos = static_cast<size_t>(_nbTransfo);
  std::vector<int> poles;
  for (int i = 1; i <= inner; ++i)
  {
    const int index = _innerOffset + i - 1;
    PiecePoles(i, poles);
    for (int profile = 0; profile < _nbProfiles; ++profile)
    {
      auto valid = [&](int iProfile) { return iValid[static_cast<size_t>(iProfile) * transfos + index] != 0; };
      if (valid(profile))
        continue;
      int before = profile - 1;
      while (before >= 0 && !valid(before))
        --before;
      int after = profile + 1;
      while (after < _nbProfiles && !valid(after))
        ++after;
      const bool hasBefore = before >= 0;
      const bool hasAfter = after < _nbProfiles;
      const size_t at = static_cast<size_t>(profile);
      if (hasBefore && hasAfter)
      {
        const double wb = iParams[before];
        const double wa = iParams[after];
        const double wi = iParams[profile];
        const double a = (wa - wi) / (wa - wb);
        const double m = (wi - wb) / (wa - wb);
        for (int j : poles)
          ioLocal[j][at] = KORCrvCrvBlend(a, ioLocal[j][static_cast<size_t>(before)], m,
                                          ioLocal[j][static_cast<size_t>(after)]);
      }
      else if (hasBefore || hasAfter)
      {
        const size_t source = static_cast<size_t>(hasBefore ? before : after);
        for (int j : poles)
          ioLocal[j][at] = ioLocal[j][source];
      }
      else
      {
        const double intervals = poles.size() > 1 ? static_cast<double>(poles.size() - 1) : 1.;
        for (size_t k = 0; k < poles.size(); ++k)
          ioLocal[static_cast<size_t>(poles[k])][at] = KORMathPoint(static_cast<double>(k) / intervals, 0., 0.);
      }
      StraightenEnds(i, profile, iParams[profile], poles, ioLocal,
                     iTangents + static_cast<size_t>(profile) * transfos * 2,
                     iHasTangent + static_cast<size_t>(profile) * transfos * 2);
    }
  }
}

// A filled piece leaves and joins its neighbours along the tangents the profile had there.
void KORFrFSweepCrvCrvMk2::StraightenEnds(int iInner, int iProfile, double iW, const std::vector<int>& iPoles,
                                          LocalPoles& ioLocal, const KORMathVector* iTangents,
                                          const unsigned char* iHasTangent)
{
  const int index = _innerOffset + iInner - 1;
  const size_t count = iPoles.size();
  if (count < 2)
    return;
  const size_t at = static_cast<size_t>(iProfile);
  const bool atStart = iHasTangent[2 * index] != 0;
  const bool atEnd = iHasTangent[2 * index + 1] != 0;
  auto localOf = [&](size_t iRank) -> KORMathPoint& { return ioLocal[static_cast<size_t>(iPoles[iRank])][at]; };
  auto follow = [&](size_t iRank, const KORMathPoint& iJunction, double iShare, const KORMathVector& iStep) {
    KORMathPoint& moved = localOf(iRank);
    moved = moved + iShare * moved.DistanceTo(iJunction) * iStep;
  };
  const bool sharedMiddle = atStart && atEnd && count == 5;
  for (int side = 0; side < 2; ++side)
  {
    if (!(side == 0 ? atStart : atEnd))
      continue;
    KORMathVector tangent = iTangents[2 * index + side];
    if (!Global2Local(iW, iInner - 1, tangent) || tangent.Norm() < KOREpsg)
      continue;
    tangent.Normalize();
    const size_t junction = side == 0 ? 0 : count - 1;
    const size_t next = side == 0 ? 1 : count - 2;
    const double toward = side == 0 ? 1. : -1.;
    const KORMathPoint j = localOf(junction);
    KORMathPoint& neighbour = localOf(next);
    const double length = neighbour.DistanceTo(j);
    if (length <= 0.)
      continue;
    const KORMathPoint placed = j + (toward * length) * tangent;
    const KORMathVector step = (placed - neighbour) / length;
    neighbour = placed;
    if (count > 4)
      follow(side == 0 ? 2 : count - 3, j, sharedMiddle ? 0.25 : 0.5, step);
    if (count > 5)
      follow(side == 0 ? 3 : count - 4, j, 0.25, step);
  }
}

unsigned char KORFrFSweepCrvCrvMk2::RepairFreePiece(int iProfile, double iW, unsigned char iAtStart,
                                                    LocalPoles& ioLocal)
{
  const int n = _nbGuides;
  if (n < 2 || !_coupling)
    return 0;
  SetWorkingDomain(DomainOf(iW));
  KORMathVector normal;
  GuideFrame(iW, normal);
  const int a = iAtStart ? 0 : n - 2;
  const int b = iAtStart ? 1 : n - 1;
  _coupling->EvalCouplingParameters(iW, _guideParams);
  for (int g : {a, b})
    _guides->GetOneCcvMiddleGuide(g)->EvalPoint(_guideParams[g], &_guidePoints[g]);

  KORMathVector chord;
  if (!DerivativeChord(iW, a, b, chord))
    return 0;
  chord.Normalize();
  KORMathTransformation provisional;
  Transfo(_guidePoints[a], chord, normal, provisional);

  const size_t at = static_cast<size_t>(iProfile);
  const int guide = iAtStart ? 0 : n - 1;
  const int p = _guidePoleIndices[guide];
  const KORMathVector inside = iAtStart ? ioLocal[static_cast<size_t>(p + 1)][at] - ioLocal[static_cast<size_t>(p + 2)][at]
                                        : ioLocal[static_cast<size_t>(p)][at] - ioLocal[static_cast<size_t>(p - 1)][at];
  KORMathVector direction = provisional * inside;
  if (direction.Norm() < KOREpsg)
    return 0;
  direction.Normalize();
  KORMathTransformation inverse;
  InvTransfo(_guidePoints[guide], direction, normal, inverse);
  const long freeIndex = iAtStart ? 0 : _nbTransfo - 1;
  for (int j = 0; j < _nbPoles; ++j)
  {
    if (_poleTransfoIndices[j] == freeIndex)
      ioLocal[static_cast<size_t>(j)][at] = inverse * ioLocal[static_cast<size_t>(j)][at];
  }
  return 1;
}
