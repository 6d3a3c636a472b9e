#ifndef KORMathGrid_h
#define KORMathGrid_h

#include <vector>

// Storage shared by the grids of points and of vectors: rows along U (first index), columns along V,
// indexed from 0. Resizing keeps the values whose place survives; new places hold null values.
template <class Value>
class KORMathGrid
{
public:
  KORMathGrid(long iRows = 0, long iColumns = 0) { SetNumberOfElements(iRows, iColumns); }

  long GetNumberOfRows() const { return _rows; }
  long GetNumberOfColumns() const { return _columns; }
  void SetNumberOfElements(long iRows, long iColumns)
  {
    const long rows = iRows > 0 ? iRows : 0;
    const long columns = iColumns > 0 ? iColumns : 0;
    std::vector<Value> values(static_cast<std::size_t>(rows * columns));
    for (long i = 0; i < rows && i < _rows; ++i)
      for (long j = 0; j < columns && j < _columns; ++j)
        values[static_cast<std::size_t>(i * columns + j)] = Get(i, j);
    _values.swap(values);
    _rows = rows;
    _columns = columns;
  }
  void Compress() { _values.shrink_to_fit(); }
  // Exchanges rows and columns: the value at (i, j) moves to (j, i).
  void TransposeGrid()
  {
    std::vector<Value> values(_values.size());
    for (long i = 0; i < _rows; ++i)
      for (long j = 0; j < _columns; ++j)
        values[static_cast<std::size_t>(j * _rows + i)] = Get(i, j);
    _values.swap(values);
    const long rows = _rows;
    _rows = _columns;
    _columns = rows;
  }

protected:
  const Value& Get(long iRow, long iColumn) const { return _values[static_cast<std::size_t>(iRow * _columns + iColumn)]; }
  void Set(long iRow, long iColumn, const Value& iValue)
  {
    _values[static_cast<std::size_t>(iRow * _columns + iColumn)] = iValue;
  }

private:
  long _rows = 0;
  long _columns = 0;
  std::vector<Value> _values;
};

#endif
