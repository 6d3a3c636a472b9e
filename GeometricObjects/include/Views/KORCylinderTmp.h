#ifndef KORCylinderTmp_h
#define KORCylinderTmp_h

#include "KORElementarySurfaceTmp.h"

class KORCylinder;

// Temporary view of a cylinder moved by a transformation: the axis system is the source's moved; the
// dimensions and angles are the source's own.
class KORCylinderTmp : public KORElementarySurfaceTmp
{
  KORDeclareClass

public:
  KORCylinderTmp(const KORCylinder* iCylinder, const KORMathTransformation& iTransformation);
  ~KORCylinderTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
               KORMathVector& oThirdDirection) const override;
  void GetAxis(KORMathAxis& oAxis) const override;
  using KORElementarySurfaceTmp::GetAxis;

  double GetRadius() const;
  double GetStartLength() const;
  double GetEndLength() const;
  double GetStartAngle() const;
  double GetEndAngle() const;

  // No effect: views are read-only.
  void SetRadius(double iRadius);
  void SetLength(double iStartLength, double iEndLength);
  void SetAngle(double iStartAngle, double iEndAngle);

private:
  const KORCylinder* _reference;
};

#endif
