#ifndef KORFFitSolution_h
#define KORFFitSolution_h

struct KORFFitKnotData;
struct KORFFitPointSet;

// The control points fixed by the end conditions and the solution of the fitting system.

// What each form fixes at its ends, a bit each: the first control point (start point), the second one
// (start tangent), the second-to-last (end tangent) and the last (end point). Forms with different
// conditions are solved with factors of their own.
inline constexpr unsigned char KORFFitFixedStart = 1;
inline constexpr unsigned char KORFFitFixedStartTangent = 2;
inline constexpr unsigned char KORFFitFixedEndTangent = 4;
inline constexpr unsigned char KORFFitFixedEnd = 8;

// Fixes the control points that the end conditions and the interpolated breakpoints determine, and
// writes their values. Per form, 8 flag bytes (byte 0 start point, 1 start tangent, 3 start tangent
// bounded, 4 end point, 5 end tangent, 7 end tangent bounded); per coordinate column, 8 reals: the
// second the start tangent, the sixth the end tangent, the fourth and eighth the bounds of a bounded
// tangent.
// The breakpoints of continuity 0 flagged 1 at a whole point position take that point's coordinates
// for every form (the knot data's fixed flags). A tangent T gives the second control point X_1 + (h_1 /
// d) f T (and the second-to-last X_n - (h_l / d) f T), f the form's end factor; it is left free where
// that control point is already taken. oFormFixed receives each form's bits.
int FRFWLFIXC(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, const double* iEndFactors,
              const unsigned char* iEndFlags, const double* iEndData, unsigned char* oFormFixed, int& oError);

// Solves the normal equations for every coordinate column: the control points of the free rows from
// R, the fixed rows keeping their values (the knot data's fixed flags and each form's end bits). Each
// distinct set of fixed rows is factorised once (banded Cholesky, pivots floored at 1e-20). Error 36.
int FRFWLRSLI(const KORFFitKnotData& iData, const KORFFitPointSet& iPoints, const unsigned char* iFormFixed,
              int& oError);

#endif
