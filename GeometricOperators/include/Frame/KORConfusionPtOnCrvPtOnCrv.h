#ifndef KORConfusionPtOnCrvPtOnCrv_h
#define KORConfusionPtOnCrvPtOnCrv_h

#include "KORTOVOperator.h"

// Whether two points of one curve are confused.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORConfusionPtOnCrvPtOnCrv : public KORTOVOperator
{
public:
  ~KORConfusionPtOnCrvPtOnCrv() override = default;

  // Whether the last Run found the two parameters confused.
  virtual unsigned char GetConfusion() const = 0;

protected:
  // The point/point confusions work without a factory.
  explicit KORConfusionPtOnCrvPtOnCrv(KORGeoFactory* iFactory = nullptr) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORConfusionPtOnCrvPtOnCrv* iOperator);

#endif
