#ifndef KORFrFSweepConstraintMk2_h
#define KORFrFSweepConstraintMk2_h

#include "KORFrFShapeConstraintMk2.h"

// A sweep constraint: the common data, an angle reference (owned copy), an angle type, two length laws
// and a reference element (borrowed).
class KORFrFSweepConstraintMk2 : public KORFrFShapeConstraintMk2
{
public:
  KORFrFSweepConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, long iAngleType, KORMathVector* iAngleRef,
                           KORLaw* iTheta, KORLaw* iRadius, ContinuityMode iContinuity, long iCurveOrientation,
                           long iSupportOrientation);
  KORFrFSweepConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iLengthLaw1,
                           KORLaw* iLengthLaw2, KORLaw* iRadius, ContinuityMode iContinuity);
  KORFrFSweepConstraintMk2(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iLengthLaw1,
                           KORLaw* iLengthLaw2, KORLaw* iRadius, ContinuityMode iContinuity);
  KORFrFSweepConstraintMk2(KORFrFRefElement* iElement, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                           ContinuityMode iContinuity, long iCurveOrientation, long iSupportOrientation);
  // Copies every field, with an own copy of the angle reference.
  explicit KORFrFSweepConstraintMk2(const KORFrFSweepConstraintMk2* iSource);
  ~KORFrFSweepConstraintMk2() override;

  // Also sets the angle type and holds a copy of iAngleRef (none when null).
  void SetGeometry(const KORGeometry* iGeometry, long iAngleType, KORMathVector* iAngleRef) override;

  long GetAngleType() const { return _AngleType; }
  void SetAngleType(long iType) { _AngleType = iType; }
  KORMathVector* GetAngleRef() const { return _AngleRef; }
  // Takes the given vector over; a vector held before is released.
  void SetAngleRef(KORMathVector* iAngleRef);
  const KORLaw* GetLengthLaw1() const { return _LengthLaw1; }
  const KORLaw* GetLengthLaw2() const { return _LengthLaw2; }
  void SetLengthLaw1(KORLaw* iLaw) { _LengthLaw1 = iLaw; }
  void SetLengthLaw2(KORLaw* iLaw) { _LengthLaw2 = iLaw; }
  KORFrFRefElement* GetReferenceElement() const { return _ReferenceElement; }
  void SetReferenceElement(KORFrFRefElement* iElement) { _ReferenceElement = iElement; }

private:
  KORMathVector* _AngleRef = nullptr;
  long _AngleType = 0;
  KORLaw* _LengthLaw1 = nullptr;
  KORLaw* _LengthLaw2 = nullptr;
  KORFrFRefElement* _ReferenceElement = nullptr;
};

#endif
