#ifndef KORFrFImplicitSpine_h
#define KORFrFImplicitSpine_h

#include "KORSkillValue.h"

class KORCurve;
class KORFrFCompositeCurve;
class KORGeoFactory;
class KORMathPlane;

// A spine computed from loft profiles alone: a curve through the profiles in order, crossing each one
// along its normal where it has one. Reference curves and end tangencies are added before Run.
class KORFrFImplicitSpine
{
public:
  virtual ~KORFrFImplicitSpine() = default;

  // Appends n curves (borrowed) to the reference curves.
  virtual void AddReferenceCurves(KORFrFCompositeCurve** iCurves, long iCount) = 0;
  // The reference curves shape the spine: no points on circles are inserted.
  virtual void UseReferenceCurvesForSpineShape() = 0;
  // iEnd: 1 start, 2 end, 0 both. With a plane, its normal is the imposed tangent at that end; without,
  // the tangent follows the profile's support.
  virtual void SetTangency(long iEnd, const KORMathPlane* iPlane) = 0;
  virtual void Run() = 0;
  // The spine (in the factory, the caller's), null before Run.
  virtual KORCurve* GetImplicitSpine() = 0;

protected:
  KORFrFImplicitSpine() = default;
  KORFrFImplicitSpine(const KORFrFImplicitSpine&) = default;
  KORFrFImplicitSpine& operator=(const KORFrFImplicitSpine&) = default;
};

// The profile array is copied, the curves borrowed. BASIC runs at once.
KORFrFImplicitSpine* CreateImplicitSpine(KORGeoFactory* iFactory, long iNbProfiles, KORFrFCompositeCurve** iProfiles,
                                         KORSkillValue iSkill);
void Remove(KORFrFImplicitSpine*& ioSpine);

#endif
