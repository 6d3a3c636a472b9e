#ifndef DSPackedIndex_h
#define DSPackedIndex_h

#include <cstddef>
#include <utility>

// Entry (i, j) of a packed symmetric n by n matrix (entries i <= j, row by row), either order of the indices.
inline std::size_t DS_packed_offset(int n, int i, int j)
{
  if (i > j)
    std::swap(i, j);
  const std::size_t si = static_cast<std::size_t>(i);
  return si * static_cast<std::size_t>(n) - si * (si - 1) / 2 + static_cast<std::size_t>(j - i);
}

#endif
