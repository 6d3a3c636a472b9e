#ifndef KORGeometricMatchSurface_h
#define KORGeometricMatchSurface_h

#include "KORMatchSurface.h"
#include "KORSkillValue.h"

class KORFrFCompositeCurve;
class KORGeoFactory;

// The match of a NURBS surface's border onto a composite curve, with positional, tangent or curvature
// continuity towards the curve's support (when every curve of it lies on a surface). The fitting method
// marches a match shape and fits the wanted border rows; the planar method moves the first rows along
// fixed lines and refines them by a minimisation.
class KORGeometricMatchSurface : public KORMatchSurface
{
public:
  ~KORGeometricMatchSurface() override = default;

  virtual void SetReferenceCurve(const KORFrFCompositeCurve* iReference) = 0;
  // The connection continuity counted from 1.
  virtual void SetTransitionContinuity(long iContinuity) = 0;
  virtual long GetTransitionContinuity() const = 0;
  // 1, the default reference orientation, 1, the default reference side.
  virtual void SetDefaultConfiguration(long& oOrientation1, long& oOrientation2, long& oTransition1,
                                       long& oTransition2) = 0;
  // Side 2 reverses the reference orientation; other sides change nothing.
  virtual void ReverseCurveOrientation(long iSide) = 0;
  // Side 2 sets the reference side (the support orientation) to iOrientation; other sides change nothing.
  virtual void SetTransitionOrientation(long iSide, long iOrientation) = 0;
  // 1 the start, 2 the end tension; a linear tension law joins the two.
  virtual void SetTangencyParameter(long iIndex, double iValue) = 0;
  // Kept for callers; changes nothing.
  virtual void SetCurvatureParameter(long iIndex, double iValue) = 0;

protected:
  KORGeometricMatchSurface() = default;
};

// A geometric match of the border's surface onto the reference; with BASIC it runs at once. A null
// factory, border or reference raises 0x20003 ("KORGeometricMatchSurface" with "KORGeoFactory",
// "KORPLine" or "KORCompCurve"); a border that is not an iso line 0x2000c.
KORGeometricMatchSurface* CreateGeometricMatchSurface(KORGeoFactory* iFactory, const KORPLine* iBorder,
                                                      const KORFrFCompositeCurve* iReference, KORSkillValue iMode);
// Deletes the operator (the matched surface keeps its result) and nulls the pointer.
void Remove(KORGeometricMatchSurface*& ioOperator);

#endif
