#ifndef KORGeometricBlendSurface_h
#define KORGeometricBlendSurface_h

#include "KORBlendSurface.h"
#include "KORMathPoint.h"
#include "KORSkillValue.h"

class KORFrFCCvLimits;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORFrFCoupling;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORLaw;
class KORMathDirection;
class KORMathInterval;
class KORMathSetOfPoints;

// The blend, extrapolation and styling fillet of composite curves, marched from a blext shape into NURBS
// surfaces of the caller's factory. Sides count from 1 in the orientation, continuity and curve
// operations and from 0 in the law setters.
class KORGeometricBlendSurface : public KORBlendSurface
{
public:
  ~KORGeometricBlendSurface() override = default;

  // The section at coupling parameter w of the given domain (from 1); the border normals when given.
  virtual void EvalOneShape(double iW, long iDomain, KORMathSetOfPoints* oPoints,
                            KORMathDirection* oDirection) const = 0;
  virtual void SetCompositeCurve(long iSide, const KORFrFCompositeCurve* iCurve) = 0;
  // n blends over n intervals of the coupling parameter; the integer lists go to the shape as they are.
  virtual void SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds) = 0;
  virtual void SetLimits(const KORFrFCCvLimits* iLimits) = 0;
  virtual void AddImposedPoints(long iCount, const KORFrFCCvParam** iPoints) = 0;
  virtual void RemoveCouplingPoints() = 0;
  virtual void RemoveOneCouplingPoint(long iIndex) = 0;
  // Laws set by the caller stay the caller's.
  virtual void SetAngularLawPhi(long iSide, const KORLaw* iLaw) = 0;
  virtual void SetAngularLawTheta(long iSide, const KORLaw* iLaw) = 0;
  virtual void SetRadiusLaw(const KORLaw* iLaw) = 0;
  virtual void SetTensionLawDsDu(long iSide, const KORLaw* iLaw) = 0;
  virtual void SetTensionLawD2sDu2(long iSide, const KORLaw* iLaw) = 0;
  virtual void SetPreview(long iPreview) = 0;
  virtual long GetPreview() const = 0;
  virtual void ComputeUntilTransition(KORMathPoint iPoint, KORMathPoint iTarget, long& oOrientation) const = 0;
  virtual KORFrFNurbsMultiForm* GetMultiForm() const = 0;
  virtual void SetHighAccuracyOption(long iOption) = 0;
  virtual void SetIntersectionOptimization(long iOption) = 0;

protected:
  KORGeometricBlendSurface() = default;
};

// Deletes the operator and nulls the pointer; null is accepted. The surfaces stay in their factory.
void Remove(KORGeometricBlendSurface*& ioOperator);

// Creations. A null input raises 0x20003 ("KORGeometricBlendSurface", the missing type) and returns null;
// with BASIC the operator runs before it is returned.
KORGeometricBlendSurface* CreateGeometricBlendSurface(KORGeoFactory* iFactory, const KORFrFCompositeCurve** iCurves,
                                                      const KORFrFCCvLimits* iLimits,
                                                      const KORFrFCompositeCurveMapping** iMappings,
                                                      KORSkillValue iMode);
KORGeometricBlendSurface* CreateGeometricBlendSurface(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iFirst,
                                                      const KORFrFCompositeCurve* iSecond, KORSkillValue iMode);
KORGeometricBlendSurface* CreateGeometricExtrapolSurface(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iCurve,
                                                         const KORFrFCCvLimits* iLimits,
                                                         const KORFrFCompositeCurveMapping* iMapping,
                                                         KORSkillValue iMode);
// Never run. A given coupling stays the caller's; one made here (when none is given) is the operator's.
KORGeometricBlendSurface* CreateGeometricBlextSurface(KORGeoFactory* iFactory, long iCount,
                                                      const KORFrFCompositeCurve** iCurves, KORFrFCoupling* iCoupling);
// As above, the result being one concatenated multiform (GetMultiForm).
KORGeometricBlendSurface* CreateGeometricBlextMultiForm(KORGeoFactory* iFactory, long iCount,
                                                        const KORFrFCompositeCurve** iCurves,
                                                        KORFrFCoupling* iCoupling);
KORGeometricBlendSurface* CreateGeometricFilletBlendSurface(KORGeoFactory* iFactory,
                                                            const KORFrFCompositeCurve* iFirst,
                                                            const KORFrFCompositeCurve* iSecond,
                                                            KORSkillValue iMode);

#endif
