#include "KORFrFGeneralBlextConstraintMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepConstraintMk2.h"

#include <initializer_list>
#include <new>

namespace
{
constexpr const char* FrFShapeCreator = "CreateShapeConstraint";

// A missing geometry is named before a missing law.
void FrFCheckGeometryAndLaws(const KORGeometry* iGeometry, std::initializer_list<const KORLaw*> iLaws)
{
  if (!iGeometry)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFShapeCreator, "KORGeometry");
  for (const KORLaw* law : iLaws)
  {
    if (!law)
      KORFrFRaise(0x20003, __FILE__, __LINE__, FrFShapeCreator, "KORLaw");
  }
}

void FrFCheckSource(const KORFrFShapeConstraint* iSource)
{
  if (!iSource)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFShapeCreator, "KORFrFShapeConstraint");
}
} // namespace

KORFrFShapeConstraint* CreateShapeConstraint(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                                             ContinuityMode iContinuity, long iCurveOrientation,
                                             long iSupportOrientation)
{
  FrFCheckGeometryAndLaws(iGeometry, {iPhi, iTheta, iRadius});
  return new (std::nothrow) KORFrFShapeConstraintMk2(iGeometry, iPhi, iTheta, iRadius, iContinuity,
                                                     iCurveOrientation, iSupportOrientation);
}

KORFrFShapeConstraint* CreateShapeConstraint(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                                             KORLaw* iDsDu, KORLaw* iD2sDu2, ContinuityMode iContinuity,
                                             long iCurveOrientation, long iSupportOrientation)
{
  FrFCheckGeometryAndLaws(iGeometry, {iPhi, iTheta, iRadius, iDsDu, iD2sDu2});
  return new (std::nothrow) KORFrFGeneralBlextConstraintMk2(iGeometry, iPhi, iTheta, iRadius, iDsDu, iD2sDu2,
                                                            iContinuity, iCurveOrientation, iSupportOrientation);
}

// Every constraint kind shares the common fields, which are all a plain copy keeps.
KORFrFShapeConstraint* CreateShapeConstraint(const KORFrFShapeConstraint* iSource)
{
  FrFCheckSource(iSource);
  return new (std::nothrow) KORFrFShapeConstraintMk2(
    const_cast<KORGeometry*>(iSource->GetGeometry()), const_cast<KORLaw*>(iSource->GetAngularLawPhi()),
    const_cast<KORLaw*>(iSource->GetAngularLawTheta()), const_cast<KORLaw*>(iSource->GetRadiusLaw()),
    iSource->GetContinuity(), iSource->GetCurveOrientation(), iSource->GetSupportOrientation());
}

KORFrFShapeConstraint* CreateSweepConstraint(KORGeometry* iGeometry, KORLaw* iPhi, long iAngleType,
                                             KORMathVector* iAngleRef, KORLaw* iTheta, KORLaw* iRadius,
                                             ContinuityMode iContinuity, long iCurveOrientation,
                                             long iSupportOrientation)
{
  return new (std::nothrow) KORFrFSweepConstraintMk2(iGeometry, iPhi, iAngleType, iAngleRef, iTheta, iRadius,
                                                     iContinuity, iCurveOrientation, iSupportOrientation);
}

KORFrFShapeConstraint* CreateSweepConstraint(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta,
                                             KORLaw* iLengthLaw1, KORLaw* iLengthLaw2, KORLaw* iRadius,
                                             ContinuityMode iContinuity)
{
  return new (std::nothrow)
    KORFrFSweepConstraintMk2(iGeometry, iPhi, iTheta, iLengthLaw1, iLengthLaw2, iRadius, iContinuity);
}

KORFrFShapeConstraint* CreateSweepConstraint(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta,
                                             KORLaw* iLengthLaw1, KORLaw* iLengthLaw2, KORLaw* iRadius,
                                             ContinuityMode iContinuity)
{
  return new (std::nothrow)
    KORFrFSweepConstraintMk2(iElement, iPhi, iTheta, iLengthLaw1, iLengthLaw2, iRadius, iContinuity);
}

KORFrFShapeConstraint* CreateSweepConstraint(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta,
                                             KORLaw* iRadius, ContinuityMode iContinuity, long iCurveOrientation,
                                             long iSupportOrientation)
{
  return new (std::nothrow) KORFrFSweepConstraintMk2(iElement, iPhi, iTheta, iRadius, iContinuity,
                                                     iCurveOrientation, iSupportOrientation);
}

// Only a sweep constraint has the sweep fields to copy; reading them from another kind would read
// past its object.
KORFrFShapeConstraint* CreateSweepConstraint(const KORFrFShapeConstraint* iSource)
{
  FrFCheckSource(iSource);
  const auto* sweep = dynamic_cast<const KORFrFSweepConstraintMk2*>(iSource);
  if (!sweep)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  return new (std::nothrow) KORFrFSweepConstraintMk2(sweep);
}

void Remove(KORFrFShapeConstraint*& ioConstraint)
{
  delete ioConstraint;
  ioConstraint = nullptr;
}
