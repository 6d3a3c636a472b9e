#ifndef KORFrFImplicitProfileMk2_h
#define KORFrFImplicitProfileMk2_h

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFImplicitProfile.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

class KORFrFNurbsMultiForm;
class KORFrFRefElement;
class KORLaw;

// What the implicit profiles share: their borrowed references, the case found, the profile curve made
// once from the first evaluable section, and the coupled points of an evaluation.
class KORFrFImplicitProfileMk2 : public KORFrFImplicitProfile
{
public:
  KORFrFImplicitProfileMk2(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                           KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iNbConstraints);
  // The references and the case; no profile curve.
  explicit KORFrFImplicitProfileMk2(const KORFrFImplicitProfileMk2* iSource);
  ~KORFrFImplicitProfileMk2() override;
  KORFrFImplicitProfileMk2(const KORFrFImplicitProfileMk2&) = delete;
  KORFrFImplicitProfileMk2& operator=(const KORFrFImplicitProfileMk2&) = delete;

  unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) override;
  long GetNumberOfSegments() const override { return 1; }
  KORCurve* GetOneCurve(long iIndex) override;
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;
  void SetProfileType(long iType) override;
  unsigned char IsRational() const override { return 0; }

protected:
  virtual void CalculateCaseNumber() {}
  virtual void InitLaws() {}

  // The first constraint's laws and reference element, null without constraints. The sweep-only data
  // (length laws, reference element) are null for a constraint of another kind.
  const KORLaw* FirstPhiLaw() const;
  const KORLaw* FirstThetaLaw() const;
  const KORLaw* FirstRadiusLaw() const;
  const KORLaw* FirstLengthLaw1() const;
  const KORLaw* FirstLengthLaw2() const;
  KORFrFRefElement* FirstReferenceElement() const;
  bool FirstHasGeometry() const;

  // The coupled curves' parameters and points at w into the work arrays: 0 when the coupling has fewer
  // than iNeeded curves or cannot evaluate.
  unsigned char EvalCoupledPoints(double iW, long iNeeded);
  long CoupledCount() const { return _coupledCount; }
  const KORMathPoint& CoupledPoint(long iIndex) const;
  KORFrFCCvParam CoupledParam(long iIndex) const;
  // The normal of the support of the last coupled curve at its coupled parameter (EvalCoupledPoints first).
  bool LastSupportNormal(KORMathVector& oNormal) const;

  KORGeoFactory* _Factory = nullptr;
  KORFrFSetOfGuides* _SetOfGuides = nullptr;
  KORFrFMovingFrame* _MovingFrame = nullptr;
  KORFrFCoupling* _Coupling = nullptr;
  KORFrFShapeConstraint** _ShapeConstraints = nullptr;
  long _NbShapeConstraints = 0;
  long _CaseNumber = 0;
  KORCurve* _ProfileCurve = nullptr;

private:
  std::vector<long> _arcs;
  std::vector<KORCrvParam> _params;
  std::vector<KORMathPoint> _points;
  long _coupledCount = 0;
};

#endif
