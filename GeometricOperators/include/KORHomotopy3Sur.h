#ifndef KORHomotopy3Sur_h
#define KORHomotopy3Sur_h

#include "KORTOVOperator.h"

// Homotopy between three surfaces from an initial point.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORHomotopy3Sur : public KORTOVOperator
{
public:
  ~KORHomotopy3Sur() override = default;

protected:
  explicit KORHomotopy3Sur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORHomotopy3Sur* iOperator);

#endif
