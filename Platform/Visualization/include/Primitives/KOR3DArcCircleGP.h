#ifndef KOR3DArcCircleGP_h
#define KOR3DArcCircleGP_h

#include "KORGraphicPrimitive.h"

#include <array>

// An exact arc of circle: centre, normal, radius, direction of angle 0, start and end angles.
class KOR3DArcCircleGP final : public KORGraphicPrimitive
{
public:
  KOR3DArcCircleGP(const float iCentre[3], const float iNormal[3], float iRadius, const float iAxis[3],
                   float iStartAngle, float iEndAngle, int iFlag);
  Type GetType() const override { return Type::ArcCircle3D; }
  const std::array<float, 3>& GetCentre() const { return _centre; }
  const std::array<float, 3>& GetNormal() const { return _normal; }
  const std::array<float, 3>& GetAxis() const { return _axis; }
  float GetRadius() const { return _radius; }
  float GetStartAngle() const { return _start; }
  float GetEndAngle() const { return _end; }
  int GetFlag() const { return _flag; }
  // Picked as a polyline of 64 chords per full turn.
  void GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const override;

private:
  std::array<float, 3> _centre;
  std::array<float, 3> _normal;
  std::array<float, 3> _axis;
  float _radius;
  float _start;
  float _end;
  int _flag;
};

#endif
