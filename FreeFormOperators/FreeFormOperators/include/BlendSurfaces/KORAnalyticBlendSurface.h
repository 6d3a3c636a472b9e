#ifndef KORAnalyticBlendSurface_h
#define KORAnalyticBlendSurface_h

#include "KORBlendSurface.h"
#include "KORBlendTgContMode.h"
#include "KORCrvLimits.h"
#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;
class KORNurbsSurface;

// One NURBS patch spanning the gap between two curves, each a free 3D curve or an iso line of a NURBS
// surface (or a line of a plane's parameter plane): the poles are computed in closed form from the
// curves and the supports' pole rows next to them. Across the gap the patch is one Bezier span of degree
// c1 + c2 + 1, each side joining its support in position, tangency or curvature. Sides count from 1;
// a side other than 1 or 2 leaves the state as it is.
class KORAnalyticBlendSurface : public KORBlendSurface
{
public:
  // Replace an input; both sides are converted again.
  virtual void SetCurve(long iSide, const KORCurve* iCurve) = 0;
  virtual void SetCurveLimits(long iSide, KORCrvLimits iLimits) = 0;
  virtual void SetTangencyContinuityMode(KORBlendTgContMode iMode) = 0;
  // 1 also delivers the supports trimmed along the curves; values other than 0 and 1 are ignored.
  virtual void SetSupportTrimmingMode(long iMode) = 0;
  // The trimmed supports of the current result (null when not made); without a current result 0x20001.
  virtual KORNurbsSurface* GetFirstTrimmedSurface() const = 0;
  virtual KORNurbsSurface* GetSecondTrimmedSurface() const = 0;
};

// Picks the blend by the kinds of the inputs: two 3D curves (a ruled patch), a 3D curve and a curve on a
// surface, two curves on surfaces, or a single curve on a surface (an extrapolation beyond it). A null
// factory or first curve, or a single 3D curve, raises 0x20003 ("KORAnalyticBlendSurface", "KORCurve" or
// "KORGeoFactory"). BASIC runs at once; ADVANCED waits for the options and Run. The caller owns the
// operator; the surfaces stay in the factory's container.
KORAnalyticBlendSurface* CreateAnalyticBlendSurface(KORGeoFactory* iFactory, const KORCurve* iCurve1,
                                                    KORCrvLimits iLimits1, const KORCurve* iCurve2,
                                                    KORCrvLimits iLimits2, KORSkillValue iMode);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORAnalyticBlendSurface*& ioOperator);

#endif
