#ifndef KORFFitForms_h
#define KORFFitForms_h

struct KORFFitFormRecord;

// The form records and the first parameters and weights of a fit.

// The records of iForms forms (columns iFirstColumns[f] to iLastColumns[f] of the point array, from 1)
// followed by iAdditional entries that each repeat a form (iAdditionalForms, from 1): weight 1 / forms
// (1 / entries for an entry), the form's reference distance, and, when the form's scaling flag is set,
// per coordinate the square root of the largest of its per-point weights (iPointWeights, one column of
// iPoints values per coordinate column); otherwise unscaled. Errors 256 (4 coordinates or more) and 23
// (no coordinate, or an entry naming no form).
int FRFWLRDFO(long iForms, const int* iFirstColumns, const int* iLastColumns, long iAdditional,
              const unsigned char* iScaling, long iPoints, const double* iPointWeights, const long* iAdditionalForms,
              const double* iReferenceDistances, KORFFitFormRecord* oRecords, int& oError);

// The position (from 1) of the value iA in the list of n increasing values; error 23 when it lies in
// no interval.
int FRFWLRAVF(long iN, const double* iValues, double iA, double& oPosition, int& oError);

// Parameters corrected for the turning of the curve: each interval grows by the mean of the speed
// factors 2 / (1 + cos a) at its ends, a the turning angle around the point (at most pi / 2, from the
// cumulative turning angle iTheta and the curvatures iK), and the whole is scaled back to t_n. The end
// factors are 1 / the speed factors at the two ends. With 3 points or fewer the parameters are copied
// and the factors are 1.
int FRFWLRPAR(long iN, const double* iT, const double* iK, const double* iTheta, double* oU, double* oEndFactors,
              int& oError);

// The initial weights of the smoothing energy on the stretch between the point positions iFirst and
// iLast: for each term of the mode (1 first, 2 second, 4 or 8 third derivative; 16 and above reduced
// by 16), in that order, f_k S with f_1 = N, f_2 = N^3, f_3 = N^5 / 10 and S = N D^2 / 10 over the sum
// of the f_k E_k, N the stretch's parameter length, D the smallest reference distance and E_k the
// energy of the k-th derivatives of the points (by repeated differences). Errors 256 (no term or no
// point) and 36.
int FRFWLPSMO(long iPoints, long iColumns, const double* iParameters, const double* iValues, long iForms,
              const KORFFitFormRecord* iRecords, long iMode, double iFirst, double iLast, double* oWeights,
              int& oError);

#endif
