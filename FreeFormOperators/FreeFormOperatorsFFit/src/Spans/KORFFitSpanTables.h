#ifndef KORFFitSpanTables_h
#define KORFFitSpanTables_h

struct KORFFitKnotData;

// The span tables of the current knot vector, from its breakpoint records (positions, parameters and
// continuities): the first and last span of every column, the last column of every span and the knot
// values with their repetitions. The largest number of spans a column covers must not exceed the
// data's supportSpans (the arrays are sized for it); 23 otherwise.
int FRFWLSPTB(KORFFitKnotData& ioData, int& oError);

// Recomputes the span data on the arcs of the listed ranges (arcs from 1): the parameter of each inner
// boundary from the point parameters at its position, the span coordinate of every point of the arcs
// (k + (t - t_k) / (t_k+1 - t_k) for a point of parameter t in arc k), the power-basis table and the
// basis values at the points. Error 142 for a knot interval below 1e-15.
int FRFWLCBSP(KORFFitKnotData& ioData, long iRanges, const int* iFirstArcs, const int* iLastArcs,
              const double* iParameters, long iPoints, double* oSpanCoordinates, double* oBasisValues, int& oError);

// The basis values at the points whose spans the columns iFirstColumn to iLastColumn (from 1) cover:
// for each point, the d + 1 values of the B-splines non-zero at its span coordinate, in increasing
// column order (d + 1 values per point).
int FRFWLBVAL(const KORFFitKnotData& iData, const double* iSpanCoordinates, long iPoints, long iFirstColumn,
              long iLastColumn, double* oBasisValues, int& oError);

// The parameter at a point position (from 1), interpolated linearly between the points' parameters.
double KORFFitParameterAt(const double* iParameters, long iPoints, double iPosition);

#endif
