#ifndef KORCrvUnspecSweep_h
#define KORCrvUnspecSweep_h

#include "KORGeneralizedSweepSurface.h"

class KORFrFRefElement;
class KORGeometry;
class KORLaw;

// One free profile swept along one guide by a moving frame on the guide (or on a separate spine), with an
// optional angle law turning the profile about the guide from a reference. The canonic form also builds
// exact pieces over the guide's straight and circular curves. The operator assembles the definition and
// forwards every result query to an inner generalized sweep.
class KORCrvUnspecSweep : public KORGeneralizedSweepSurface
{
public:
  ~KORCrvUnspecSweep() override = default;

  // The same as SetMasterGuide.
  virtual void SetGuide(KORFrFCompositeCurve* iGuide) = 0;
  virtual KORFrFCompositeCurve* GetGuide() = 0;
  // Base curve 0 of the definition (built or parametrized first).
  virtual KORFrFProfile* GetProfile() = 0;
  // 0 the caller's axis, 1 the frame at the guide's start, 2 the profile plane's meeting with the guide,
  // 3 the profile's own axis, 4 the point of the guide nearest the profile. Other values and the current
  // one are ignored.
  virtual void SetProfilePositionType(long iType) = 0;
  // The law turns the profile about the guide from the reference (a surface; anything else is ignored).
  virtual void SetAngleLaw(KORLaw* iLaw, KORGeometry* iReference) = 0;
  virtual void SetAngleLaw(KORLaw* iLaw, KORFrFRefElement* iReference) = 0;
  // Ignored when null or not a surface.
  virtual void SetReference(KORGeometry* iReference) = 0;
  virtual void SetReference(KORFrFRefElement* iReference) = 0;
  void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override = 0;

protected:
  KORCrvUnspecSweep() = default;
};

// Plain form: one sweep shape over the whole guide; the caller's profile is used as given. With BASIC the
// operator runs at once. A null factory raises 0x20003 ("KORGeoFactory"), a null guide or profile 0x20003
// ("KORFrFCompositeCurve"); a failed creation 0x20002.
KORCrvUnspecSweep* CreateCrvUnspecSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                        KORFrFCompositeCurve* iProfile, long iPositionType, KORSkillValue iMode);
// Canonic form: the profile is packed first, and the guide's straight and circular curves give exact
// pieces (extruded along the line, revolved along the circle). Same errors as the plain form.
KORCrvUnspecSweep* CreateCanonicCrvUnspecSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                               KORFrFCompositeCurve* iProfile, long iPositionType,
                                               KORSkillValue iMode);
// A plain copy of the guide, profile, spine and a duplicate of the frame of iSource, placed by type 0.
KORCrvUnspecSweep* CreateCrvUnspecSweep(KORCrvUnspecSweep* iSource, KORSkillValue iMode);
// Deletes the operator (the result surfaces stay in the factory) and nulls the pointer.
void Remove(KORCrvUnspecSweep*& ioOperator);

#endif
