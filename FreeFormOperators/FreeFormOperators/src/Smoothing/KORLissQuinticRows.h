#ifndef KORLissQuinticRows_h
#define KORLissQuinticRows_h

#include <cstddef>

// The least-squares rows of one quintic arc summed into the band of the arc's six poles (six entries per
// pole, the diagonal first), their three right-hand sides and their counts of nonzero basis values. Every
// sum takes the same terms in the same order as one row after the other in scalar code, whatever the
// registers; four-double registers are used where the processor has them.
class KORLissQuinticRows
{
public:
  struct Arc
  {
    // The arc's basis coefficients, six functions per power from the highest, and its first knot.
    const double* block;
    double knot;
    double* band;
    // The x right-hand side of the arc's first pole; y and z follow at strides of poles.
    double* right;
    size_t poles;
    long* hits;
  };

  // Adds the rows iFirst to iLast - 1 (points of three doubles, parameters on the arc).
  static void Add(const Arc& iArc, const double* iPoints, const double* iParams, long iFirst, long iLast);

  // The two forms Add picks from, for tests: four-double registers (false, nothing done, where the
  // processor lacks them) and pairs of doubles.
  static bool AddWide(const Arc& iArc, const double* iPoints, const double* iParams, long iFirst, long iLast);
  static void AddPairs(const Arc& iArc, const double* iPoints, const double* iParams, long iFirst, long iLast);
  static bool HasWide();
};

#endif
