#include "KORFrFCircleProfileMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSegmentProfileMk2.h"

#include <new>

namespace
{
// Only what would be dereferenced is refused; a configuration without a case is still made.
void FrFCheckImplicitInputs(const char* iCreator, const KORGeoFactory* iFactory, const KORFrFSetOfGuides* iGuides,
                            const KORFrFMovingFrame* iFrame, const KORFrFCoupling* iCoupling,
                            KORFrFShapeConstraint* const* iConstraints, long iNbConstraints)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORGeoFactory");
  if (!iGuides)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFSetOfGuides");
  if (!iFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFMovingFrame");
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFCoupling");
  if (iNbConstraints < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, iCreator, "nbConstraints");
  if (iNbConstraints > 0 && (!iConstraints || !iConstraints[0]))
    KORFrFRaise(0x20003, __FILE__, __LINE__, iCreator, "KORFrFShapeConstraint");
}
} // namespace

KORFrFImplicitProfile* CreateCircleProfile(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                           KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                           long iSolutionChoice, KORFrFShapeConstraint** iConstraints,
                                           long iNbConstraints)
{
  FrFCheckImplicitInputs("CreateCircleProfile", iFactory, iGuides, iFrame, iCoupling, iConstraints, iNbConstraints);
  return new (std::nothrow)
    KORFrFCircleProfileMk2(iFactory, iGuides, iFrame, iCoupling, iSolutionChoice, iConstraints, iNbConstraints);
}

KORFrFImplicitProfile* CreateSegmentProfile(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                            KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                            KORFrFShapeConstraint** iConstraints, long iNbConstraints)
{
  FrFCheckImplicitInputs("CreateSegmentProfile", iFactory, iGuides, iFrame, iCoupling, iConstraints, iNbConstraints);
  return new (std::nothrow) KORFrFSegmentProfileMk2(iFactory, iGuides, iFrame, iCoupling, iConstraints, iNbConstraints);
}

void Remove(KORFrFImplicitProfile*& ioProfile)
{
  delete ioProfile;
  ioProfile = nullptr;
}
