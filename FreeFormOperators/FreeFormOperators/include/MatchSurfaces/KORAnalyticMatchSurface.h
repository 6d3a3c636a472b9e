#ifndef KORAnalyticMatchSurface_h
#define KORAnalyticMatchSurface_h

#include "KORCrvLimits.h"
#include "KORMatchSurface.h"
#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;

// The match of a NURBS surface's border onto a curve worked on the control points: the border row and
// the one or two rows next to it are recomputed from a comb of the curve's support (a curve on a
// surface gives G1 or G2 towards that surface, any other curve G0), the rows behind may follow by a
// linear diffusion, and degrees raised for the computation are lowered again. Every Run starts from a
// copy of the surface taken at construction (or at UseTheLastRunResult), so two runs give the same
// surface.
class KORAnalyticMatchSurface : public KORMatchSurface
{
public:
  ~KORAnalyticMatchSurface() override = default;

  virtual void SetCurveReference(const KORCurve* iCurve) = 0;
  virtual void SetCurveLimits(KORCrvLimits iLimits) = 0;
  // 1 with connection continuity 1: the tangent row is placed proportionally (circular arc rule).
  virtual void SetTangentContinuity(long iMode) = 0;
  virtual long GetTangentContinuity() const = 0;
  // Which cross tangent ratio the tensions take: 0 the mean, 1 the start, 2 the end, 3 both ends.
  virtual void SetCrossTangentRatio(long iMode) = 0;
  virtual long GetCrossTangentRatio() const = 0;
  // 1 gives G0, 4 G2, any other value G1; the getter answers the connection continuity + 1.
  virtual void SetTransitionContinuity(long iContinuity) = 0;
  virtual long GetTransitionContinuity() const = 0;
  // Angles (degrees) used at the next SetTangentDirection.
  virtual void SetBeginNormalAngle(double iAngle) = 0;
  virtual void SetEndNormalAngle(double iAngle) = 0;
  virtual void GetNormalAngle(double& oBegin, double& oEnd) const = 0;
  // A constant tension law of value iRatio scales the cross tangent ratios.
  virtual void SetTangencyRatio(double iRatio) = 0;
  virtual void GetTangencyRatio(double& oBegin, double& oEnd) const = 0;
  virtual double GetTangencyRatio() const = 0;
  virtual void SetBeginTangencyRatio(double iRatio) = 0;
  virtual void SetEndTangencyRatio(double iRatio) = 0;
  // Second names of SetDiffusion, GetDiffusion, SetHomogenization, GetHomogenization, GetDegrees,
  // SetLongitudinalDegree and SetTransversalDegree.
  virtual void SetPropagation(long iDiffusion) = 0;
  virtual long GetPropagation() const = 0;
  virtual void SetHomogeneization(long iHomogenization) = 0;
  virtual long GetHomogeneization() const = 0;
  virtual void GetDegree(long& oLongitudinal, long& oTransversal) const = 0;
  virtual void SetDegreeLongi(long iDegree) = 0;
  virtual void SetDegreeTrans(long iDegree) = 0;

protected:
  KORAnalyticMatchSurface() = default;
  KORAnalyticMatchSurface(const KORAnalyticMatchSurface&) = default;
  KORAnalyticMatchSurface& operator=(const KORAnalyticMatchSurface&) = default;
};

// An analytic match of the border's surface onto the curve within its limits; with BASIC it runs at
// once. A null border, curve or factory raises 0x20003 ("KORAnalyticMatchSurface" with "KORPLine",
// "KORCurve" or "KORGeoFactory"), a border not on a NURBS surface 0x20003 with "KORNurbsSurface", a
// border that is not an iso line 0x20003 with "KORIsoParametric".
KORAnalyticMatchSurface* CreateAnalyticMatchSurface(KORGeoFactory* iFactory, const KORPLine* iBorder,
                                                    const KORCurve* iCurve, KORCrvLimits iLimits,
                                                    KORSkillValue iMode);
// Deletes the operator (the matched surface keeps its result) and nulls the pointer.
void Remove(KORAnalyticMatchSurface*& ioOperator);

#endif
