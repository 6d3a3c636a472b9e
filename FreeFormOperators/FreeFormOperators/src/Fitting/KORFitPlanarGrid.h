#ifndef KORFitPlanarGrid_h
#define KORFitPlanarGrid_h

#include <vector>

class KORMathGridOfPoints;
class KORMathMxNMatrix;
class KORMathPoint;
class KORMathVector;

// A grid of 3-D values laid out for the dense products of the fits: row r holds its x, then its y,
// then its z values, each over the columns, so that a matrix coefficient times a row is one
// contiguous run of 3 x columns values. Resizing keeps the storage, so runs allocate nothing.
class KORFitPlanarGrid
{
public:
  void Resize(long iRows, long iColumns);
  long GetNumberOfRows() const { return _rows; }
  long GetNumberOfColumns() const { return _columns; }
  // The values of coordinate iCoordinate (0, 1, 2) of row iRow.
  double* Line(long iRow, int iCoordinate) { return _values.data() + (3 * iRow + iCoordinate) * _columns; }
  const double* Line(long iRow, int iCoordinate) const { return _values.data() + (3 * iRow + iCoordinate) * _columns; }
  // iCount entries of a caller's row-ordered array, times iFactor, into row iRow from column iColumn.
  void SetRow(long iRow, long iColumn, long iCount, const KORMathPoint* iValues);
  void SetRow(long iRow, long iColumn, long iCount, const KORMathVector* iValues, double iFactor);
  // The block of iSource (all of it) into this grid from (iRow, iColumn), times iFactor.
  void SetBlock(long iRow, long iColumn, const KORFitPlanarGrid& iSource, double iFactor);
  // The matrix product iMatrix x this grid (columns unchanged) into oProduct, or added to it term by
  // term when iAdd is set.
  void MultiplyLeft(const KORMathMxNMatrix& iMatrix, KORFitPlanarGrid& ioProduct, bool iAdd = false) const;
  // This grid x iMatrix into oProduct, iMatrix having a row per column of the grid.
  void MultiplyRight(const KORMathMxNMatrix& iMatrix, KORFitPlanarGrid& oProduct) const;
  // The grid as points.
  void GetPoints(KORMathGridOfPoints& oPoints) const;

private:
  long _rows = 0;
  long _columns = 0;
  std::vector<double> _values;
};

#endif
