#ifndef KORNurbsArcs_h
#define KORNurbsArcs_h

#include "KORDenominatorPolynomX.h"
#include "KORMathFunctionX.h"
#include "KORMathPolynomX.h"
#include "KORMathSingleMemoryX.h"
#include "KORNurbsArcBlocks.h"
#include "KORParameterizationOption.h"

#include <memory>
#include <vector>

class KORKnotVector;
class KORTOVStream;

// What the NURBS curves of space (N = 3) and of a parameter plane (N = 2) share: the functions of their
// arcs, the parameterisation chosen at creation and the poles acting on an
// arc. Poles are stored N values each, weights one per pole (null for a polynomial curve).

// The functions of one arc slot. On a rational arc the coordinates are fractions of the numerators
// over the shared denominator, wrapped in a one-value memory so that it is evaluated once per
// abscissa; on a polynomial arc they are polynomials. Members are destroyed in reverse order: the
// coordinates first, then what they refer to.
template <int N>
struct KORNurbsArcFunctions
{
  std::unique_ptr<KORDenominatorPolynomX> denominator;
  std::unique_ptr<KORMathSingleMemoryX> memory;
  std::unique_ptr<KORMathPolynomX> numerators[N];
  std::unique_ptr<KORMathFunctionX> coordinates[N];
  // 1 when the functions are up to date.
  short computed = 0;

  // Builds (or refills in place) the functions of arc iArc, in slot iSlot of the knot vector, from the
  // polynomials of the filled slot of iBlocks, and marks them up to date; nothing when they are.
  void Update(const KORKnotVector& iKnots, long iArc, long iSlot, const double* iWeights,
              const KORNurbsArcBlocks<N>& iBlocks);
};

extern template struct KORNurbsArcFunctions<2>;
extern template struct KORNurbsArcFunctions<3>;

class KORNurbsArcs
{
public:
  // 0-based real index of pole iJ (from 0) of an arc whose first pole is iFirstVertex (from 1).
  static long PoleIndex(const KORKnotVector& iKnots, long iFirstVertex, long iJ);
  // Bounds per coordinate of the degree + 1 poles acting on arc iArc; false when a weight acting on
  // it is not positive (the arc then need not lie in the hull of its poles).
  static bool PoleRange(const KORKnotVector& iKnots, long iArc, int iDimension, const double* iPoles,
                        const double* iWeights, double* oLow, double* oHigh);
  // Length of the control polygon of iCount poles of iDimension values, closed when iPeriodic.
  static double PolygonLength(const double* iPoles, long iCount, int iDimension, bool iPeriodic);
  static double FirstKnot(const KORKnotVector& iKnots);
  static double LastKnot(const KORKnotVector& iKnots);

  // The map k -> oScale k + oShift of the knots given to a Set: a later change (iCurrent given)
  // keeps the current parameter range; a creation maps by iOption, 0 as given, 1 onto [0, polygon
  // length] (iPolygonLength raised to iResolution); another option is input error 0x20006 "iOption".
  static void KnotMap(const KORKnotVector* iCurrent, const KORKnotVector& iGiven, KORParameterizationOption iOption,
                      double iPolygonLength, double iResolution, double& oScale, double& oShift);
  // The given knots mapped by the scale and shift.
  static KORKnotVector MappedKnots(const KORKnotVector& iGiven, double iScale, double iShift);

  // The tail of a record: the arcs of the two ends (shorts), their local values, then the scale and
  // the shift of the knots. Read back, they are checked (internal error
  // "GeoObIntInvalidParameterValue"): finite values, a scale that is not zero, and on knots that are
  // not periodic, arcs of iKnots.
  static void WriteEnds(KORTOVStream& ioStream, short iStartArc, short iEndArc, double iStartLocal, double iEndLocal,
                        double iScale, double iShift);
  static void ReadEnds(KORTOVStream& ioStream, const KORKnotVector& iKnots, short& oStartArc, short& oEndArc,
                       double& oStartLocal, double& oEndLocal, double& oScale, double& oShift);
  // Whether the local value lies in the arc of iKnots (a margin of rounding); the arc is one of its own.
  static bool IsInArc(const KORKnotVector& iKnots, long iArc, double iLocal);
  // The same for an arc of that length (local values from 0 to it).
  static bool IsWithinLength(double iLength, double iLocal);
  // Refuses the record unless it does.
  static void RequireInArc(const KORKnotVector& iKnots, long iArc, double iLocal);
};

#endif
