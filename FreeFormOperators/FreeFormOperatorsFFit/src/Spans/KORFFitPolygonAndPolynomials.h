#ifndef KORFFitPolygonAndPolynomials_h
#define KORFFitPolygonAndPolynomials_h

struct KORFFitKnotData;

// Pieces of the fitted curves that other routines evaluate.

// Linear pieces of the control polygon at control point iPole (from 1): for every coordinate column of
// the forms (columns iFirstColumns[f] to iLastColumns[f], from 1), the pair (P_i, P_i+1 - P_i).
int FRFWLLINP(long iForms, const int* iFirstColumns, const int* iLastColumns, const double* iControls,
              long iLeading, long iPole, double* oPieces, int& oError);

// Polynomial pieces of every form on every arc: for form f, arc s and monomial k, the coordinates of the
// form at (f's offset + ((s - 1)(d + 1) + k) D_f), D_f its coordinates; the forms follow one another.
// iSize is the room in oPieces (reals); 23 when it is too small.
int FRFWLPOLP(const KORFFitKnotData& iData, long iForms, const int* iFirstColumns, const int* iLastColumns,
              long iSize, double* oPieces, int& oError);

#endif
