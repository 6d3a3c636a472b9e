#ifndef KORDoubleQuad_h
#define KORDoubleQuad_h

#include "Support/KORDoublePair.h"

#include <cstring>

// Four doubles for the library's inner loops (smoothing, quintic reduction), in two forms with the same
// operations lane by lane: KORDoubleQuad, one register where the processor has them (code built with
// KOR_QUAD_TARGET), and KORDoubleQuadPairs, two pair registers, for every processor. Loops are written once
// as templates on the form. As with KORDoublePair, each lane takes the operations of its own entry in the
// scalar order, and no fused multiply-add is ever enabled for this code, so both forms keep the scalar
// bits. A KORDoubleQuad is never passed or returned by value between functions (the calling convention
// differs between the forms): the helpers below write through references.
using KORDoubleQuad = double __attribute__((vector_size(32)));

struct KORDoubleQuadPairs
{
  KORDoublePair low, high;

  [[gnu::always_inline]] KORDoubleQuadPairs& operator+=(const KORDoubleQuadPairs& iOther)
  {
    low += iOther.low;
    high += iOther.high;
    return *this;
  }

  [[gnu::always_inline]] KORDoubleQuadPairs& operator-=(const KORDoubleQuadPairs& iOther)
  {
    low -= iOther.low;
    high -= iOther.high;
    return *this;
  }
};

[[gnu::always_inline]] inline KORDoubleQuadPairs operator-(const KORDoubleQuadPairs& iA, const KORDoubleQuadPairs& iB)
{
  return {iA.low - iB.low, iA.high - iB.high};
}

[[gnu::always_inline]] inline KORDoubleQuadPairs operator*(double iValue, const KORDoubleQuadPairs& iA)
{
  return {iValue * iA.low, iValue * iA.high};
}

[[gnu::always_inline]] inline KORDoubleQuadPairs operator/(const KORDoubleQuadPairs& iA, double iValue)
{
  return {iA.low / iValue, iA.high / iValue};
}

[[gnu::always_inline]] inline KORDoubleQuadPairs operator+(const KORDoubleQuadPairs& iA, const KORDoubleQuadPairs& iB)
{
  return {iA.low + iB.low, iA.high + iB.high};
}

[[gnu::always_inline]] inline KORDoubleQuadPairs operator*(const KORDoubleQuadPairs& iA, const KORDoubleQuadPairs& iB)
{
  return {iA.low * iB.low, iA.high * iB.high};
}

// Each lane times one value (a native quad takes a scalar operand as every lane's).
[[gnu::always_inline]] inline KORDoubleQuadPairs operator*(const KORDoubleQuadPairs& iA, double iValue)
{
  return {iA.low * iValue, iA.high * iValue};
}

[[gnu::always_inline]] inline void DoubleLoadQuad(const double* iValues, KORDoubleQuad& oQuad)
{
  std::memcpy(&oQuad, iValues, sizeof oQuad);
}

[[gnu::always_inline]] inline void DoubleLoadQuad(const double* iValues, KORDoubleQuadPairs& oQuad)
{
  oQuad = {DoubleLoadPair(iValues), DoubleLoadPair(iValues + 2)};
}

[[gnu::always_inline]] inline void DoubleStoreQuad(double* oValues, const KORDoubleQuad& iQuad)
{
  std::memcpy(oValues, &iQuad, sizeof iQuad);
}

[[gnu::always_inline]] inline void DoubleStoreQuad(double* oValues, const KORDoubleQuadPairs& iQuad)
{
  DoubleStorePair(oValues, iQuad.low);
  DoubleStorePair(oValues + 2, iQuad.high);
}

[[gnu::always_inline]] inline void DoubleQuadOf(double iA, double iB, double iC, double iD, KORDoubleQuad& oQuad)
{
  oQuad = KORDoubleQuad{iA, iB, iC, iD};
}

[[gnu::always_inline]] inline void DoubleQuadOf(double iA, double iB, double iC, double iD, KORDoubleQuadPairs& oQuad)
{
  oQuad = {KORDoublePair{iA, iB}, KORDoublePair{iC, iD}};
}

// The quad {low, high} of two pairs. Four values gathered from memory go best this way: set lane by lane,
// the compiler may read the quad's old value first.
[[gnu::always_inline]] inline void DoubleQuadOf(KORDoublePair iLow, KORDoublePair iHigh, KORDoubleQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iLow, iHigh, 0, 1, 2, 3);
}

[[gnu::always_inline]] inline void DoubleQuadOf(KORDoublePair iLow, KORDoublePair iHigh, KORDoubleQuadPairs& oQuad)
{
  oQuad = {iLow, iHigh};
}

[[gnu::always_inline]] inline double DoubleLane(const KORDoubleQuad& iQuad, int iLane)
{
  return iQuad[iLane];
}

[[gnu::always_inline]] inline double DoubleLane(const KORDoubleQuadPairs& iQuad, int iLane)
{
  return iLane < 2 ? iQuad.low[iLane] : iQuad.high[iLane - 2];
}

// {a, b, a, b} and {a, a, b, b} from the pair {a, b}.
[[gnu::always_inline]] inline void DoubleQuadTwice(KORDoublePair iPair, KORDoubleQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iPair, iPair, 0, 1, 0, 1);
}

[[gnu::always_inline]] inline void DoubleQuadTwice(KORDoublePair iPair, KORDoubleQuadPairs& oQuad)
{
  oQuad = {iPair, iPair};
}

[[gnu::always_inline]] inline void DoubleQuadSpread(KORDoublePair iPair, KORDoubleQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iPair, iPair, 0, 0, 1, 1);
}

[[gnu::always_inline]] inline void DoubleQuadSpread(KORDoublePair iPair, KORDoubleQuadPairs& oQuad)
{
  oQuad = {__builtin_shufflevector(iPair, iPair, 0, 0), __builtin_shufflevector(iPair, iPair, 1, 1)};
}

// Every lane set to lane Lane of iQuad.
template <int Lane>
[[gnu::always_inline]] inline void DoubleQuadSplatLane(const KORDoubleQuad& iQuad, KORDoubleQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iQuad, iQuad, Lane, Lane, Lane, Lane);
}

template <int Lane>
[[gnu::always_inline]] inline void DoubleQuadSplatLane(const KORDoubleQuadPairs& iQuad, KORDoubleQuadPairs& oQuad)
{
  const KORDoublePair& pair = Lane < 2 ? iQuad.low : iQuad.high;
  const KORDoublePair value = __builtin_shufflevector(pair, pair, Lane % 2, Lane % 2);
  oQuad = {value, value};
}

// Lanes {2 Half, 2 Half, 2 Half + 1, 2 Half + 1} of iQuad.
template <int Half>
[[gnu::always_inline]] inline void DoubleQuadSpreadHalf(const KORDoubleQuad& iQuad, KORDoubleQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iQuad, iQuad, 2 * Half, 2 * Half, 2 * Half + 1, 2 * Half + 1);
}

template <int Half>
[[gnu::always_inline]] inline void DoubleQuadSpreadHalf(const KORDoubleQuadPairs& iQuad, KORDoubleQuadPairs& oQuad)
{
  DoubleQuadSpread(Half == 0 ? iQuad.low : iQuad.high, oQuad);
}

// Counts per lane, decreased by one for each nonzero lane of a quad (a compare gives -1 where true).
using KORDoubleQuadCounts = long __attribute__((vector_size(32)));
using KORDoublePairCounts = long __attribute__((vector_size(16)));

struct KORDoubleQuadPairsCounts
{
  KORDoublePairCounts low = {}, high = {};
};

template <class Quad>
struct KORDoubleCountsOf
{
  using Type = KORDoubleQuadPairsCounts;
};

template <>
struct KORDoubleCountsOf<KORDoubleQuad>
{
  using Type = KORDoubleQuadCounts;
};

[[gnu::always_inline]] inline void DoubleCountNonzero(const KORDoubleQuad& iQuad, KORDoubleQuadCounts& ioCounts)
{
  ioCounts += iQuad != KORDoubleQuad{};
}

[[gnu::always_inline]] inline void DoubleCountNonzero(const KORDoubleQuadPairs& iQuad,
                                                     KORDoubleQuadPairsCounts& ioCounts)
{
  const KORDoublePair zero = {0.0, 0.0};
  ioCounts.low += iQuad.low != zero;
  ioCounts.high += iQuad.high != zero;
}

[[gnu::always_inline]] inline long DoubleCount(const KORDoubleQuadCounts& iCounts, int iLane)
{
  return iCounts[iLane];
}

[[gnu::always_inline]] inline long DoubleCount(const KORDoubleQuadPairsCounts& iCounts, int iLane)
{
  return iLane < 2 ? iCounts.low[iLane] : iCounts.high[iLane - 2];
}

// Whether this processor runs the four-double form (asked once: the processor does not change), and the
// target that builds it: the same template code as the pair form, built for these registers. Elsewhere
// than on x86 the pair form alone runs.
#if defined(__x86_64__) || defined(__i386__)
inline bool DoubleHasQuadRegisters()
{
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return wide;
}

#define KOR_QUAD_TARGET __attribute__((target("avx2")))
#else
inline bool DoubleHasQuadRegisters()
{
  return false;
}

#define KOR_QUAD_TARGET
#endif

#endif
