#ifndef KORFrFCircleProfileMk2_h
#define KORFrFCircleProfileMk2_h

#include "KORFrFImplicitProfileMk2.h"

#include <memory>

class KORCircle;
class KORConvCircleQuinticArc;
class KORMathPlane;

// A circle section: through three guide points (case 1), through two with a radius (2), about a centre
// through a point (3), full about a centre (4), or about a centre from a reference direction (5). Every
// section is a rational quintic of 6 poles, computed in a work circle the profile keeps.
class KORFrFCircleProfileMk2 : public KORFrFImplicitProfileMk2
{
public:
  KORFrFCircleProfileMk2(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                         KORFrFCoupling* iCoupling, long iSolutionChoice, KORFrFShapeConstraint** iConstraints,
                         long iNbConstraints);
  // The references, the case, the laws and the solution choice, with a work circle of its own and
  // without reference element.
  explicit KORFrFCircleProfileMk2(const KORFrFCircleProfileMk2* iSource);
  ~KORFrFCircleProfileMk2() override;

  unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) override;
  long GetNumberOfPoints() const override { return 6; }
  unsigned char IsRational() const override { return 1; }

protected:
  void CalculateCaseNumber() override;
  void InitLaws() override;

private:
  // Re-defines the work circle for the case at w; 0 when no circle can be made.
  unsigned char DefineCircle(double iW, KORMathPlane& ioPlane);
  unsigned char CircleThroughThreePoints(KORMathPlane& ioPlane);
  unsigned char CircleThroughTwoPoints(double iRadius, KORMathPlane& ioPlane);
  unsigned char CircleAboutCentre(double iRadius, double iPhi, double iTheta, KORMathPlane& ioPlane);
  unsigned char FullCircle(double iRadius, KORMathPlane& ioPlane);
  unsigned char CircleFromReference(double iRadius, double iPhi, double iTheta, KORMathPlane& ioPlane);
  unsigned char SetWorkCircle(double iRadius, const KORMathPlane& iPlane, double iStart, double iEnd);
  // The section of the work circle, written as the type asks.
  unsigned char WriteSection(long iType, void* oValues);
  unsigned char WritePoles(long iType, void* oValues) const;

  const KORLaw* _PhiLaw = nullptr;
  const KORLaw* _ThetaLaw = nullptr;
  const KORLaw* _RadiusLaw = nullptr;
  KORFrFRefElement* _ReferenceElement = nullptr;
  KORCircle* _WorkCircle = nullptr;
  long _SolutionChoice = 1;
  // The unit arc of the last opening written: the sections of one sweep mostly share it.
  std::unique_ptr<KORConvCircleQuinticArc> _QuinticArc;
};

#endif
