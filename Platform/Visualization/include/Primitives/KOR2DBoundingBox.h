#ifndef KOR2DBoundingBox_h
#define KOR2DBoundingBox_h

#include "KOR2DBoundingSphere.h"
#include "KORBoundingElement.h"

// A box of a parameter plane, its limits kept in the order given (not sorted).
class KOR2DBoundingBox final : public KORBoundingElement
{
public:
  KOR2DBoundingBox() = default;
  KOR2DBoundingBox(float iUMin, float iUMax, float iVMin, float iVMax) : _limits{iUMin, iUMax, iVMin, iVMax} {}
  // The box around a circle (a point for radius 0).
  explicit KOR2DBoundingBox(const KOR2DBoundingSphere& iSphere)
    : _limits{iSphere.GetCentre()[0] - iSphere.GetRadius(), iSphere.GetCentre()[0] + iSphere.GetRadius(),
              iSphere.GetCentre()[1] - iSphere.GetRadius(), iSphere.GetCentre()[1] + iSphere.GetRadius()}
  {
    if (iSphere.IsInfinite())
      SetInfinite();
  }
  float GetUMin() const { return _limits[0]; }
  float GetUMax() const { return _limits[1]; }
  float GetVMin() const { return _limits[2]; }
  float GetVMax() const { return _limits[3]; }
  std::unique_ptr<KORBoundingElement> Clone() const override { return std::make_unique<KOR2DBoundingBox>(*this); }

private:
  float _limits[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

#endif
