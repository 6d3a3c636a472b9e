#ifndef KORExtrudeParametrization_h
#define KORExtrudeParametrization_h

// How a surface made by an extrusion definition is parametrized against its profile and its center.
struct KORExtrudeParametrization
{
  // 0: u follows the profile and v the center; non-zero: u follows the center and v the profile.
  unsigned char SwapUV = 0;
  // +1 when the profile runs with the surface's profile direction, -1 against it (0: a degenerate disk).
  short ProfileOrientation = 1;
  short CenterOrientation = 1;
  // Non-zero when the isoparametric curves are the images of profile and center at the same relative
  // parameters.
  unsigned char RegularParametrization = 1;

  // True when the surface's orientation differs from profile x center.
  bool IsOrientationChanged() const
  {
    const int product = ProfileOrientation * CenterOrientation;
    return SwapUV ? product == 1 : product == -1;
  }
};

// The product that an extrusion definition is asked for.
enum KORExtrudeProductType : int
{
  KORExtrudePointProduct = 0, // point x center curve
  KORExtrudeCurveProduct = 1, // curve x center curve
  KORExtrudeMoveProduct = 2   // geometry placed at a center point
};

#endif
