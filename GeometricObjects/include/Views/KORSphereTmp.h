#ifndef KORSphereTmp_h
#define KORSphereTmp_h

#include "KORElementarySurfaceTmp.h"

class KORSphere;

// Temporary view of a sphere moved by a transformation: the axis system is the source's moved; the
// dimensions and angles are the source's own.
class KORSphereTmp : public KORElementarySurfaceTmp
{
  KORDeclareClass

public:
  KORSphereTmp(const KORSphere* iSphere, const KORMathTransformation& iTransformation);
  ~KORSphereTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
               KORMathVector& oThirdDirection) const override;
  void GetAxis(KORMathAxis& oAxis) const override;
  using KORElementarySurfaceTmp::GetAxis;

  double GetRadius() const;
  double GetMeridianStartAngle() const;
  double GetMeridianEndAngle() const;
  double GetParallelStartAngle() const;
  double GetParallelEndAngle() const;

  // No effect: views are read-only.
  void Set(const KORMathAxis& iAxis, double iRadius, double iMeridianStart, double iMeridianEnd, double iParallelStart,
           double iParallelEnd);
  void SetRadius(double iRadius);

private:
  const KORSphere* _reference;
};

#endif
