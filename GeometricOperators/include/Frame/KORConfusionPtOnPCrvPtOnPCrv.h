#ifndef KORConfusionPtOnPCrvPtOnPCrv_h
#define KORConfusionPtOnPCrvPtOnPCrv_h

#include "KORTOVOperator.h"

// Whether two points of one p-curve are confused.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORConfusionPtOnPCrvPtOnPCrv : public KORTOVOperator
{
public:
  ~KORConfusionPtOnPCrvPtOnPCrv() override = default;

  // Whether the last Run found the two parameters confused.
  virtual bool GetConfusion() const = 0;

protected:
  // The point/point confusions work without a factory.
  explicit KORConfusionPtOnPCrvPtOnPCrv(KORGeoFactory* iFactory = nullptr) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORConfusionPtOnPCrvPtOnPCrv* iOperator);

#endif
