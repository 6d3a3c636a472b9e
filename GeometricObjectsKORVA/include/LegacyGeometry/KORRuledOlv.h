#ifndef KORRuledOlv_h
#define KORRuledOlv_h

#include "KORKnotVector.h"
#include "KORSurfaceOlv.h"

class KORCrvLimits;
class KORCurve;
class KORMathDirection;

// A legacy ruled Bezier patch grid (late types "KOR_5_1", "KOR_5_2") served as the modeler's
// KORTabulatedCylinder: its rule direction and profile from the legacy surface-type routine, its rule
// length measured on the surface. Its knot vectors (degree 1, one arc per patch) keep global values apart
// from patch to patch. Read-only: every modifier raises 4818.
class KORRuledOlv : public KORSurfaceOlv
{
  KORDeclareClass

public:
  explicit KORRuledOlv(KORBaseUnknown* iElementObject);
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  KORMathDirection GetDirection() const;
  void GetDirection(KORMathDirection& oDirection) const;
  // The profile as a new legacy Bezier curve (the caller owns it); null, nothing left in the model,
  // when it cannot be served.
  KORCurve* GetProfile() const;
  void GetProfileLimits(KORCrvLimits& oLimits) const;
  double GetStart() const { return 0.0; }
  // The length of the rule through the start of the limits.
  double GetEnd() const;
  void Set(KORCurve* iProfile, const KORCrvLimits& iProfileLimits, const KORMathDirection& iDirection, double iStart,
           double iEnd);
  void Extrapolation(const long& iStart, const long& iEnd);
  void SetProfile(KORCurve* iProfile);
  void SetDirection(KORMathDirection iDirection);
  void SetStart(double iStart);
  void SetEnd(double iEnd);

  using KORSurfaceOlv::GetEndLimit;
  using KORSurfaceOlv::GetInternalLimits;
  using KORSurfaceOlv::GetLimits;
  using KORSurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  KORSurLimits GetLimits() const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  // The reference forms give what the value forms give: an argument left as it was would be taken for
  // the surface's limits.
  void GetStartLimit(KORSurParam& oParam) const override { oParam = GetStartLimit(); }
  void GetEndLimit(KORSurParam& oParam) const override { oParam = GetEndLimit(); }
  void GetLimits(KORSurLimits& oLimits) const override { oLimits = GetLimits(); }
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override
  {
    oLimits = GetInternalLimits(iPatchU, iPatchV);
  }
  const KORKnotVector* GetKnotVectorU() const override { return &_knotsU; }
  const KORKnotVector* GetKnotVectorV() const override { return &_knotsV; }
  const KORSurface* GetGeometricRep() const override;

private:
  // The profile direction flag (1: the profile runs along u) and the first rule, from the legacy routine.
  int RuledForm(double* oRule) const;

  KORKnotVector _knotsU;
  KORKnotVector _knotsV;
};

#endif
