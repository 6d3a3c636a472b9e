#ifndef KORPConicFrame_h
#define KORPConicFrame_h

#include "KORMathAxis2D.h"
#include "KORMathDirection2D.h"
#include "KORMathVector2D.h"

class KORMathFunctionX;
class KORMathTransformation2D;
class KORSurface;
class KORSurParam;
class KORTOVStream;

// The frame of a parabola or a hyperbola of a parameter plane: an origin (global u and v) and two
// unit directions; a point of abscissa x and ordinate y is O + x d1 + y d2.
class KORPConicFrame
{
public:
  double u = 0.0;
  double v = 0.0;
  KORMathDirection2D first = KORMathDirection2D(1.0, 0.0);
  KORMathDirection2D second = KORMathDirection2D(0.0, 1.0);

  static KORPConicFrame Of(const KORMathAxis2D& iAxis);
  KORMathAxis2D Axis() const;
  KORMathVector2D Vector(double iX, double iY) const;
  // The point with the parameter reference of iSupport.
  KORSurParam Point(const KORSurface* iSupport, double iX, double iY) const;
  // 1 when the point lies inside the support's maximum limits.
  bool IsInside(const KORSurface* iSupport, double iX, double iY) const;
  // The origin mapped, the directions mapped and made unit again.
  KORPConicFrame Transformed(const KORMathTransformation2D& iTransformation) const;
  // u = c + x d1.u + y d2.u and v likewise, from the abscissa and ordinate functions (each combination
  // owns the pair it is given, so that the pairs must be distinct).
  void Equations(const KORMathFunctionX* iXForU, const KORMathFunctionX* iYForU, const KORMathFunctionX* iXForV,
                 const KORMathFunctionX* iYForV, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const;
  // Record fields: u, v, then each direction as two doubles.
  void Write(KORTOVStream& ioStream) const;
  // Refuses (internal error "GeoObIntInvalidParameterValue") values that are not finite or a null
  // direction.
  static KORPConicFrame Read(KORTOVStream& ioStream);
};

#endif
