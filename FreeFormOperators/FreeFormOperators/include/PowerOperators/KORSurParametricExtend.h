#ifndef KORSurParametricExtend_h
#define KORSurParametricExtend_h

#include "KORSkillValue.h"
#include "KORSurParam.h"

class KORNurbsSurface;

// Moves the boundary of a NURBS surface nearest a parameter to a new value given as a percentage of
// the end knot span in that direction: a positive ratio continues the end patches' polynomials, a
// negative one shortens the surface. The surface is changed in place; nothing is created.
class KORSurParametricExtend
{
public:
  virtual ~KORSurParametricExtend() = default;
  // Used by the next SetExtensionRatio.
  virtual void SetExtensionParam(const KORSurParam& iParam) = 0;
  // Chooses the boundary (v on a tie) and the new boundary parameter.
  virtual void SetExtensionRatio(const double& iRatio) = 0;
  virtual void Run() = 0;
};

// A null surface raises KORFrFOpeInputError 0x20003 ("KORSurParametricExtend"); a non-finite ratio, or
// one that leaves no domain, raises 0x20008 ("Ratio").
// BASIC runs at once.
KORSurParametricExtend* CreateSurParametricExtend(KORNurbsSurface* iSurface, KORSurParam iParam,
                                                  const double& iRatio, KORSkillValue iMode);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORSurParametricExtend*& ioOperator);

#endif
