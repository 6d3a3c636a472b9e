#ifndef KORIdenticalSurSurMk2_h
#define KORIdenticalSurSurMk2_h

#include "KORIdenticalSurSur.h"
#include "KORMathTransformation2D.h"

#include <memory>

class KORSurface;

// Asks the first surface whether it is confused with the second; given limits must map into the
// other surface's maximal limits, modulo its periods.
class KORIdenticalSurSurMk2 : public KORIdenticalSurSur
{
public:
  KORIdenticalSurSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2);

  int Run() override;
  void SetLimits(const KORSurLimits* iLimits1, const KORSurLimits* iLimits2) override;
  bool IsIdentical() const override { return _result != 0; }
  long GetOrientation() const override { return _result; }
  void GetTransformation(const KORMathTransformation2D*& oTransformation) const override;
  void GetInverseTransformation(const KORMathTransformation2D*& oTransformation) override;

private:
  KORSurface* _surface1;
  KORSurface* _surface2;
  const KORSurLimits* _limits1 = nullptr;
  const KORSurLimits* _limits2 = nullptr;
  KORMathTransformation2D _transformation;
  std::unique_ptr<KORMathTransformation2D> _inverse;
  long _result = 0;
};

#endif
