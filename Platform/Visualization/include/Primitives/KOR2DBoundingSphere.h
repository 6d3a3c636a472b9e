#ifndef KOR2DBoundingSphere_h
#define KOR2DBoundingSphere_h

#include "KORBoundingElement.h"

#include <array>

// A bounding circle of a parameter plane: centre (u, v), radius and a third size kept as given.
class KOR2DBoundingSphere final : public KORBoundingElement
{
public:
  KOR2DBoundingSphere() = default;
  KOR2DBoundingSphere(const float iCentre[2], float iRadius, float iThirdSize)
    : _centre{iCentre[0], iCentre[1]}, _radius(iRadius), _thirdSize(iThirdSize)
  {
  }
  const std::array<float, 2>& GetCentre() const { return _centre; }
  float GetRadius() const { return _radius; }
  float GetThirdSize() const { return _thirdSize; }
  std::unique_ptr<KORBoundingElement> Clone() const override { return std::make_unique<KOR2DBoundingSphere>(*this); }

private:
  std::array<float, 2> _centre{};
  float _radius = 0.0f;
  float _thirdSize = 0.0f;
};

#endif
