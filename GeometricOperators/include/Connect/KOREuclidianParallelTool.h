#ifndef KOREuclidianParallelTool_h
#define KOREuclidianParallelTool_h

#include "KORConnectTool.h"

class KORLaw;
class KORMathFunctionX;

// The Euclidian parallel of a guide curve on a surface (type 8): the surface's points at the straight
// distance r(t) from the guide point C(t), in the guide's normal plane at t, on one side of the guide
// (+1 or -1; 0 takes both). r is the radius law composed with the mapping law. The tool holds a
// reference on both laws and their equations open while it lives.
class KOREuclidianParallelTool : public KORConnectTool
{
public:
  KOREuclidianParallelTool(long iSide, KORLaw* iRadius, KORLaw* iMapping);
  KOREuclidianParallelTool(const KOREuclidianParallelTool&) = delete;
  KOREuclidianParallelTool& operator=(const KOREuclidianParallelTool&) = delete;
  ~KOREuclidianParallelTool() override;

  long GetType() const override { return KORConnectToolType::Parallel; }
  long GetSide() const { return _side; }
  KORLaw* GetRadius() const { return _radius; }
  KORLaw* GetMapping() const { return _mapping; }
  const KORMathFunctionX* GetRadiusFunction() const { return _radiusFunction; }
  long GetCheckTwist() const { return _checkTwist; }
  // Only -1 and +1 are taken.
  void SetSide(long iSide);
  // Only 0 and 1 are taken: 1 refuses offsets beyond the guide's centre of curvature.
  void SetCheckTwist(long iCheck);

private:
  long _side;
  KORLaw* _radius;
  KORLaw* _mapping;
  KORMathFunctionX* _radiusFunction = nullptr;
  long _checkTwist = 1;
};

#endif
