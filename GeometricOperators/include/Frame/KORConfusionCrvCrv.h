#ifndef KORConfusionCrvCrv_h
#define KORConfusionCrvCrv_h

#include "KORTOVOperator.h"

class KORMathSetOfPointsND;

// Confusion of two curve arcs within a tolerance.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORConfusionCrvCrv : public KORTOVOperator
{
public:
  ~KORConfusionCrvCrv() override = default;

  // Whether the last Run found the two arcs confused.
  virtual unsigned char GetConfusion() const = 0;
  // The set (dimension 2, borrowed) that Run fills with matching global parameter pairs (t1, t2);
  // a set of another dimension is refused.
  virtual void FillParamMapping(KORMathSetOfPointsND* ioMapping) = 0;
  // The largest gap met between the arcs by the last Run.
  virtual double GetMaxDistance() const = 0;

protected:
  explicit KORConfusionCrvCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORConfusionCrvCrv* iOperator);

#endif
