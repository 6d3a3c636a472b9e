#ifndef KORCrvCrvSweep_h
#define KORCrvCrvSweep_h

#include "KORGeneralizedSweepSurface.h"

class KORMathPlane;
class KORSectionSolverEngine;

// A loft: a surface through several profiles, held by guides or, with no guide, carried by a spine (the
// moving frame's curve). The first and last profiles may be held tangent to the surfaces carrying them or
// to given planes. The operator assembles the definition and forwards every result query to an inner
// generalized sweep.
class KORCrvCrvSweep : public KORGeneralizedSweepSurface
{
public:
  ~KORCrvCrvSweep() override = default;

  // 0 both ends, 1 the first profile, 2 the last; other types change nothing. For 1 and 2 a plane gives
  // that end's normal; a null plane drops both normals (tangency to the carrying surfaces).
  virtual void SetTangency(long iType, const KORMathPlane* iPlane) = 0;
  // The plane (the caller's, kept by address) holding the surface along guide iIndex; out-of-range
  // indexes are ignored.
  virtual void SetTangencyOnGuide(long iIndex, const KORMathPlane* iPlane) = 0;
  // Not owned; passed to the multi-domain shape on the next build.
  virtual void SetSectionSolverEngine(KORSectionSolverEngine* iEngine) = 0;
  // 1 gives the extreme profiles the parameters 0 and 1 on the next build.
  virtual void SetRelimitationMode(int iMode) = 0;
  // One composite curve of the section halfway between the first two profiles (the operator's), or null
  // with a single profile.
  virtual KORFrFCompositeCurve* GetImplicitProfileCcv() = 0;

protected:
  KORCrvCrvSweep() = default;
};

// iGuides may be null with iNbGuides 0 (a moving frame then carries the profiles). Every profile must have
// as many curves as the first. With BASIC the operator runs at once. A null factory or profile array
// raises 0x20003; a failed creation 0x20002. Returns null after an error.
KORCrvCrvSweep* CreateCrvCrvSweep(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides, long iNbGuides,
                                  KORFrFCompositeCurve** iProfiles, long iNbProfiles, KORSkillValue iMode);
// A copy of the guides, profiles, spine and frame of iSource; tangency, engine and relimitation start anew.
KORCrvCrvSweep* CreateCrvCrvSweep(KORCrvCrvSweep* iSource, KORSkillValue iMode);
// Deletes the operator (the result surfaces stay in the factory) and nulls the pointer.
void Remove(KORCrvCrvSweep*& ioOperator);

#endif
