#ifndef GeodesicCheminementMk2_h
#define GeodesicCheminementMk2_h

#include "KORGeodesicCheminementMk2.h"
#include "KORMathVectorialFunctionX.h"

// x -> (u, v) of a geodesic operator, for the sampler; its diagnostic is the operator's.
class GeodesicCheminementMk2 : public KORMathVectorialFunctionX
{
public:
  explicit GeodesicCheminementMk2(KORGeodesicCheminementMk2* iOperator)
    : KORMathVectorialFunctionX(2), _operator(iOperator)
  {
  }

  using KORMathVectorialFunctionX::Eval;
  void Eval(const double& iX, double* oUV) const override { _operator->Eval(iX, oUV); }
  int IsOption(long iMask) const override { return _operator->IsOption(iMask); }
  KORMathDiagnostic GetDiagnostic() const override { return _operator->GetDiagnostic(); }

private:
  KORGeodesicCheminementMk2* _operator;
};

#endif
