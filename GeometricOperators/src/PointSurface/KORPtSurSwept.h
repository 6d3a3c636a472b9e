#ifndef KORPtSurSwept_h
#define KORPtSurSwept_h

#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORPtSur.h"

#include <vector>

class KORCurve;
class KORMathFunctionX;

// What the revolution and tabulated-cylinder strategies share: the profile searched, its end
// candidates, the roots of the reduced function, and the interior and side rules of a foot.
namespace KORPtSurSwept
{
// The inverse of a parameter mapping, or the mapping itself when it has no usable slope.
KORMathTransformation1D Inverse(const KORMathTransformation1D& iMapping);

// Holds a curve locked for the length of a run.
class ProfileLock
{
public:
  explicit ProfileLock(KORCurve* iCurve);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

private:
  KORCurve* _curve;
};

// The interval of profile values of [umin, umax], in increasing order.
void ProfileInterval(const KORSurface& iSurface, double iUMin, double iUMax, double& oStart, double& oEnd);

// With a maximum value: whether the point lies outside the box of the surface within the limits
// (computed unless one was given) enlarged by it, so that nothing is to be found.
bool IsBeyondMaximum(const KORSurface& iSurface, const KORSurLimits& iLimits, bool iBoxSet, KORMathBox& ioBox,
                     double iMaximum, const KORMathPoint& iPoint);

// The profile's end values that are candidates of a distance search (end then start, each nearer than
// the bound so far, which starts at the squared maximum value or model size) and the bound m they
// leave, KOREpsg added. None in projection mode: the ends are nearest points, not normal feet.
struct Search
{
  KORMathPoint point;
  bool projection;
  double initialBound;
};
double EndCandidates(const Search& iSearch, KORCurve* iProfile, double iStart, double iEnd,
                     std::vector<double>& oCandidates);

// The roots of iFunction on [iStart, iEnd]; iMinimaOnly keeps those where it rises (the minima of the
// distance it is the derivative of).
void AppendRoots(const KORMathFunctionX& iFunction, double iStart, double iEnd, bool iMinimaOnly,
                 std::vector<double>& ioCandidates);

// The values of v in [vmin, vmax] (snapped onto them within a relative KOREpsg) of the feet of a point
// on the parallel circle of u of a surface of revolution, on the point's side or the far side; all vmin
// when the point is on the axis, where every angle is a foot. Returns their count, at most three.
int ParallelFootValues(const KORSurface& iSurface, const KORMathPoint& iAxisOrigin, const KORMathVector& iAxis,
                       double iU, double iVMin, double iVMax, const KORMathPoint& iPoint, bool iFarSide,
                       double oValues[3]);

// +1 on the side of the normal, -1 on the other, 0 within KOREpsg of the surface.
long SignatureAt(const KORSurface& iSurface, const KORSurParam& iParam, const KORMathPoint& iPoint,
                 const KORMathPoint& iFoot);

// Whether (u, v) lies strictly inside the limits, relative KOREpsg tolerances apart.
bool IsInterior(double iU, double iV, double iUMin, double iVMin, double iUMax, double iVMax);

// A value within the relative tolerance of a limit put on it; false when it lies outside them.
bool Snap(double& ioValue, double iLow, double iHigh);
} // namespace KORPtSurSwept

#endif
