#ifndef KOR2DViewpoint_h
#define KOR2DViewpoint_h

#include "KORMathPoint2Df.h"

// The viewpoint of a 2D viewer: the model point at the lower left corner of the view and the model
// units per millimetre on the screen.
class KOR2DViewpoint
{
public:
  void SetOrigin(const KORMathPoint2Df& iOrigin) { _origin = iOrigin; }
  const KORMathPoint2Df& GetOrigin() const { return _origin; }
  void SetModelPerMM(float iRatio) { _ratio = iRatio; }
  float GetModelPerMM() const { return _ratio; }
  // The model window of a support of w x h pixels of iMMInSupportUnit millimetres each: oCorner1 its
  // lower left corner, oCorner2 its upper right one, from the pixel (iPixelX, iPixelY) at the origin.
  // The width-to-height ratio is kept for the host's signature; pixels are square here.
  void ComputeWindow(int iWidth, int iHeight, float iMMInSupportUnit, float iRatioWH, int iPixelX, int iPixelY,
                     KORMathPoint2Df& oCorner1, KORMathPoint2Df& oCorner2) const;

private:
  KORMathPoint2Df _origin;
  float _ratio = 1.f;
};

#endif
