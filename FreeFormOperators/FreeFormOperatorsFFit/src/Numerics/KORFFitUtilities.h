#ifndef KORFFitUtilities_h
#define KORFFitUtilities_h

#include <cstdint>

// Small routines the fitting kernel's routines share. Arrays are indexed from 0 here; n counts
// elements.

// Sum over i of (y_i - x_i)^2.
double FRFWLSQDF(const double* iX, const double* iY, long iN);
// c_1 + c_2 x + ... + c_n x^(n-1) (0 for n = 0).
double FRFWLHRNR(const double* iC, long iN, double iX);
// The same for two and three coefficient arrays at once.
void FRFWLHRB2(const double* iC, const double* iE, long iN, long iM, double iX, double& oValue1, double& oValue2);
void FRFWLHRB3(const double* iC, const double* iE, const double* iG, long iN, long iM, long iK, double iX,
               double& oValue1, double& oValue2, double& oValue3);
// Copies the bytes (overlap allowed); 1 for a negative count, which copies nothing.
int FRFWLMOVE(const void* iSource, long iBytes, void* oDestination);
void FRFWLFILL(void* oDestination, long iBytes, int iByte);
int FRFWLZERO(long iN, double* oDestination);
// Arc cosine and arc sine of a value clamped to [-1, 1] (a value a rounding past 1 stays defined).
double FRFWLACOS(double iX);
double FRFWLASIN(double iX);
// The 2x2 minors a_i b_j - a_j b_i for i < j in lexicographic order; n < 2 is error 4712.
int FRFWLMINR(long iN, const double* iA, const double* iB, double* oMinors, int& oError);
// The address of its argument.
std::uintptr_t FRFWLLOC(const void* iX);
double FRFWLSQNR(const double* iV, long iN);
// Divides v by its length and returns the squared length; a zero vector stays.
double FRFWLNORM(double* ioV, long iN);
// Sorts iCount records of iN reals by their component iK (from 1), increasing; equal keys in no
// defined order.
int FRFWLSORT(double* ioRecords, long iN, long iCount, long iK);
int FRFWLCOPI(const long& iA, long& oB);
// The number of whole steps of length iStep from iLower to iUpper; a step within iStep x 1e-15 of a
// whole one counts. A step that is not positive gives 0.
int FRFWLNSTP(double iLower, double iUpper, double iStep, long& oSteps, int& oError);

#endif
