#ifndef KORConfusionPtOnSurPtOnSur_h
#define KORConfusionPtOnSurPtOnSur_h

#include "KORTOVOperator.h"

// Whether two points of one surface are confused.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORConfusionPtOnSurPtOnSur : public KORTOVOperator
{
public:
  ~KORConfusionPtOnSurPtOnSur() override = default;

  // Whether the last Run found the two parameters confused.
  virtual unsigned char GetConfusion() const = 0;

protected:
  // The point/point confusions work without a factory.
  explicit KORConfusionPtOnSurPtOnSur(KORGeoFactory* iFactory = nullptr) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORConfusionPtOnSurPtOnSur* iOperator);

#endif
