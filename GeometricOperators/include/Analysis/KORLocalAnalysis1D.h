#ifndef KORLocalAnalysis1D_h
#define KORLocalAnalysis1D_h

#include "KORCrvParam.h"
#include "KORMathVector.h"

class KORCurve;

// Curvature, torsion, Frenet vectors and regularity of a curve at one parameter. Derivatives are
// evaluated on first need and kept until the parameter changes. The curve is borrowed and must
// outlive the analysis; a copy evaluates again on first use.
class KORLocalAnalysis1D
{
public:
  KORLocalAnalysis1D(const KORCurve* iCurve, const KORCrvParam& iParam);
  KORLocalAnalysis1D(const KORLocalAnalysis1D& iOther);
  KORLocalAnalysis1D& operator=(const KORLocalAnalysis1D& iOther);
  virtual ~KORLocalAnalysis1D() = default;

  virtual double GetCurvature();
  virtual double GetTorsion();
  // Non-zero when the curve is regular at the parameter.
  virtual long IsARegularParam();
  // Unit vectors; null where the osculating plane is undefined.
  virtual KORMathVector GetMainNormal();
  virtual KORMathVector GetBiNormal();
  virtual void SetParam(const KORCrvParam& iParam);

protected:
  // Evaluates the first and second derivatives that are not known for the current parameter.
  virtual void AreFirstAndSecondDerivOK();

private:
  void Forget();

  const KORCurve* _curve;
  KORCrvParam _param;
  KORMathVector _derivatives[3];
  bool _known[3] = {false, false, false};
};

#endif
