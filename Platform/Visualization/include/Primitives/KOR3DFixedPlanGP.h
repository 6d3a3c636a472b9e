#ifndef KOR3DFixedPlanGP_h
#define KOR3DFixedPlanGP_h

#include "KORGraphicPrimitive.h"

#include <array>

// The symbol of a plane, of a fixed size whatever the plane's extent: origin, two directions, size.
// It is not picked.
class KOR3DFixedPlanGP final : public KORGraphicPrimitive
{
public:
  KOR3DFixedPlanGP(const float iOrigin[3], const float iFirst[3], const float iSecond[3], float iSize);
  Type GetType() const override { return Type::FixedPlane3D; }
  const std::array<float, 3>& GetOrigin() const { return _origin; }
  const std::array<float, 3>& GetFirstDirection() const { return _first; }
  const std::array<float, 3>& GetSecondDirection() const { return _second; }
  float GetSize() const { return _size; }

private:
  std::array<float, 3> _origin;
  std::array<float, 3> _first;
  std::array<float, 3> _second;
  float _size;
};

#endif
