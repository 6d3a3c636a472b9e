#ifndef KORPtSurSwept_h
#define KORPtSurSwept_h

#include "KORMathTransformation1D.h"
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

KORMathPoint ProfilePoint(const KORCurve& iProfile, double iT);

// The profile's end values that are candidates (end then start, each nearer than the bound so far)
// and the bound m they leave, KOREpsg added.
void EndCandidates(const KORMathPoint& iPoint, KORCurve* iProfile, double iStart, double iEnd, double iBound,
                   std::vector<double>& oCandidates, double& oBound);

// The roots of iFunction on [iStart, iEnd]; iMinimaOnly keeps those where it rises (the minima of the
// distance it is the derivative of).
void AppendRoots(const KORMathFunctionX& iFunction, double iStart, double iEnd, bool iMinimaOnly,
                 std::vector<double>& ioCandidates);

// +1 on the side of the normal, -1 on the other, 0 within KOREpsg of the surface.
long SignatureAt(const KORSurface& iSurface, const KORSurParam& iParam, const KORMathPoint& iPoint,
                 const KORMathPoint& iFoot);

// Whether (u, v) lies strictly inside the limits, relative KOREpsg tolerances apart.
bool IsInterior(double iU, double iV, double iUMin, double iVMin, double iUMax, double iVMax);

// A value within the relative tolerance of a limit put on it; false when it lies outside them.
bool Snap(double& ioValue, double iLow, double iHigh);
} // namespace KORPtSurSwept

#endif
