#include "KORContourPCurves.h"

#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDTwoTangents.h"

#include <algorithm>
#include <cmath>

namespace
{
// Two tangents count as different directions when the sum of the components of the cross product of
// their first three coordinates reaches this value.
constexpr double kContourTangentGap = 0.001;

// The first three coordinates of an end tangent; a missing tangent reads as zero.
void ContourTangent(const double* iTangent, long iDimension, double oTangent[3])
{
  for (int k = 0; k < 3; ++k)
    oTangent[k] = iTangent && k < iDimension ? iTangent[k] : 0.;
}

double CrossComponentSum(const double iP[3], const double iQ[3])
{
  return (iP[1] * iQ[2] - iP[2] * iQ[1]) + (iP[2] * iQ[0] - iP[0] * iQ[2]) + (iP[0] * iQ[1] - iP[1] * iQ[0]);
}

const double* FirstPoint(const KORMathSetOfPointsNDTwoTangents& iPiece) { return iPiece.GetPoint(0); }

const double* LastPoint(const KORMathSetOfPointsNDTwoTangents& iPiece)
{
  return iPiece.GetPoint(iPiece.GetNumberOfPoints() - 1);
}
} // namespace

KORContourPCurves::KORContourPCurves() : _squareTolerance(KOREpsg) {}

KORContourPCurves::KORContourPCurves(double iTolerance) : _squareTolerance(iTolerance * iTolerance) {}

KORContourPCurves::~KORContourPCurves()
{
  Reset();
  _arrays.Release(_pieces, _piecesCapacity);
  _arrays.Release(_orientations, _orientationsCapacity);
  _arrays.Release(_lasts, _lastsCapacity);
  _arrays.Release(_closed, _closedCapacity);
}

void KORContourPCurves::Reset()
{
  for (int i = 0; i < _pieceCount; ++i)
    delete Piece(i);
  _pieceCount = 0;
  _componentCount = 0;
}

KORMathSetOfPointsNDTwoTangents* KORContourPCurves::Piece(int iIndex) const
{
  return static_cast<KORMathSetOfPointsNDTwoTangents*>(_pieces[iIndex]);
}

int KORContourPCurves::GetComponentSize(int iComponent) const
{
  if (iComponent < 0 || iComponent >= _componentCount)
    return 0;
  return _lasts[iComponent] - FirstOf(iComponent) + 1;
}

int KORContourPCurves::IsClosed(int iComponent) const
{
  return iComponent >= 0 && iComponent < _componentCount ? _closed[iComponent] : 0;
}

void KORContourPCurves::SetOpened(int iComponent)
{
  if (iComponent >= 0 && iComponent < _componentCount)
    _closed[iComponent] = 0;
}

KORMathSetOfPointsNDTwoTangents** KORContourPCurves::GetList(int iComponent, int& oCount, short** oOrientations) const
{
  oCount = GetComponentSize(iComponent);
  if (oCount == 0)
    return nullptr;
  const int first = FirstOf(iComponent);
  if (oOrientations)
    *oOrientations = _orientations + first;
  return reinterpret_cast<KORMathSetOfPointsNDTwoTangents**>(_pieces + first);
}

KORMathSetOfPointsNDTwoTangents* KORContourPCurves::GetPCurve(int iIndex) const
{
  return iIndex >= 0 && iIndex < _pieceCount ? Piece(iIndex) : nullptr;
}

const double* KORContourPCurves::FreeStart(int iComponent) const
{
  const int first = FirstOf(iComponent);
  return _orientations[first] > 0 ? FirstPoint(*Piece(first)) : LastPoint(*Piece(first));
}

const double* KORContourPCurves::FreeEnd(int iComponent) const
{
  const int last = _lasts[iComponent];
  return _orientations[last] > 0 ? LastPoint(*Piece(last)) : FirstPoint(*Piece(last));
}

bool KORContourPCurves::CloseInFirstPlane(const double* iA, const double* iB) const
{
  return KORSquareDistanceND(2, iA, iB) < _squareTolerance;
}

bool KORContourPCurves::Touch(const double* iA, const double* iB) const
{
  return CloseInFirstPlane(iA, iB) && KORSquareDistanceND(2, iA + 2, iB + 2) < _squareTolerance;
}

bool KORContourPCurves::Differ(const KORMathSetOfPointsNDTwoTangents& iNew,
                               const KORMathSetOfPointsNDTwoTangents& iHeld) const
{
  const long dimension = iNew.GetDimension();
  // The new piece's end that meets the held piece's first point, and its other end.
  const bool sameSense = CloseInFirstPlane(FirstPoint(iNew), FirstPoint(iHeld));
  double p[3];
  double q[3];
  ContourTangent(sameSense ? iNew.GetFirstTangent() : iNew.GetLastTangent(), dimension, p);
  ContourTangent(iHeld.GetFirstTangent(), iHeld.GetDimension(), q);
  if (CrossComponentSum(p, q) >= kContourTangentGap)
    return true;
  ContourTangent(sameSense ? iNew.GetLastTangent() : iNew.GetFirstTangent(), dimension, p);
  ContourTangent(iHeld.GetLastTangent(), iHeld.GetDimension(), q);
  if (CrossComponentSum(p, q) >= kContourTangentGap)
    return true;
  return !iHeld.IsContaining(iNew.GetPoint(iNew.GetNumberOfPoints() / 2), std::sqrt(_squareTolerance));
}

// A piece repeats a held one when their ends coincide in the first parameter plane, in either order,
// and they do not differ: the two halves of a closed contour between the same two points are both kept.
bool KORContourPCurves::IsDuplicate(const KORMathSetOfPointsNDTwoTangents& iPiece) const
{
  for (int i = 0; i < _pieceCount; ++i)
  {
    const KORMathSetOfPointsNDTwoTangents& held = *Piece(i);
    const bool same = CloseInFirstPlane(FirstPoint(iPiece), FirstPoint(held)) &&
                      CloseInFirstPlane(LastPoint(iPiece), LastPoint(held));
    const bool reversed = CloseInFirstPlane(FirstPoint(iPiece), LastPoint(held)) &&
                          CloseInFirstPlane(LastPoint(iPiece), FirstPoint(held));
    if ((same || reversed) && !Differ(iPiece, held))
      return true;
  }
  return false;
}

void KORContourPCurves::FindConnections(const KORMathSetOfPointsNDTwoTangents& iPiece, Connection& oEnd,
                                        Connection& oStart) const
{
  const double* first = FirstPoint(iPiece);
  const double* last = LastPoint(iPiece);
  for (int c = 0; c < _componentCount && (oEnd.component < 0 || oStart.component < 0); ++c)
  {
    if (_closed[c])
      continue;
    if (oEnd.component < 0)
    {
      if (Touch(last, FreeStart(c)))
        oEnd = {c, false, 1};
      else if (Touch(last, FreeEnd(c)))
        oEnd = {c, true, -1};
    }
    if (oStart.component < 0)
    {
      if (Touch(first, FreeEnd(c)))
        oStart = {c, true, 1};
      else if (Touch(first, FreeStart(c)))
        oStart = {c, false, -1};
    }
  }
}

void KORContourPCurves::InsertPiece(int iPosition, KORMathSetOfPointsNDTwoTangents* iPiece, short iOrientation,
                                    int iComponent)
{
  if (_pieceCount == _piecesCapacity)
    _arrays.Increase(_pieces, _piecesCapacity, 1);
  if (_pieceCount == _orientationsCapacity)
    _arrays.Increase(_orientations, _orientationsCapacity, 1);
  std::copy_backward(_pieces + iPosition, _pieces + _pieceCount, _pieces + _pieceCount + 1);
  std::copy_backward(_orientations + iPosition, _orientations + _pieceCount, _orientations + _pieceCount + 1);
  _pieces[iPosition] = iPiece;
  _orientations[iPosition] = iOrientation;
  ++_pieceCount;
  for (int c = iComponent; c < _componentCount; ++c)
    ++_lasts[c];
}

void KORContourPCurves::AddComponent(KORMathSetOfPointsNDTwoTangents* iPiece, int iClosed)
{
  if (_componentCount == _lastsCapacity)
    _arrays.Increase(_lasts, _lastsCapacity, 1);
  if (_componentCount == _closedCapacity)
    _arrays.Increase(_closed, _closedCapacity, 1);
  _lasts[_componentCount] = _pieceCount - 1;
  _closed[_componentCount] = static_cast<short>(iClosed);
  ++_componentCount;
  InsertPiece(_pieceCount, iPiece, 1, _componentCount - 1);
}

void KORContourPCurves::Attach(KORMathSetOfPointsNDTwoTangents* iPiece, const Connection& iConnection)
{
  const int c = iConnection.component;
  InsertPiece(iConnection.atEnd ? _lasts[c] + 1 : FirstOf(c), iPiece, iConnection.orientation, c);
}

// The piece joins two components: the later-stored block moves next to the earlier one (reversed, with
// its orientations negated, when the piece meets the two with opposite orientations), the later
// component goes, and the piece takes its place between the two former blocks.
void KORContourPCurves::Merge(KORMathSetOfPointsNDTwoTangents* iPiece, const Connection& iEnd,
                              const Connection& iStart)
{
  const Connection& earlier = iEnd.component < iStart.component ? iEnd : iStart;
  const Connection& later = iEnd.component < iStart.component ? iStart : iEnd;
  const int e = earlier.component;
  const int l = later.component;
  const int e0 = FirstOf(e);
  const int eSize = _lasts[e] - e0 + 1;
  const int l0 = FirstOf(l);
  const int lSize = _lasts[l] - l0 + 1;

  std::rotate(_pieces + e0 + eSize, _pieces + l0, _pieces + l0 + lSize);
  std::rotate(_orientations + e0 + eSize, _orientations + l0, _orientations + l0 + lSize);
  for (int c = e; c < l; ++c)
    _lasts[c] += lSize;
  std::copy(_lasts + l + 1, _lasts + _componentCount, _lasts + l);
  std::copy(_closed + l + 1, _closed + _componentCount, _closed + l);
  --_componentCount;

  const int moved = e0 + eSize;
  if (earlier.orientation != later.orientation)
  {
    std::reverse(_pieces + moved, _pieces + moved + lSize);
    std::reverse(_orientations + moved, _orientations + moved + lSize);
    for (int i = moved; i < moved + lSize; ++i)
      _orientations[i] = static_cast<short>(-_orientations[i]);
  }
  if (earlier.atEnd)
  {
    InsertPiece(moved, iPiece, earlier.orientation, e);
    return;
  }
  std::rotate(_pieces + e0, _pieces + moved, _pieces + moved + lSize);
  std::rotate(_orientations + e0, _orientations + moved, _orientations + moved + lSize);
  InsertPiece(e0 + lSize, iPiece, earlier.orientation, e);
}

void KORContourPCurves::Insert(const KORMathSetOfPointsNDTwoTangents* iPiece)
{
  if (!iPiece || iPiece->GetNumberOfPoints() < 1)
    return;
  auto* piece = new KORMathSetOfPointsNDTwoTangents(*iPiece);
  if (IsDuplicate(*piece))
  {
    delete piece;
    return;
  }
  const bool closesOnItself = Touch(FirstPoint(*piece), LastPoint(*piece));
  Connection end;
  Connection start;
  if (!closesOnItself)
    FindConnections(*piece, end, start);

  if (end.component < 0 && start.component < 0)
    AddComponent(piece, closesOnItself ? 1 : 0);
  else if (end.component < 0 || start.component < 0)
    Attach(piece, end.component < 0 ? start : end);
  else if (end.component == start.component)
  {
    // The piece closes its chain: it goes after the chain's free end.
    Attach(piece, start.atEnd ? start : end);
    _closed[end.component] = 1;
  }
  else
    Merge(piece, end, start);
}

long IsAnIsopar(const KORMathSetOfPointsNDTwoTangents* iPiece, KORIsoParameter* oIso, int* oOffset, int* oIncreasing)
{
  const long count = iPiece->GetNumberOfPoints();
  if (count < 1 || iPiece->GetDimension() < 4)
    return 0;
  const double* first = iPiece->GetPoint(0);
  const double* last = iPiece->GetPoint(count - 1);
  const double* middle = iPiece->GetPoint((count - 1) / 2);
  long hits = 0;
  for (int k = 0; k < 4 && hits < 2; ++k)
  {
    const double toLast = first[k] - last[k];
    const double toMiddle = first[k] - middle[k];
    if (toLast * toLast >= KOREpsilon || toMiddle * toMiddle >= KOREpsilon)
      continue;
    const int other = k ^ 1;
    oIso[hits] = k % 2 == 0 ? KORIsoParameterU : KORIsoParameterV;
    oOffset[hits] = k < 2 ? 0 : 2;
    oIncreasing[hits] = first[other] < last[other] ? 1 : 0;
    ++hits;
  }
  return hits;
}
