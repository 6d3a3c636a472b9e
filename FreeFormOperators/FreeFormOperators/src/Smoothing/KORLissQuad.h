#ifndef KORLissQuad_h
#define KORLissQuad_h

#include "KORLissPair.h"

#include <cstring>

// Four doubles for the smoothing's inner loops, in two forms with the same operations lane by lane:
// KORLissQuad, one register where the processor has them (code built with KOR_LISS_QUAD_TARGET), and
// KORLissQuadPairs, two pair registers, for every processor. Loops are written once as templates on the
// form. As with KORLissPair, each lane takes the operations of its own entry in the scalar order, and no
// fused multiply-add is ever enabled for this code, so both forms keep the scalar bits. A KORLissQuad is
// never passed or returned by value between functions (the calling convention differs between the forms):
// the helpers below write through references.
using KORLissQuad = double __attribute__((vector_size(32)));

struct KORLissQuadPairs
{
  KORLissPair low, high;

  [[gnu::always_inline]] KORLissQuadPairs& operator+=(const KORLissQuadPairs& iOther)
  {
    low += iOther.low;
    high += iOther.high;
    return *this;
  }
};

[[gnu::always_inline]] inline KORLissQuadPairs operator+(const KORLissQuadPairs& iA, const KORLissQuadPairs& iB)
{
  return {iA.low + iB.low, iA.high + iB.high};
}

[[gnu::always_inline]] inline KORLissQuadPairs operator*(const KORLissQuadPairs& iA, const KORLissQuadPairs& iB)
{
  return {iA.low * iB.low, iA.high * iB.high};
}

// Each lane times one value (a native quad takes a scalar operand as every lane's).
[[gnu::always_inline]] inline KORLissQuadPairs operator*(const KORLissQuadPairs& iA, double iValue)
{
  return {iA.low * iValue, iA.high * iValue};
}

[[gnu::always_inline]] inline void LissLoadQuad(const double* iValues, KORLissQuad& oQuad)
{
  std::memcpy(&oQuad, iValues, sizeof oQuad);
}

[[gnu::always_inline]] inline void LissLoadQuad(const double* iValues, KORLissQuadPairs& oQuad)
{
  oQuad = {LissLoadPair(iValues), LissLoadPair(iValues + 2)};
}

[[gnu::always_inline]] inline void LissQuadOf(double iA, double iB, double iC, double iD, KORLissQuad& oQuad)
{
  oQuad = KORLissQuad{iA, iB, iC, iD};
}

[[gnu::always_inline]] inline void LissQuadOf(double iA, double iB, double iC, double iD, KORLissQuadPairs& oQuad)
{
  oQuad = {KORLissPair{iA, iB}, KORLissPair{iC, iD}};
}

[[gnu::always_inline]] inline double LissLane(const KORLissQuad& iQuad, int iLane)
{
  return iQuad[iLane];
}

[[gnu::always_inline]] inline double LissLane(const KORLissQuadPairs& iQuad, int iLane)
{
  return iLane < 2 ? iQuad.low[iLane] : iQuad.high[iLane - 2];
}

// {a, b, a, b} and {a, a, b, b} from the pair {a, b}.
[[gnu::always_inline]] inline void LissQuadTwice(KORLissPair iPair, KORLissQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iPair, iPair, 0, 1, 0, 1);
}

[[gnu::always_inline]] inline void LissQuadTwice(KORLissPair iPair, KORLissQuadPairs& oQuad)
{
  oQuad = {iPair, iPair};
}

[[gnu::always_inline]] inline void LissQuadSpread(KORLissPair iPair, KORLissQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iPair, iPair, 0, 0, 1, 1);
}

[[gnu::always_inline]] inline void LissQuadSpread(KORLissPair iPair, KORLissQuadPairs& oQuad)
{
  oQuad = {__builtin_shufflevector(iPair, iPair, 0, 0), __builtin_shufflevector(iPair, iPair, 1, 1)};
}

// Every lane set to lane Lane of iQuad.
template <int Lane>
[[gnu::always_inline]] inline void LissQuadSplatLane(const KORLissQuad& iQuad, KORLissQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iQuad, iQuad, Lane, Lane, Lane, Lane);
}

template <int Lane>
[[gnu::always_inline]] inline void LissQuadSplatLane(const KORLissQuadPairs& iQuad, KORLissQuadPairs& oQuad)
{
  const KORLissPair& pair = Lane < 2 ? iQuad.low : iQuad.high;
  const KORLissPair value = __builtin_shufflevector(pair, pair, Lane % 2, Lane % 2);
  oQuad = {value, value};
}

// Lanes {2 Half, 2 Half, 2 Half + 1, 2 Half + 1} of iQuad.
template <int Half>
[[gnu::always_inline]] inline void LissQuadSpreadHalf(const KORLissQuad& iQuad, KORLissQuad& oQuad)
{
  oQuad = __builtin_shufflevector(iQuad, iQuad, 2 * Half, 2 * Half, 2 * Half + 1, 2 * Half + 1);
}

template <int Half>
[[gnu::always_inline]] inline void LissQuadSpreadHalf(const KORLissQuadPairs& iQuad, KORLissQuadPairs& oQuad)
{
  LissQuadSpread(Half == 0 ? iQuad.low : iQuad.high, oQuad);
}

// Counts per lane, decreased by one for each nonzero lane of a quad (a compare gives -1 where true).
using KORLissQuadCounts = long __attribute__((vector_size(32)));
using KORLissPairCounts = long __attribute__((vector_size(16)));

struct KORLissQuadPairsCounts
{
  KORLissPairCounts low = {}, high = {};
};

template <class Quad>
struct KORLissCountsOf
{
  using Type = KORLissQuadPairsCounts;
};

template <>
struct KORLissCountsOf<KORLissQuad>
{
  using Type = KORLissQuadCounts;
};

[[gnu::always_inline]] inline void LissCountNonzero(const KORLissQuad& iQuad, KORLissQuadCounts& ioCounts)
{
  ioCounts += iQuad != KORLissQuad{};
}

[[gnu::always_inline]] inline void LissCountNonzero(const KORLissQuadPairs& iQuad, KORLissQuadPairsCounts& ioCounts)
{
  const KORLissPair zero = {0.0, 0.0};
  ioCounts.low += iQuad.low != zero;
  ioCounts.high += iQuad.high != zero;
}

[[gnu::always_inline]] inline long LissCount(const KORLissQuadCounts& iCounts, int iLane)
{
  return iCounts[iLane];
}

[[gnu::always_inline]] inline long LissCount(const KORLissQuadPairsCounts& iCounts, int iLane)
{
  return iLane < 2 ? iCounts.low[iLane] : iCounts.high[iLane - 2];
}

// Whether this processor runs the four-double form (asked once: the processor does not change), and the
// target that builds it: the same template code as the pair form, built for these registers. Elsewhere
// than on x86 the pair form alone runs.
#if defined(__x86_64__) || defined(__i386__)
inline bool LissHasQuadRegisters()
{
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return wide;
}

#define KOR_LISS_QUAD_TARGET __attribute__((target("avx2")))
#else
inline bool LissHasQuadRegisters()
{
  return false;
}

#define KOR_LISS_QUAD_TARGET
#endif

#endif
