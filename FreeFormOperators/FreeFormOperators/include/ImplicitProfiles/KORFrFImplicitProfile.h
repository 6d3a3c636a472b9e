#ifndef KORFrFImplicitProfile_h
#define KORFrFImplicitProfile_h

#include "KORFrFGeneralizedProfile.h"

class KORFrFCoupling;
class KORFrFMovingFrame;
class KORFrFSetOfGuides;
class KORFrFShapeConstraint;
class KORGeoFactory;

// A sweep profile computed at each sweep parameter w from the guides, the moving frame, the coupling and
// the laws of one sweep constraint: a circle or a straight segment. The configuration found (its case) is
// checked by the caller with SetProfileType. Eval types: 1 the poles as x, y, z doubles, 2 a
// KORMathSetOfPoints with room for every pole, 3 a new KORFrFNurbsMultiForm* (the caller's), 4 (circles
// only) the poles as x.w, y.w, z.w, w. Eval answers 0 when no section can be made at w.
class KORFrFImplicitProfile : public KORFrFGeneralizedProfile
{
public:
  ~KORFrFImplicitProfile() override = default;

  unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) override = 0;
  long GetNumberOfSegments() const override = 0;
  KORCurve* GetOneCurve(long iIndex) override = 0;
  long GetNumberOfPoints() const override = 0;

  // Only the first constraint is read; the array and the constraints stay the caller's.
  virtual void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) = 0;
  // Raises 0x20002 unless iType is the case the profile found.
  virtual void SetProfileType(long iType) = 0;
  virtual unsigned char IsRational() const = 0;
};

// The creations: the factory, guides, frame, coupling and constraints are borrowed and must outlive the
// profile. A null pointer (or a null first constraint) raises 0x20003 and a negative constraint count
// 0x20008; any configuration is accepted otherwise, one without a case failing at evaluation.
// iSolutionChoice (1 to 4) picks one of the circles that the case allows.
KORFrFImplicitProfile* CreateCircleProfile(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                           KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                           long iSolutionChoice, KORFrFShapeConstraint** iConstraints,
                                           long iNbConstraints);
KORFrFImplicitProfile* CreateSegmentProfile(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                            KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                            KORFrFShapeConstraint** iConstraints, long iNbConstraints);

// Deletes a profile (and the curves it made) and nulls the pointer.
void Remove(KORFrFImplicitProfile*& ioProfile);

#endif
