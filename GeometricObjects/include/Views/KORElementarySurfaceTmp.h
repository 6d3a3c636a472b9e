#ifndef KORElementarySurfaceTmp_h
#define KORElementarySurfaceTmp_h

#include "KORSurfaceTmp.h"

class KORElementarySurface;
class KORMathAxis;

// Common base of the views of surfaces defined in an axis system (sphere, cylinder, cone): the axis
// system is the source's moved by the transformation.
class KORElementarySurfaceTmp : public KORSurfaceTmp
{
  KORDeclareClass

public:
  ~KORElementarySurfaceTmp() override;

  virtual void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                       KORMathVector& oThirdDirection) const = 0;
  virtual void GetAxis(KORMathAxis& oAxis) const = 0;
  KORMathAxis GetAxis() const;
  // No effect: views are read-only.
  void SetOrigin(const KORMathPoint& iOrigin);

protected:
  KORElementarySurfaceTmp(const KORElementarySurface* iSource, const KORMathTransformation& iTransformation);

  // The source's axis system moved by the transformation, whole or as origin and directions.
  void MoveAxis(const KORElementarySurface* iSource, KORMathAxis& oAxis) const;
  void MoveAxis(const KORElementarySurface* iSource, KORMathPoint& oOrigin, KORMathVector& oFirstDirection,
                KORMathVector& oSecondDirection, KORMathVector& oThirdDirection) const;
};

#endif
