#ifndef KOR2DMarkerGP_h
#define KOR2DMarkerGP_h

#include "KORGraphicPrimitive.h"

// Markers of one symbol in a parameter plane over its own copy of count points (u, v).
class KOR2DMarkerGP final : public KORGraphicPrimitive
{
public:
  KOR2DMarkerGP(const float* iPoints, int iCount, int iSymbol);
  Type GetType() const override { return Type::Marker2D; }
  const std::vector<float>& GetPoints() const { return _points; }
  int GetPointCount() const { return static_cast<int>(_points.size() / 2); }
  int GetSymbol() const { return _symbol; }

private:
  std::vector<float> _points;
  int _symbol;
};

#endif
