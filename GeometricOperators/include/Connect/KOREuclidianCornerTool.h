#ifndef KOREuclidianCornerTool_h
#define KOREuclidianCornerTool_h

#include "KORConnectTool.h"

// The corner of a point and a surface (type 9): the surface's points at the distance iRadius from the
// point. The side (+1 or -1) chooses the sense in which the curve runs about the surface normal; any
// other value given to the constructor reads 1, and SetSide ignores it.
class KOREuclidianCornerTool : public KORConnectTool
{
public:
  KOREuclidianCornerTool(long iSide, double iRadius) : _radius(iRadius), _side(iSide == -1 ? -1 : 1) {}
  KOREuclidianCornerTool(const KOREuclidianCornerTool&) = default;
  KOREuclidianCornerTool& operator=(const KOREuclidianCornerTool&) = default;
  ~KOREuclidianCornerTool() override = default;

  long GetType() const override { return KORConnectToolType::Corner; }
  long GetSide() const { return _side; }
  double GetRadius() const { return _radius; }
  void SetSide(long iSide)
  {
    if (iSide == 1 || iSide == -1)
      _side = iSide;
  }

private:
  double _radius;
  long _side;
};

#endif
