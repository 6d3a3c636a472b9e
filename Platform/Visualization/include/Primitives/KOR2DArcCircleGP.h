#ifndef KOR2DArcCircleGP_h
#define KOR2DArcCircleGP_h

#include "KORGraphicPrimitive.h"

#include <array>

// An exact arc of circle in a parameter plane: centre (u, v), radius, start and end angles.
class KOR2DArcCircleGP final : public KORGraphicPrimitive
{
public:
  KOR2DArcCircleGP(const float iCentre[2], float iRadius, float iStartAngle, float iEndAngle, int iFlag1,
                   int iFlag2);
  Type GetType() const override { return Type::ArcCircle2D; }
  const std::array<float, 2>& GetCentre() const { return _centre; }
  float GetRadius() const { return _radius; }
  float GetStartAngle() const { return _start; }
  int GetFlag1() const { return _flags[0]; }
  int GetFlag2() const { return _flags[1]; }
  float GetEndAngle() const { return _end; }

private:
  std::array<float, 2> _centre;
  float _radius;
  float _start;
  float _end;
  int _flags[2];
};

#endif
