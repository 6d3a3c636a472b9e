#ifndef KORFrFShapeConstraint_h
#define KORFrFShapeConstraint_h

#include "ContinuityMode.h"

class KORFrFRefElement;
class KORGeometry;
class KORLaw;
class KORMathVector;

// How a section meets a border: the geometry it lies on, its continuity, orientations and the laws along
// the sweep parameter. A constraint holds its geometry, laws and reference element without owning them.
class KORFrFShapeConstraint
{
public:
  virtual ~KORFrFShapeConstraint() = default;

  virtual const char* IsA() const = 0;
  virtual unsigned char IsAKindOf(const char* iName) const = 0;
  virtual const KORGeometry* GetGeometry() const = 0;
  virtual void SetGeometry(const KORGeometry* iGeometry, long iAngleType, KORMathVector* iAngleRef) = 0;
  virtual const KORLaw* GetAngularLawPhi() const = 0;
  virtual const KORLaw* GetAngularLawTheta() const = 0;
  virtual void SetAngularLawPhi(KORLaw* iLaw) = 0;
  virtual void SetAngularLawTheta(KORLaw* iLaw) = 0;
  virtual const KORLaw* GetRadiusLaw() const = 0;
  virtual void SetRadiusLaw(KORLaw* iLaw) = 0;
  virtual ContinuityMode GetContinuity() const = 0;
  virtual void SetContinuity(ContinuityMode iContinuity) = 0;
  virtual long GetCurveOrientation() const = 0;
  virtual void SetCurveOrientation(long iOrientation) = 0;
  virtual long GetSupportOrientation() const = 0;
  virtual void SetSupportOrientation(long iOrientation) = 0;

protected:
  KORFrFShapeConstraint() = default;
  KORFrFShapeConstraint(const KORFrFShapeConstraint&) = default;
  KORFrFShapeConstraint& operator=(const KORFrFShapeConstraint&) = default;
};

// Creations: each returns a new constraint owned by the caller (Remove). The shape constraints refuse a
// missing geometry or law (0x20003); the sweep constraints store what they are given.
KORFrFShapeConstraint* CreateShapeConstraint(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                                             ContinuityMode iContinuity, long iCurveOrientation,
                                             long iSupportOrientation);
// A general blend/extrapolation constraint, with its two tension laws.
KORFrFShapeConstraint* CreateShapeConstraint(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                                             KORLaw* iDsDu, KORLaw* iD2sDu2, ContinuityMode iContinuity,
                                             long iCurveOrientation, long iSupportOrientation);
// A plain shape constraint with the common fields of the source, whatever its kind.
KORFrFShapeConstraint* CreateShapeConstraint(const KORFrFShapeConstraint* iSource);

KORFrFShapeConstraint* CreateSweepConstraint(KORGeometry* iGeometry, KORLaw* iPhi, long iAngleType,
                                             KORMathVector* iAngleRef, KORLaw* iTheta, KORLaw* iRadius,
                                             ContinuityMode iContinuity, long iCurveOrientation,
                                             long iSupportOrientation);
KORFrFShapeConstraint* CreateSweepConstraint(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta,
                                             KORLaw* iLengthLaw1, KORLaw* iLengthLaw2, KORLaw* iRadius,
                                             ContinuityMode iContinuity);
KORFrFShapeConstraint* CreateSweepConstraint(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta,
                                             KORLaw* iLengthLaw1, KORLaw* iLengthLaw2, KORLaw* iRadius,
                                             ContinuityMode iContinuity);
KORFrFShapeConstraint* CreateSweepConstraint(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta,
                                             KORLaw* iRadius, ContinuityMode iContinuity, long iCurveOrientation,
                                             long iSupportOrientation);
// A copy of a sweep constraint; a source of another kind raises 0x2000c.
KORFrFShapeConstraint* CreateSweepConstraint(const KORFrFShapeConstraint* iSource);

// Deletes a constraint (never its geometry, laws or reference element) and nulls the pointer.
void Remove(KORFrFShapeConstraint*& ioConstraint);

#endif
