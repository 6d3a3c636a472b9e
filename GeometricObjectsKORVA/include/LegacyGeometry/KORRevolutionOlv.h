#ifndef KORRevolutionOlv_h
#define KORRevolutionOlv_h

#include "KORElementarySurfaceOlv.h"

class KORCrvLimits;
class KORCurve;

// A legacy surface of revolution (canonical kind 6 of late type "KOR_5_1") served as the modeler's
// KORRevolutionSurface: its axis and end angle read from the canonical block, its profile written as a new
// legacy Bezier curve. Read-only: every modifier raises 4818.
class KORRevolutionOlv : public KORElementarySurfaceOlv
{
  KORDeclareClass

public:
  explicit KORRevolutionOlv(KORBaseUnknown* iElementObject) : KORElementarySurfaceOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  // Origin on the axis, third direction along it, first direction towards the block's point off the axis.
  KORMathAxis GetAxis() const override;
  void GetAxis(KORMathAxis& oAxis) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  // The meridian at angle 0 as a new legacy Bezier curve (the caller owns it); null, nothing left in the
  // model, when it cannot be served.
  KORCurve* GetProfile() const;
  void GetProfileLimits(KORCrvLimits& oLimits) const;
  double GetStart() const { return 0.0; }
  double GetEnd() const;
  void Set(KORCurve* iProfile, const KORCrvLimits& iProfileLimits, const KORMathAxis& iAxis, const double& iStart,
           const double& iEnd);
  void Extrapolation(const long& iStart, const long& iEnd);
  void SetProfile(KORCurve* iProfile);
  void SetAxis(KORMathAxis iAxis);
  void SetStart(double iStart);
  void SetEnd(double iEnd);

  // Limits from the element's current limits: the profile's arcs are the patches in v.
  using KORElementarySurfaceOlv::GetEndLimit;
  using KORElementarySurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  const KORSurface* GetGeometricRep() const override;
};

#endif
