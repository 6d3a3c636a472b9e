#ifndef KORLissBandDeterminant_h
#define KORLissBandDeterminant_h

#include <vector>

// The determinant of a symmetric band matrix of order iOrder (row a holds entries (a, a) to
// (a, a + iWidth - 1) at a iWidth + b - a), as the dense LU decomposition with scaled partial pivoting
// (KORLUDecomposition) gives it, bit for bit: 0 where that one finds the matrix singular. The loops keep
// to the entries that can be nonzero (multipliers within the half band, rows of U within twice it):
// the entries left out stay zero in the dense factorisation, which then takes the same pivots and the
// same diagonal. ioDense and ioScale are work buffers.
double LissBandDeterminant(const double* iBand, long iOrder, long iWidth, std::vector<double>& ioDense,
                           std::vector<double>& ioScale);

#endif
