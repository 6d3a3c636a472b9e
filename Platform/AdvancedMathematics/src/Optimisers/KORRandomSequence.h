#ifndef KORRandomSequence_h
#define KORRandomSequence_h

#include <cstdint>

// A reproducible sequence of pseudo-random numbers (SplitMix64): the same seed gives the same
// numbers on every platform, which the standard library's distributions do not promise.
class KORRandomSequence
{
public:
  explicit KORRandomSequence(std::uint64_t iSeed)
    : _state(iSeed)
  {
  }

  std::uint64_t Next()
  {
    std::uint64_t z = (_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Uniform in {0, ..., iCount - 1}; iCount > 0.
  long Below(long iCount) { return static_cast<long>(Next() % static_cast<std::uint64_t>(iCount)); }

private:
  std::uint64_t _state;
};

#endif
