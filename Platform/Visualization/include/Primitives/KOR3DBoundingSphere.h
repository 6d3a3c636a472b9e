#ifndef KOR3DBoundingSphere_h
#define KOR3DBoundingSphere_h

#include "KORBoundingElement.h"

#include <array>

// A bounding sphere: centre, radius and a third size kept as given.
class KOR3DBoundingSphere final : public KORBoundingElement
{
public:
  KOR3DBoundingSphere() = default;
  KOR3DBoundingSphere(const float iCentre[3], float iRadius, float iThirdSize)
    : _centre{iCentre[0], iCentre[1], iCentre[2]}, _radius(iRadius), _thirdSize(iThirdSize)
  {
  }
  const std::array<float, 3>& GetCentre() const { return _centre; }
  float GetRadius() const { return _radius; }
  float GetThirdSize() const { return _thirdSize; }
  std::unique_ptr<KORBoundingElement> Clone() const override { return std::make_unique<KOR3DBoundingSphere>(*this); }

private:
  std::array<float, 3> _centre{};
  float _radius = 0.0f;
  float _thirdSize = 0.0f;
};

#endif
