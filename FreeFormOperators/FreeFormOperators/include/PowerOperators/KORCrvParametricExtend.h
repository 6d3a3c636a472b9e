#ifndef KORCrvParametricExtend_h
#define KORCrvParametricExtend_h

#include "KORCrvParam.h"
#include "KORSkillValue.h"

class KORNurbsCurve;

// Moves the end of a NURBS curve nearest a parameter to a new value given as a percentage of the end
// knot span: a positive ratio continues the end arc's polynomial beyond the end, a negative one
// shortens the curve. The curve is changed in place; nothing is created.
class KORCrvParametricExtend
{
public:
  virtual ~KORCrvParametricExtend() = default;
  // Used by the next SetExtensionRatio.
  virtual void SetExtensionParam(const KORCrvParam& iParam) = 0;
  // Chooses the end and the new end parameter.
  virtual void SetExtensionRatio(const double& iRatio) = 0;
  virtual void Run() = 0;
};

// A null curve raises KORFrFOpeInputError 0x20003 ("KORCrvParametricExtend"); a non-finite ratio, or one
// that leaves no domain, raises 0x20008 ("Ratio").
// BASIC runs at once.
KORCrvParametricExtend* CreateCrvParametricExtend(KORNurbsCurve* iCurve, KORCrvParam iParam, const double& iRatio,
                                                  KORSkillValue iMode);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORCrvParametricExtend*& ioOperator);

#endif
