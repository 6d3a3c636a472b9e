#ifndef KORLissPair_h
#define KORLissPair_h

#include <cstring>

// Two doubles in one register, for the smoothing's inner sums. Each lane takes the operations of its own
// entry, in the order of the scalar loop it replaces, so that every sum stays bit for bit the scalar one;
// the pairs are the registers every x86-64 processor has.
using KORLissPair = double __attribute__((vector_size(16)));

inline KORLissPair LissLoadPair(const double* iValues)
{
  KORLissPair pair;
  std::memcpy(&pair, iValues, sizeof pair);
  return pair;
}

inline void LissStorePair(double* oValues, KORLissPair iPair)
{
  std::memcpy(oValues, &iPair, sizeof iPair);
}

inline KORLissPair LissSplat(double iValue)
{
  return KORLissPair{iValue, iValue};
}

#endif
