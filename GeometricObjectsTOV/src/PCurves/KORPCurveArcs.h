#ifndef KORPCurveArcs_h
#define KORPCurveArcs_h

#include "KORMathByPartsX.h"
#include "KORMathByPartsXDel.h"

#include <memory>
#include <vector>

class KORCurveTOV;
class KORKnotVector;

// Arc numbering shared by the caches of the curves in a parameter plane.

// The arc of the first period that iArc stands for on a periodic knot vector (arcs wrap by the arc
// count, the index offset kept); iArc itself otherwise.
long KORPCurveRealArc(const KORKnotVector* iKnots, long iArc);

// Breakpoints of a piecewise function over the arcs of iCurve's maximum limits whose pieces are the
// arcs' functions of their local parameter: piece i is read at t - b_i, so b_i is the global value of
// the arc's start less its local value (the knot of a knot vector; 0 for a one-arc curve whose local
// and global values agree). The last breakpoint is the end of the maximum limits (b_0 + 1 for a
// single arc). oFirstArc receives the first arc.
std::vector<double> KORPCurveBreakPoints(const KORCurveTOV& iCurve, long& oFirstArc);

// The N global functions of iCurve, piecewise over its arcs on KORPCurveBreakPoints, stored into
// oGlobal. iArcFunctions(arc, pieces) gives the N functions of an arc; with iOwnPieces (arc functions
// that no cache keeps) the global functions own them.
template <int N, class ArcFunctions>
void KORPCurveBuildGlobal(const KORCurveTOV& iCurve, bool iOwnPieces, ArcFunctions iArcFunctions,
                          KORMathFunctionX* oGlobal[N])
{
  long firstArc = 0;
  const std::vector<double> breakPoints = KORPCurveBreakPoints(iCurve, firstArc);
  const long count = static_cast<long>(breakPoints.size()) - 1;
  std::vector<const KORMathFunctionX*> pieces[N];
  for (auto& coordinate : pieces)
    coordinate.resize(static_cast<std::size_t>(count));
  for (long k = 0; k < count; ++k)
  {
    const KORMathFunctionX* arc[N] = {};
    iArcFunctions(firstArc + k, arc);
    for (int c = 0; c < N; ++c)
      pieces[c][static_cast<std::size_t>(k)] = arc[c];
  }
  std::unique_ptr<KORMathFunctionX> built[N];
  for (int c = 0; c < N; ++c)
    built[c] =
      iOwnPieces
        ? std::unique_ptr<KORMathFunctionX>(new KORMathPiecewiseXDel(count, breakPoints.data(), pieces[c].data()))
        : std::make_unique<KORMathPiecewiseX>(count, breakPoints.data(), pieces[c].data());
  for (int c = 0; c < N; ++c)
    oGlobal[c] = built[c].release();
}

#endif
