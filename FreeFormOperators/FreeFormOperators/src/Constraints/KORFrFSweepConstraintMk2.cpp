#include "KORFrFSweepConstraintMk2.h"

#include "KORFrFRefElement.h"
#include "KORMathVector.h"

namespace
{
KORMathVector* FrFCopyOfAngleRef(const KORMathVector* iVector)
{
  return iVector ? new KORMathVector(*iVector) : nullptr;
}

KORGeometry* FrFGeometryOfElement(const KORFrFRefElement* iElement)
{
  return iElement ? const_cast<KORGeometry*>(iElement->GetGeometry()) : nullptr;
}
} // namespace

KORFrFSweepConstraintMk2::KORFrFSweepConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, long iAngleType,
                                                   KORMathVector* iAngleRef, KORLaw* iTheta, KORLaw* iRadius,
                                                   ContinuityMode iContinuity, long iCurveOrientation,
                                                   long iSupportOrientation)
  : KORFrFShapeConstraintMk2(iGeometry, iPhi, iTheta, iRadius, iContinuity, iCurveOrientation, iSupportOrientation),
    _AngleRef(FrFCopyOfAngleRef(iAngleRef)), _AngleType(iAngleType)
{
}

KORFrFSweepConstraintMk2::KORFrFSweepConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta,
                                                   KORLaw* iLengthLaw1, KORLaw* iLengthLaw2, KORLaw* iRadius,
                                                   ContinuityMode iContinuity)
  : KORFrFShapeConstraintMk2(iGeometry, iPhi, iTheta, iRadius, iContinuity, 1, 1), _LengthLaw1(iLengthLaw1),
    _LengthLaw2(iLengthLaw2)
{
}

KORFrFSweepConstraintMk2::KORFrFSweepConstraintMk2(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta,
                                                   KORLaw* iLengthLaw1, KORLaw* iLengthLaw2, KORLaw* iRadius,
                                                   ContinuityMode iContinuity)
  : KORFrFShapeConstraintMk2(FrFGeometryOfElement(iElement), iPhi, iTheta, iRadius, iContinuity, 1, 1),
    _LengthLaw1(iLengthLaw1), _LengthLaw2(iLengthLaw2), _ReferenceElement(iElement)
{
}

KORFrFSweepConstraintMk2::KORFrFSweepConstraintMk2(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta,
                                                   KORLaw* iRadius, ContinuityMode iContinuity,
                                                   long iCurveOrientation, long iSupportOrientation)
  : KORFrFShapeConstraintMk2(FrFGeometryOfElement(iElement), iPhi, iTheta, iRadius, iContinuity, iCurveOrientation,
                             iSupportOrientation),
    _ReferenceElement(iElement)
{
}

KORFrFSweepConstraintMk2::KORFrFSweepConstraintMk2(const KORFrFSweepConstraintMk2* iSource)
  : KORFrFShapeConstraintMk2(iSource)
{
  if (!iSource)
    return;
  _AngleRef = FrFCopyOfAngleRef(iSource->_AngleRef);
  _AngleType = iSource->_AngleType;
  _LengthLaw1 = iSource->_LengthLaw1;
  _LengthLaw2 = iSource->_LengthLaw2;
  _ReferenceElement = iSource->_ReferenceElement;
}

// Only the angle reference is the constraint's own.
KORFrFSweepConstraintMk2::~KORFrFSweepConstraintMk2()
{
  delete _AngleRef;
  _AngleRef = nullptr;
  _LengthLaw1 = _LengthLaw2 = nullptr;
  _ReferenceElement = nullptr;
}

void KORFrFSweepConstraintMk2::SetGeometry(const KORGeometry* iGeometry, long iAngleType, KORMathVector* iAngleRef)
{
  KORFrFShapeConstraintMk2::SetGeometry(iGeometry, iAngleType, iAngleRef);
  _AngleType = iAngleType;
  KORMathVector* copy = FrFCopyOfAngleRef(iAngleRef);
  delete _AngleRef;
  _AngleRef = copy;
}

// The constraint owns what it holds, so a vector replaced here is released (unless it is the same one).
void KORFrFSweepConstraintMk2::SetAngleRef(KORMathVector* iAngleRef)
{
  if (iAngleRef == _AngleRef)
    return;
  delete _AngleRef;
  _AngleRef = iAngleRef;
}
