#ifndef KORMathGridOfVectors_h
#define KORMathGridOfVectors_h

#include "KORMathGrid.h"
#include "KORMathVector.h"

// A grid of 3-D vectors (surface derivatives): row i along U, column j along V. A grid holding
// several vectors per node puts them side by side in the columns (two per node for the first
// derivatives, three for the second). GetPoint and SetPoint name the same accessors as on the grid
// of points, so that evaluation records fill both kinds alike.
class KORMathGridOfVectors : public KORMathGrid<KORMathVector>
{
public:
  KORMathGridOfVectors(long iRows = 0, long iColumns = 0) : KORMathGrid(iRows, iColumns) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  const KORMathVector& GetVector(long iRow, long iColumn) const { return Get(iRow, iColumn); }
  void GetVector(long iRow, long iColumn, KORMathVector& oVector) const { oVector = Get(iRow, iColumn); }
  void SetVector(const KORMathVector& iVector, long iRow, long iColumn) { Set(iRow, iColumn, iVector); }
  const KORMathVector& GetPoint(long iRow, long iColumn) const { return Get(iRow, iColumn); }
  void SetPoint(const KORMathVector& iVector, long iRow, long iColumn) { Set(iRow, iColumn, iVector); }
};

#endif
