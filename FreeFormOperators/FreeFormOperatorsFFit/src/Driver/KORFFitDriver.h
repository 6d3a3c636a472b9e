#ifndef KORFFitDriver_h
#define KORFFitDriver_h

#include <cstddef>

struct KORFFitKernelInput;
struct KORFFitKernelOutput;

// The smoothing driver: parameters for the points, a first knot vector (one arc per stretch between
// imposed knots), then passes that refine the knots where the curves stay beyond the tolerance, adapt
// the point and smoothing weights and keep the best state, until every point is within the tolerance
// (or the first solution in single-pass mode). In output mode 2 the pool block ioBlock (addressed from
// iBase, oOffset its element offset, ioCapacity its reals) receives the control points (per form, per
// coordinate, the poles in order) and then the knots with their repetitions; iPerPoint (null: not
// asked) the span coordinate of every point. Error words: 36 (pool), 81 (the tolerance not reached
// after 30 passes, or stalled), 4712 and 23 (unusable input), or the failing routine's.
int FRFWLBSMF(const KORFFitKernelInput& iInput, const void* iBase, double* iPerPoint, KORFFitKernelOutput& oOutput,
              void*& ioBlock, long& ioCapacity, std::ptrdiff_t& oOffset, int& oError);

#endif
