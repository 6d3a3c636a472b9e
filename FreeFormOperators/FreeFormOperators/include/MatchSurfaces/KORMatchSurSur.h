#ifndef KORMatchSurSur_h
#define KORMatchSurSur_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORLaw;
class KORMathDirection;
class KORPLine;
struct KORTransitionDeviationResult;

// 1 the geometric match, 0 the analytic match.
enum KORMatchMode
{
  KORMatchAnalytic = 0,
  KORMatchGeometric = 1
};

// Two NURBS surfaces made to meet along one border each (an iso p-line on each) with continuity 0, 1
// or 2: a reference surface is built between the two borders, the first surface is matched onto its
// border and the second onto the first's new border. Both surfaces change in place. Options about one
// surface take its index: 1 the first, 2 the second; other indices are ignored.
class KORMatchSurSur
{
public:
  virtual ~KORMatchSurSur() = default;

  virtual void Run() = 0;
  // Refreshes the reference alone and clears the dirty flag.
  virtual void TickRun() = 0;
  virtual void SetCurveToBeMatched(long iIndex, const KORPLine* iBorder) = 0;
  // The next Run starts from the surfaces as they are now.
  virtual void UseTheLastRunResult() = 0;
  virtual void SetConnectionContinuity(long iContinuity) = 0;
  virtual long GetConnectionContinuity() const = 0;
  // Order 1 the tangent, 2 the curvature, any other the position factor.
  virtual void SetMatchFactor(long iOrder, double iFactor) = 0;
  virtual double GetMatchFactor(long iOrder) const = 0;
  virtual void SetUseTheModifiedSurface(long iIndex, long iUse) = 0;
  virtual long GetUseTheModifiedSurface(long iIndex) const = 0;
  virtual void SetTangentMode(long iMode) = 0;
  virtual long GetTangentMode() const = 0;
  virtual void SetCurvatureMode(long iMode) = 0;
  virtual long GetCurvatureMode() const = 0;
  virtual void SetMatchingMethod(KORMatchMode iMode) = 0;
  virtual KORMatchMode GetMatchingMethod() const = 0;
  virtual void SetOppositeSideContinuity(long iIndex, long iContinuity) = 0;
  virtual long GetOppositeSideContinuity(long iIndex) const = 0;
  virtual void SetTangentParameter(long iIndex, const KORLaw* iLaw) = 0;
  virtual void GetTangentParameter(long iIndex, KORLaw*& oLaw) const = 0;
  virtual void SetTangentDirection(long iIndex, long iStartDefault, long iEndDefault, const KORLaw* iLaw) = 0;
  virtual void GetTangentDirection(long iIndex, long& oStartDefault, long& oEndDefault, KORLaw* oLaw) const = 0;
  virtual void SetDiffusion(long iIndex, long iDiffusion) = 0;
  virtual long GetDiffusion(long iIndex) const = 0;
  virtual void SetHomogenization(long iIndex, long iHomogenization) = 0;
  virtual long GetHomogenization(long iIndex) const = 0;
  virtual void SetLongitudinalDegree(long iIndex, long iDegree) = 0;
  virtual void SetTransversalDegree(long iIndex, long iDegree) = 0;
  virtual void GetDegrees(long iIndex, long& oLongitudinal, long& oTransversal) const = 0;
  virtual void GetExtremitiesDirections(long iIndex, KORMathDirection* oStart, KORMathDirection* oEnd,
                                        double* oAngles) = 0;
  virtual void SetPlanarOption(long iIndex, long iMode, KORMathDirection* iDirection) = 0;
  // The deviations of the second surface's match.
  virtual void GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult) = 0;

protected:
  KORMatchSurSur() = default;
  KORMatchSurSur(const KORMatchSurSur&) = default;
  KORMatchSurSur& operator=(const KORMatchSurSur&) = default;
};

// The match of the two p-lines' surfaces along them; with BASIC it runs at once. A null argument
// raises 0x20003 ("KORMatchSurSur" with "KORPLine First", "KORPLine Second" or "KORGeoFactory"), the
// same p-line twice 0x20008 ("KORPLine Second == First").
KORMatchSurSur* CreateMatchSurSur(KORGeoFactory* iFactory, const KORPLine* iFirst, const KORPLine* iSecond,
                                  KORSkillValue iMode);
void Remove(KORMatchSurSur*& ioOperator);

#endif
