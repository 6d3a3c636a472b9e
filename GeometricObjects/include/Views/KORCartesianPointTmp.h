#ifndef KORCartesianPointTmp_h
#define KORCartesianPointTmp_h

#include "KORGeometryTmp.h"

class KORPoint;

// Temporary view of any point moved by a transformation, seen as a Cartesian point whose
// coordinates cannot be set.
class KORCartesianPointTmp : public KORGeometryTmp
{
  KORDeclareClass

public:
  KORCartesianPointTmp(const KORPoint* iPoint, const KORMathTransformation& iTransformation);
  ~KORCartesianPointTmp() override;

  int IsATypeOf(unsigned int iTypeCode) const override;

  void GetCoord(double& oX, double& oY, double& oZ) const;
  double GetX() const;
  double GetY() const;
  double GetZ() const;
  KORMathPoint GetMathPoint() const;
  void GetMathPoint(KORMathPoint& oPoint) const;

  // No effect: views are read-only.
  void SetCoord(double iX, double iY, double iZ);
  void SetX(double iX);
  void SetY(double iY);
  void SetZ(double iZ);

private:
  const KORPoint* _reference;
};

#endif
