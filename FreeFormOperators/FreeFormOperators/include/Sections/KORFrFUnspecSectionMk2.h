#ifndef KORFrFUnspecSectionMk2_h
#define KORFrFUnspecSectionMk2_h

#include "KORFrFSectionMk2.h"

#include <memory>

class KORMathInterval;

// The section of an explicit profile on the domain [0, 1]; the kinds say how the profile is placed
// (GetTransformation). The profile is removed at destruction when the section owns it.
class KORFrFUnspecSectionMk2 : public KORFrFSectionMk2
{
public:
  KORFrFUnspecSectionMk2(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                         KORFrFShapeConstraint** iConstraints, long iNbConstraints, KORFrFSection* iPrevious,
                         KORFrFProfile* iProfile, unsigned char iOwner);
  ~KORFrFUnspecSectionMk2() override;

  const KORMathInterval* GetSectionDomain() const override { return _SectionDomain.get(); }
  KORFrFNurbsMultiForm** GetProfile(double iT) override;
  KORFrFProfile* GetProfile() const override { return _Profile; }
  KORFrFNurbsMultiForm** GetSection(const KORMathSetOfPointsND* iParameters) override;
  long GetNumberOfPoints() const override;
  long GetNumberOfSurfaces() const override;
  void Eval(double iT, double* oValues) override;
  void Eval(double iT, KORMathSetOfPoints* oPoints) override;
  unsigned char IsEvalFirstDerivAvailable() const override { return 0; }
  void EvalFirstDeriv(double, double*) override {}
  unsigned char IsEvalSecondDerivAvailable() const override { return 0; }
  void EvalSecondDeriv(double, double*) override {}

protected:
  // The profile's owner flag alone, for a kind that takes its profile over whatever the other flags.
  void SetOwnsProfile(unsigned char iOwner) { _OwnsProfile = iOwner; }

private:
  KORFrFProfile* _Profile = nullptr;
  std::unique_ptr<KORMathInterval> _SectionDomain;
  unsigned char _OwnsProfile = 0;
};

#endif
