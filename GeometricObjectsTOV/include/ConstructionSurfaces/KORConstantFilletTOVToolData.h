#ifndef KORConstantFilletTOVToolData_h
#define KORConstantFilletTOVToolData_h

#include "KORFilletSurfaceTOVToolData.h"

// A fillet of constant radius.
class KORConstantFilletTOVToolData : public KORFilletSurfaceTOVToolData
{
public:
  explicit KORConstantFilletTOVToolData(double iRadius = 0.0) : KORFilletSurfaceTOVToolData(Constant), radius(iRadius) {}

  double GetRadius() const override { return radius; }
  void SetRadius(double iRadius) override { radius = iRadius; }

  double radius;
};

#endif
