#ifndef KORFFitBandSolver_h
#define KORFFitBandSolver_h

// The banded symmetric solver of the fitting kernel, in place and without allocation. A symmetric
// matrix of n unknowns and band width b (the diagonal and b - 1 upper neighbours) is stored by rows of
// its upper band: A(i, i + l) at i b + l (i from 0, l from 0 to b - 1). An unknown whose fixed flag has
// bit 0 set is known: its row and column take no part, its right-hand side holds its value. The
// periodic flag must be clear (only the open band is solved). Right-hand sides are columns of n reals
// at a leading dimension.

// Moves the known values of the fixed unknowns to the right-hand sides of the free ones.
int FRFWLBMOV(const double* iA, long iN, long iB, const unsigned char* iFixed, unsigned char iPeriodic,
              long iColumns, long iLeading, double* ioX);
// Upper Cholesky factor U (A = U^T U) over the free unknowns, overwriting A. A pivot is the square root
// of the magnitude of what is left of the diagonal, replaced by iPivotFloor when below it (or undefined).
int FRFWLBFAC(double* ioA, long iN, long iB, const unsigned char* iFixed, unsigned char iPeriodic,
              double iPivotFloor);
// Forward and back substitution of each column with the factor; fixed rows keep their values.
int FRFWLBSUB(const double* iU, long iN, long iB, const unsigned char* iFixed, unsigned char iPeriodic,
              long iColumns, long iLeading, double* ioX);

#endif
