#ifndef KORSmoothOffsetGrid_h
#define KORSmoothOffsetGrid_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <functional>
#include <vector>

// The sampled offset of the smooth offset operator: nU x nV offset points (entry (i, j) at i nV + j)
// with the base surface's unit normal at each, the parameters of the grid lines, and per direction
// the number of grid lines of each piece left by the breaks. Direction 0 runs along U, 1 along V.
struct KORSmoothOffsetGrid
{
  long nU = 0;
  long nV = 0;
  std::vector<KORMathPoint> points;
  std::vector<KORMathVector> normals;
  std::vector<double> u;
  std::vector<double> v;
  std::vector<long> piecesU;
  std::vector<long> piecesV;

  void Resize(long iCountU, long iCountV);
  long Count(int iDir) const { return iDir == 0 ? nU : nV; }
  // Entry of sample k along direction iDir on the line iLine of the other direction.
  long Index(int iDir, long iLine, long iK) const { return iDir == 0 ? iK * nV + iLine : iLine * nV + iK; }
  std::vector<double>& Params(int iDir) { return iDir == 0 ? u : v; }
  const std::vector<double>& Params(int iDir) const { return iDir == 0 ? u : v; }
  std::vector<long>& Pieces(int iDir) { return iDir == 0 ? piecesU : piecesV; }
  const std::vector<long>& Pieces(int iDir) const { return iDir == 0 ? piecesU : piecesV; }
  // Removes iCount grid lines of direction iDir from index iFirst on; the pieces holding them shrink.
  void RemoveLines(int iDir, long iFirst, long iCount);
  // The first index of the piece holding index iK along iDir, and one past its last.
  void PieceOf(int iDir, long iK, long& oFirst, long& oEnd) const;
};

// The offset point and the base normal at a parameter pair; false where the normal is undefined.
using KORSmoothOffsetEvaluator = std::function<bool(double, double, KORMathPoint&, KORMathVector&)>;

// Cuts the folds of one direction out of the grid: a segment of a grid line whose offset normal turns
// against the base normal starts a fold; where the line then crosses itself, the part between the
// crossings goes, the grid breaks there and both pieces end on the crossing. Returns the number of
// breaks made.
long KORSmoothOffsetCutFolds(KORSmoothOffsetGrid& ioGrid, int iDir, const KORSmoothOffsetEvaluator& iEval);

// True when the offset by iOffset reaches a radius of curvature of the base in every cell of the grid
// whose normals are known: the whole sheet is turned over (or shrunk to a curve or a point), and no
// part of it is left once the folds are cut.
bool KORSmoothOffsetFoldedEverywhere(const KORSmoothOffsetGrid& iGrid, double iOffset);

#endif
