#ifndef KOR3DMarkerGP_h
#define KOR3DMarkerGP_h

#include "KORGraphicPrimitive.h"

// Markers of one symbol over its own copy of count points (three floats each).
class KOR3DMarkerGP final : public KORGraphicPrimitive
{
public:
  KOR3DMarkerGP(const float* iPoints, int iCount, int iSymbol);
  Type GetType() const override { return Type::Marker3D; }
  const std::vector<float>& GetPoints() const { return _points; }
  int GetPointCount() const { return static_cast<int>(_points.size() / 3); }
  int GetSymbol() const { return _symbol; }
  void GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const override;

private:
  std::vector<float> _points;
  int _symbol;
};

#endif
