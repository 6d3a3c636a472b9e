#ifndef KORFFitDensity_h
#define KORFFitDensity_h

// Densities along a point set: a value f_i at every point of parameter t_i (increasing), integrated
// along the parameter. Positions are fractional point indices from 1: position 3.25 lies a quarter of
// the way from point 3 to point 4.

// The cumulative integral of the density, and integrals and inverses of it. The density is f_i on the
// half-intervals around t_i, or with mode bit 8 the linear interpolation of the f_i. ioC (n values)
// receives C_i, the integral from t_1 to the midpoint of [t_i, t_i+1] (to t_n for the last point), unless
// bit 4 is set (ioC is then the given one). Bit 1 (or bit 8 without bit 2): ioValue := the integral
// between positions iA and ioB. Bit 2: ioB := the position where the integral from iA reaches ioValue,
// in [1, n]; error 23 when the set ends more than 1e-13 |value| short of it.
int FRFWLCNLD(long iN, const double* iT, const double* iF, long iMode, double* ioC, double iA, double& ioB,
              double& ioValue, int& oError);

// The integral between positions iA and iB from a cumulative array built by FRFWLCNLD (iLinear: with
// its bit 8).
double KORFFitDensityIntegral(long iN, const double* iT, const double* iF, const double* iC, bool iLinear, double iA,
                              double iB);

// The position where the integral from iA reaches iValue (FRFWLCNLD's inverse); 1 when the set ends
// short of it.
int KORFFitDensityInverse(long iN, const double* iT, const double* iF, const double* iC, bool iLinear, double iA,
                          double iValue, double& oB);

// The integral over the cell of point iPoint (from 1), [i - 1/2, i + 1/2] clipped to [1, n], from a
// cumulative array built with mode 9.
double KORFFitCellIntegral(long iN, const double* iT, const double* iF, const double* iC, long iPoint);

// Point weights from a density whose cumulative array iC was built with mode 9: with K = (t_n - t_1) / 2
// / C_n and J_i the integral over the point's cell [i - 1/2, i + 1/2] (clipped), the absolute weight
// A_i = h_i / 2 + K J_i and the point weight w_i = A_i / h_i, h_i half the two intervals around the point.
int FRFWLCWPT(long iN, const double* iT, const double* iF, const double* iC, double* oAbsolute, double* oWeights,
              int& oError);

// oValue := T(b) - T(a) for the table T given at the positions 1 to n, linearly interpolated.
int FRFWLDIFT(double iA, double iB, const double* iTable, long iN, double& oValue);

// The slope of y over x at every point: the mean of the left and right difference quotients (only
// one where the other interval is empty, 0 when neither is usable).
int FRFWLSLOP(long iN, const double* iX, const double* iY, double* oSlopes, int& oError);

#endif
