#ifndef KORFFitDenseSolver_h
#define KORFFitDenseSolver_h

// The small dense solver of the fitting kernel and the end tangents it serves.

// Solves the n x n system (column-major, n <= 20) by Gaussian elimination with complete pivoting;
// the matrix and the right-hand side are left as they are. Errors 4712 (n < 1), 4718 (n > 20), 4703
// (a pivot not above 1e-38: singular).
int FRFWLGAUS(long iN, const double* iMatrix, const double* iRightHandSide, double* oSolution, int& oError);

// The derivative at the first (mode 1), the last (mode 2) or both (mode 3) parameters of the polynomial
// of degree b - 1 through b points of a coordinates (point after point) at the parameters. Errors 4818
// (b > 6), 4812 (first and last parameters within 1e-15), or the dense solver's.
int FRFWSTGNP(long iCoordinates, long iPoints, const double* iValues, const double* iParameters, long iMode,
              double* oStartTangent, double* oEndTangent, int& oError);

#endif
