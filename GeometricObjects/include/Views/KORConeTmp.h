#ifndef KORConeTmp_h
#define KORConeTmp_h

#include "KORElementarySurfaceTmp.h"

class KORCone;

// Temporary view of a cone moved by a transformation: the axis system is the source's moved; the
// dimensions and angles are the source's own.
class KORConeTmp : public KORElementarySurfaceTmp
{
  KORDeclareClass

public:
  KORConeTmp(const KORCone* iCone, const KORMathTransformation& iTransformation);
  ~KORConeTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
               KORMathVector& oThirdDirection) const override;
  void GetAxis(KORMathAxis& oAxis) const override;
  using KORElementarySurfaceTmp::GetAxis;

  double GetConeAngle() const;
  double GetStartRadius() const;
  double GetStartAngle() const;
  double GetEndAngle() const;
  double GetStartRuleLength() const;
  double GetEndRuleLength() const;
  double GetUScale() const;
  double GetVScale() const;
  double GetSemiAngle() const;
  KORMathPoint GetApex() const;
  void GetApex(KORMathPoint& oApex) const;
  // 0.0.
  double GetVShift() const;
  double GetRadiusAtV(double iV) const;
  double GetDilation() const;

  // No effect: views are read-only.
  void SetUScale(double iScale);
  void SetVScale(double iScale);
  void SetVShift(double iShift);
  void SetSemiAngle(double iAngle);
  void SetDilation(double iDilation);

private:
  const KORCone* _reference;
};

#endif
