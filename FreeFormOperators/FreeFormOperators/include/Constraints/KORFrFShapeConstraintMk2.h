#ifndef KORFrFShapeConstraintMk2_h
#define KORFrFShapeConstraintMk2_h

#include "KORFrFShapeConstraint.h"

// The common constraint data: geometry, three laws, continuity and two orientations (all borrowed).
class KORFrFShapeConstraintMk2 : public KORFrFShapeConstraint
{
public:
  KORFrFShapeConstraintMk2() = default;
  explicit KORFrFShapeConstraintMk2(KORGeometry* iGeometry);
  KORFrFShapeConstraintMk2(KORGeometry* iGeometry, KORLaw* iPhi, KORLaw* iTheta, KORLaw* iRadius,
                           ContinuityMode iContinuity, long iCurveOrientation, long iSupportOrientation);
  // Copies the seven common fields.
  explicit KORFrFShapeConstraintMk2(const KORFrFShapeConstraintMk2* iSource);
  ~KORFrFShapeConstraintMk2() override;
  KORFrFShapeConstraintMk2(const KORFrFShapeConstraintMk2&) = delete;
  KORFrFShapeConstraintMk2& operator=(const KORFrFShapeConstraintMk2&) = delete;

  const char* IsA() const override;
  unsigned char IsAKindOf(const char* iName) const override;
  const KORGeometry* GetGeometry() const override { return _Geometry; }
  void SetGeometry(const KORGeometry* iGeometry, long iAngleType, KORMathVector* iAngleRef) override;
  const KORLaw* GetAngularLawPhi() const override { return _PhiLaw; }
  const KORLaw* GetAngularLawTheta() const override { return _ThetaLaw; }
  void SetAngularLawPhi(KORLaw* iLaw) override { _PhiLaw = iLaw; }
  void SetAngularLawTheta(KORLaw* iLaw) override { _ThetaLaw = iLaw; }
  const KORLaw* GetRadiusLaw() const override { return _RadiusLaw; }
  void SetRadiusLaw(KORLaw* iLaw) override { _RadiusLaw = iLaw; }
  ContinuityMode GetContinuity() const override { return _Continuity; }
  void SetContinuity(ContinuityMode iContinuity) override { _Continuity = iContinuity; }
  long GetCurveOrientation() const override { return _CurveOrientation; }
  void SetCurveOrientation(long iOrientation) override { _CurveOrientation = iOrientation; }
  long GetSupportOrientation() const override { return _SupportOrientation; }
  void SetSupportOrientation(long iOrientation) override { _SupportOrientation = iOrientation; }

private:
  const KORGeometry* _Geometry = nullptr;
  KORLaw* _PhiLaw = nullptr;
  KORLaw* _ThetaLaw = nullptr;
  KORLaw* _RadiusLaw = nullptr;
  ContinuityMode _Continuity = ContinuityPosition;
  long _CurveOrientation = 1;
  long _SupportOrientation = 1;
};

#endif
