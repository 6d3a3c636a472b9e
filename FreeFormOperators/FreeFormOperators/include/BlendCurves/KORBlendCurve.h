#ifndef KORBlendCurve_h
#define KORBlendCurve_h

#include "KORCrvParam.h"
#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;
class KORNurbsCurve;

// Joins two curves, each at a parameter, by one Bezier arc (a single-arc NURBS curve) matching them in
// position, tangent or curvature at its ends, and optionally returns the curves trimmed at the blend
// points on the sides the blend continues. Side 1 is the first curve (the blend's start), side 2 the
// second (its end). The result curves live in the factory's container.
class KORBlendCurve
{
public:
  virtual ~KORBlendCurve() = default;

  // Builds the blend (and the trimmed curves in trimming mode); a later run refills the same curves.
  virtual void Run() = 0;
  // Setters for side 1 or 2; any other side is ignored.
  virtual void SetCurve(long iSide, const KORCurve* iCurve) = 0;
  virtual void SetCurveParam(long iSide, KORCrvParam iParam) = 0;
  // Chooses, per side, the orientation that leaves the curve on its shorter side; both are returned.
  virtual void SetDefaultConfiguration(long& oOrientation1, long& oOrientation2) = 0;
  // 0 point, 1 tangent, 2 curvature.
  virtual void SetTransitionContinuity(long iSide, long iContinuity) = 0;
  // +1 or -1: the blend's tangent along or against the curve's.
  virtual void SetTransitionOrientation(long iSide, long iOrientation) = 0;
  virtual void SetTangencyParameter(long iSide, double iFactor) = 0;
  virtual void SetCurvatureParameter(long iSide, double iFactor) = 0;
  // 1 also makes the trimmed curves; values other than 0 and 1 are ignored.
  virtual void SetSupportTrimmingMode(long iMode) = 0;

  virtual long GetNumberOfBlends() = 0;
  virtual void BeginningBlend() = 0;
  virtual unsigned char NextBlend() = 0;
  // The current result's curves; without a current result they raise 0x20001.
  virtual KORNurbsCurve* GetCurve() = 0;
  virtual KORNurbsCurve* GetFirstTrimmedCurve() = 0;
  virtual KORNurbsCurve* GetSecondTrimmedCurve() = 0;
};

// BASIC needs the factory and both curves (else 0x20003 "KORBlendCurve" with the missing type) and runs at
// once; ADVANCED lets the curves come later, Run checking them. 0x20002 when the operator cannot be made.
KORBlendCurve* CreateBlendCurve(KORGeoFactory* iFactory, const KORCurve* iCurve1, KORCrvParam iParam1,
                                const KORCurve* iCurve2, KORCrvParam iParam2, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer; the result curves stay in the container.
void Remove(KORBlendCurve*& ioOperator);

#endif
