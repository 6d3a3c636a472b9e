#ifndef KORContourPCurves_h
#define KORContourPCurves_h

#include "KORArrayManagement.h"
#include "KORIsoParameter.h"

class KORMathSetOfPointsNDTwoTangents;

// The pieces of confusion contours that an intersection traces in the parameter planes of two surfaces
// (points (u1, v1, u2, v2) with end tangents), chained into connected components whose pieces meet end
// to end in both planes. Each component keeps its pieces in chain order with their orientations (-1: the
// chain runs through the piece from its last point to its first) and whether it is closed. A piece that
// repeats one already held is dropped.
class KORContourPCurves
{
public:
  // Points touch when both their (u1, v1) and their (u2, v2) lie closer than the square root of KOREpsg.
  KORContourPCurves();
  // Points touch when both pairs of coordinates lie closer than iTolerance.
  explicit KORContourPCurves(double iTolerance);
  ~KORContourPCurves();
  KORContourPCurves(const KORContourPCurves&) = delete;
  KORContourPCurves& operator=(const KORContourPCurves&) = delete;

  // Deletes every piece; no component remains.
  void Reset();
  // Chains a copy of iPiece (the caller keeps its own).
  void Insert(const KORMathSetOfPointsNDTwoTangents* iPiece);

  int GetNumberOfConnexComponents() const { return _componentCount; }
  int GetComponentSize(int iComponent) const;
  int IsClosed(int iComponent) const;
  void SetOpened(int iComponent);
  // The pieces of a component in chain order, their count and, when asked, their orientations; they
  // point into the contour and hold until its next change. Null for a component out of range.
  KORMathSetOfPointsNDTwoTangents** GetList(int iComponent, int& oCount, short** oOrientations = nullptr) const;

  int GetNumberOfPCurves() const { return _pieceCount; }
  // The iIndex-th stored piece, null out of range.
  KORMathSetOfPointsNDTwoTangents* GetPCurve(int iIndex) const;

private:
  // Where a piece meets a component: at its free start or its free end, with the piece's orientation.
  struct Connection
  {
    int component = -1;
    bool atEnd = false;
    short orientation = 1;
  };

  int FirstOf(int iComponent) const { return iComponent == 0 ? 0 : _lasts[iComponent - 1] + 1; }
  KORMathSetOfPointsNDTwoTangents* Piece(int iIndex) const;
  const double* FreeStart(int iComponent) const;
  const double* FreeEnd(int iComponent) const;
  bool Touch(const double* iA, const double* iB) const;
  bool CloseInFirstPlane(const double* iA, const double* iB) const;
  bool Differ(const KORMathSetOfPointsNDTwoTangents& iNew, const KORMathSetOfPointsNDTwoTangents& iHeld) const;
  bool IsDuplicate(const KORMathSetOfPointsNDTwoTangents& iPiece) const;
  void FindConnections(const KORMathSetOfPointsNDTwoTangents& iPiece, Connection& oEnd, Connection& oStart) const;
  // Stores the piece at iPosition with its orientation, in component iComponent.
  void InsertPiece(int iPosition, KORMathSetOfPointsNDTwoTangents* iPiece, short iOrientation, int iComponent);
  void AddComponent(KORMathSetOfPointsNDTwoTangents* iPiece, int iClosed);
  void Attach(KORMathSetOfPointsNDTwoTangents* iPiece, const Connection& iConnection);
  void Merge(KORMathSetOfPointsNDTwoTangents* iPiece, const Connection& iEnd, const Connection& iStart);

  static constexpr int InlineSize = 8;
  KORArrayManagement _arrays{InlineSize};
  double _squareTolerance;

  void* _inlinePieces[InlineSize] = {};
  void** _pieces = _inlinePieces;
  int _piecesCapacity = InlineSize;
  short _inlineOrientations[InlineSize] = {};
  short* _orientations = _inlineOrientations;
  int _orientationsCapacity = InlineSize;
  int _pieceCount = 0;

  int _inlineLasts[InlineSize] = {};
  int* _lasts = _inlineLasts;
  int _lastsCapacity = InlineSize;
  short _inlineClosed[InlineSize] = {};
  short* _closed = _inlineClosed;
  int _closedCapacity = InlineSize;
  int _componentCount = 0;
};

// The coordinates that stay constant along a piece of a contour, judged on its first, middle and last
// points in the order u1, v1, u2, v2 and stopping after two: for each, oIso[k] is 1 for a u and 2 for a
// v, oOffset[k] 0 for the first surface and 2 for the second, oIncreasing[k] 1 when the other coordinate
// of that surface grows from the first point to the last. Returns the number found (0 to 2).
long IsAnIsopar(const KORMathSetOfPointsNDTwoTangents* iPiece, KORIsoParameter* oIso, int* oOffset, int* oIncreasing);

#endif
