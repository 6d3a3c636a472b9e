#ifndef KORConstantFilletTool_h
#define KORConstantFilletTool_h

#include "KORConnectTool.h"

// A fillet of constant radius. The radius is not checked here: the surface/surface connect refuses
// one below KOREpsilon when it runs.
class KORConstantFilletTool : public KORConnectTool
{
public:
  explicit KORConstantFilletTool(double iRadius) : _radius(iRadius) {}
  KORConstantFilletTool(const KORConstantFilletTool&) = default;
  KORConstantFilletTool& operator=(const KORConstantFilletTool&) = default;
  ~KORConstantFilletTool() override = default;

  long GetType() const override { return KORConnectToolType::ConstantFillet; }
  double GetRadius() const { return _radius; }

private:
  double _radius;
};

#endif
