#ifndef KORDoublePair_h
#define KORDoublePair_h

#include <cstring>

// Two doubles in one register, for the library's inner sums. Each lane takes the operations of its own
// entry, in the order of the scalar loop it replaces, so that every sum stays bit for bit the scalar one;
// the pairs are the registers every x86-64 processor has.
using KORDoublePair = double __attribute__((vector_size(16)));

inline KORDoublePair DoubleLoadPair(const double* iValues)
{
  KORDoublePair pair;
  std::memcpy(&pair, iValues, sizeof pair);
  return pair;
}

inline void DoubleStorePair(double* oValues, KORDoublePair iPair)
{
  std::memcpy(oValues, &iPair, sizeof iPair);
}

inline KORDoublePair DoubleSplat(double iValue)
{
  return KORDoublePair{iValue, iValue};
}

#endif
