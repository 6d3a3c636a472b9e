#ifndef KORArcBuffer_h
#define KORArcBuffer_h

#include <cstddef>
#include <vector>

// Room for the doubles of one arc (knots, coefficient sums): on the stack for the usual degrees, so
// that the per-arc paths allocate nothing.
class KORArcBuffer
{
public:
  explicit KORArcBuffer(std::size_t iCount)
  {
    if (iCount > kLocal)
      _heap.resize(iCount);
  }
  KORArcBuffer(const KORArcBuffer&) = delete;
  KORArcBuffer& operator=(const KORArcBuffer&) = delete;
  double* Data() { return _heap.empty() ? _local : _heap.data(); }

private:
  static constexpr std::size_t kLocal = 64;
  double _local[kLocal];
  std::vector<double> _heap;
};

#endif
