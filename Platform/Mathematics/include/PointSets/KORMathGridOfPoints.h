#ifndef KORMathGridOfPoints_h
#define KORMathGridOfPoints_h

#include "KORMathGrid.h"
#include "KORMathPoint.h"

// A grid of 3-D points (control nets, surface evaluations): row i along U, column j along V.
class KORMathGridOfPoints : public KORMathGrid<KORMathPoint>
{
public:
  KORMathGridOfPoints(long iRows = 0, long iColumns = 0) : KORMathGrid(iRows, iColumns) {}

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  const KORMathPoint& GetPoint(long iRow, long iColumn) const { return Get(iRow, iColumn); }
  void GetPoint(long iRow, long iColumn, KORMathPoint& oPoint) const { oPoint = Get(iRow, iColumn); }
  void SetPoint(const KORMathPoint& iPoint, long iRow, long iColumn) { Set(iRow, iColumn, iPoint); }
};

#endif
