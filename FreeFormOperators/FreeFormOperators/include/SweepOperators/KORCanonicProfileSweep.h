#ifndef KORCanonicProfileSweep_h
#define KORCanonicProfileSweep_h

#include "KORGeneralizedSweepSurface.h"

class KORCurve;
class KORFrFRefElement;
class KORGeometry;
class KORLaw;

// The sweep of a segment or circle profile that is not given as a curve: at each place of the sweep the
// profile is found from the guides it touches, optional laws (angles, lengths, radius) and an optional
// reference plane. The operator assembles the sweep definition and forwards every result query to an
// inner generalized sweep.
class KORCanonicProfileSweep : public KORGeneralizedSweepSurface
{
public:
  ~KORCanonicProfileSweep() override = default;

  // 1 segment, 2 circle.
  virtual void SetProfileType(long iType) = 0;
  // The array is copied; the guides stay the caller's.
  virtual void SetLimitGuides(KORFrFCompositeCurve** iGuides, long iCount) = 0;
  virtual void SetMiddleGuides(KORFrFCompositeCurve* iGuide) = 0;
  virtual void SetFunctionalGuides(KORFrFCompositeCurve* iGuide) = 0;
  // Recorded and copied only.
  virtual void SetLimitSurfaces(KORGeometry** iSurfaces, long iCount) = 0;
  virtual void SetMiddleSurfaces(KORGeometry* iSurface) = 0;
  // The reference of the laws when no reference element is set.
  virtual void SetFunctionalSurfaces(KORGeometry* iSurface) = 0;
  // With iCount <= 0 nothing changes; with 1 only the first law is replaced.
  virtual void SetAngularLaws(KORLaw** iLaws, long iCount) = 0;
  // Taken only when the element's geometry is a plane.
  virtual void SetReference(KORFrFRefElement* iElement) = 0;
  virtual void SetLengthLaws(KORLaw** iLaws, long iCount) = 0;
  virtual void SetRadiusLaw(KORLaw* iLaw) = 0;
  // The case of the inputs present, or 0 when they make none or iRequested (when not 0) differs from it.
  virtual long ValidateCaseNumber(long iRequested) = 0;
  // 0 forgets the laws, 1 the guides and surfaces; every mode clears the built definition.
  virtual void Reset(long iMode) = 0;
  // Circles only, 1 to 4: which of the circles the inputs allow.
  virtual void SetSolutionChoice(long iChoice) = 0;
  // The profile at its first evaluable place, a curve of the factory (built on demand).
  virtual KORCurve* GetImplicitProfileCrv() = 0;

protected:
  KORCanonicProfileSweep() = default;
};

// The arguments: factory, master guide, profile type, limit guides (array, count), middle guide,
// functional guide, limit surfaces (array, count), middle surface, functional surface, mode. The arrays
// are copied. With BASIC the operator runs at once. A null factory or master guide raises 0x20003 and
// returns null.
KORCanonicProfileSweep* CreateCanonicProfileSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve* iMasterGuide,
                                                  long iProfileType, KORFrFCompositeCurve** iLimitGuides,
                                                  long iNbLimitGuides, KORFrFCompositeCurve* iMiddleGuide,
                                                  KORFrFCompositeCurve* iFunctionalGuide,
                                                  KORGeometry** iLimitSurfaces, long iNbLimitSurfaces,
                                                  KORGeometry* iMiddleSurface, KORGeometry* iFunctionalSurface,
                                                  KORSkillValue iMode);
// A copy of the inputs, laws and frame of iSource, without its reference element and with solution 1.
KORCanonicProfileSweep* CreateCanonicProfileSweep(KORCanonicProfileSweep* iSource, KORSkillValue iMode);
// Deletes the operator (the result surfaces stay in the factory) and nulls the pointer.
void Remove(KORCanonicProfileSweep*& ioOperator);

#endif
