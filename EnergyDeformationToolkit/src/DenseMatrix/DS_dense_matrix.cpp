#include "DS_dense_matrix.h"

#include "DMErrorFrame.h"

DS_dense_matrix::~DS_dense_matrix()
{
  size(0, 0);
}

void DS_dense_matrix::size(int iCols, int iRows)
{
  const int newCols = iCols > 0 && iRows > 0 ? iCols : 0;
  const int newRows = newCols > 0 ? iRows : 0;
  if (newCols == cols && newRows == rows)
    return;
  if (row)
    DM_free(row);
  cols = rows = 0;
  row = nullptr;
  data = nullptr;
  if (newCols == 0)
    return;
  // One block: the row pointers, then the values.
  const std::size_t pointerBytes = static_cast<std::size_t>(newRows) * sizeof(double*);
  const std::size_t valueBytes = static_cast<std::size_t>(newRows) * static_cast<std::size_t>(newCols) * sizeof(double);
  void* block = DM_allocate(pointerBytes + valueBytes);
  row = static_cast<double**>(block);
  data = reinterpret_cast<double*>(static_cast<char*>(block) + pointerBytes);
  for (int r = 0; r < newRows; ++r)
    row[r] = data + static_cast<std::size_t>(r) * static_cast<std::size_t>(newCols);
  cols = newCols;
  rows = newRows;
}
