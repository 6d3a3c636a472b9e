#ifndef KORFFitAssembly_h
#define KORFFitAssembly_h

struct KORFFitKnotData;
struct KORFFitPointSet;

// The normal equations of the fit: the weighted squared distances between the points and the curves
// at the points' parameters plus a weighted smoothing energy, minimised over the control points of
// every form at once. The normal matrix G is the lower band of d + 1 rows by n columns (row r of
// column c holds G(c + r - 1, c)); the right-hand sides are n rows by one column per coordinate column.

// Where an energy matrix lives: a slot of 36 reals of its own, or a pool buffer for a larger order.
struct KORFFitEnergySlot
{
  double own[36] = {};
  void* handle = nullptr;
  double* data = own;
  long capacity = 36;
};

// The m x m Gram matrix of the k-th derivatives of the monomials 1, tau, ..., tau^(m-1) on [0, 1] into
// the slot: M(i, j) = P(i - 1, k) P(j - 1, k) / (i + j - 2k - 1) (falling factorials). Error 36.
int FRFWLMSMO(long iOrder, long iDerivative, KORFFitEnergySlot& ioSlot, int& oError);

// Adds to G the smoothing energy of the spans acting on columns iFirstColumn to iLastColumn (from 1):
// per span, with c = 1 / h and the span's weights, w1 c E1 + w2 c^3 E2 + w3 c^5 E3, Ek the integral
// over the span mapped onto [0, 1] of the products of the k-th derivatives of every pair of columns
// non-zero on it (by Gauss-Legendre on the B-splines themselves: the power-basis coefficients cancel
// to noise at high degrees). The mode's bits select the terms (1 first, 2 second, 4 third
// derivative; one weight per active term and span, in that order). Error 20 above order 32.
int FRFWLESMO(const KORFFitKnotData& iData, long iFirstColumn, long iLastColumn, long iMode, int& oError);

// Adds the data term of the points of the same spans: w N_a N_b to G(b, a), and w N_a x_j to R(a, j)
// for the columns a that are not fixed.
int FRFWLDTRM(const KORFFitKnotData& iData, long iFirstColumn, long iLastColumn, const KORFFitPointSet& iPoints,
              int& oError);

// Assembles G and R for each group of spans (first and last span, from 1): clears the group's
// entries, then adds its energy and its data term.
int FRFWLEMSL(const KORFFitKnotData& iData, long iGroups, const int* iFirstSpans, const int* iLastSpans, long iMode,
              const KORFFitPointSet& iPoints, int& oError);

#endif
