#ifndef KOR2DArcEllipseGP_h
#define KOR2DArcEllipseGP_h

#include "KORGraphicPrimitive.h"

#include <array>

// An exact arc of ellipse in a parameter plane: centre (u, v), major and minor semi-axes, start and end
// angles, and the angle of the major axis from the u direction.
class KOR2DArcEllipseGP final : public KORGraphicPrimitive
{
public:
  KOR2DArcEllipseGP(const float iCentre[2], float iMajor, float iMinor, float iStartAngle, float iEndAngle,
                    float iOffsetAngle, int iFlag1, int iFlag2);
  Type GetType() const override { return Type::ArcEllipse2D; }
  const std::array<float, 2>& GetCentre() const { return _centre; }
  float GetMajorRadius() const { return _major; }
  float GetMinorRadius() const { return _minor; }
  float GetStartAngle() const { return _start; }
  int GetFlag1() const { return _flags[0]; }
  int GetFlag2() const { return _flags[1]; }
  float GetEndAngle() const { return _end; }
  float GetOffsetAngle() const { return _offset; }

private:
  std::array<float, 2> _centre;
  float _major;
  float _minor;
  float _start;
  float _end;
  float _offset;
  int _flags[2];
};

#endif
