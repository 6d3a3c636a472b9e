#ifndef KORHomotopyCrvSur_h
#define KORHomotopyCrvSur_h

#include "KORTOVOperator.h"

// Homotopy between a curve and a surface from an initial point.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORHomotopyCrvSur : public KORTOVOperator
{
public:
  ~KORHomotopyCrvSur() override = default;

protected:
  explicit KORHomotopyCrvSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORHomotopyCrvSur* iOperator);

#endif
