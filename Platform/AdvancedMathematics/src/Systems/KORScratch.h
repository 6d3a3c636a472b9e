#ifndef KORScratch_h
#define KORScratch_h

#include <array>
#include <cstddef>
#include <vector>

// Scratch values of an evaluation: on the stack for the usual small systems, on the heap beyond.
class KORScratch
{
public:
  explicit KORScratch(std::size_t iSize)
    : _data(iSize <= kInline ? _inline.data() : Grow(iSize))
  {
  }
  KORScratch(const KORScratch&) = delete;
  KORScratch& operator=(const KORScratch&) = delete;

  double* Data() { return _data; }
  double& operator[](std::size_t iIndex) { return _data[iIndex]; }

private:
  static constexpr std::size_t kInline = 64;

  double* Grow(std::size_t iSize)
  {
    _heap.resize(iSize);
    return _heap.data();
  }

  std::array<double, kInline> _inline{};
  std::vector<double> _heap;
  double* _data;
};

#endif
