#ifndef KORFFitProjection_h
#define KORFFitProjection_h

// The projection of a point on one polynomial piece of a curve. A piece of iDimension coordinates
// (at most 3) is iOrder coefficients per coordinate in the local coordinate u, stored by coefficient:
// coefficient k of coordinate c at k iRowLength + c.

// The piece and its first derivative at u (Horner's scheme).
void FRFWLHORN(const double* iPiece, double* oValue, double* oFirst, long iOrder, double iU, long iDimension,
               long iRowLength);
// The same with the second derivative.
void FRFWLHRN2(const double* iPiece, double* oValue, double* oFirst, double* oSecond, long iOrder, double iU,
               long iDimension, long iRowLength);

// Projects iPoint on the piece from ioU: the root of (C(u) - P) . C'(u) / |C'(u)| in [0, 1] (mode 0) or
// [-0.05, 1.05] (mode 1) within iAccuracy. ioU receives the foot's parameter and oSquareDistance its
// squared distance; ioMode returns the root finder's status (0 converged).
int FRFWLPROJ(double iAccuracy, const double* iPiece, double& ioU, const double* iPoint, double& oSquareDistance,
              long iOrder, long iDimension, int& ioMode);

#endif
