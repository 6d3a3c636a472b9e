#ifndef KORLissQuad_h
#define KORLissQuad_h

#include <cstring>

// Four doubles in one register where the processor has them (two pairs otherwise), for the smoothing's
// inner loops. As with KORLissPair, each lane takes the operations of its own entry in the scalar order;
// no fused multiply-add is ever enabled for this code, so both register forms keep the scalar bits.
// A quad is never passed by value between functions: that would change the calling convention between
// the two forms.
using KORLissQuad = double __attribute__((vector_size(32)));

inline void LissLoadQuad(const double* iValues, KORLissQuad& oQuad)
{
  std::memcpy(&oQuad, iValues, sizeof oQuad);
}

// Whether this processor runs the four-double forms (asked once: the processor does not change).
inline bool LissHasQuadRegisters()
{
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return wide;
}

// The target of the four-double forms: the same code as the other form, inlined into a function built
// for these registers.
#define KOR_LISS_QUAD_TARGET __attribute__((target("avx2")))

#endif
