#ifndef KORPolynomialFunctionRep_h
#define KORPolynomialFunctionRep_h

#include "KORPrimaryFunctionRep.h"

// A polynomial's curve: a polyline of 2 points (degree below 2) or 50, evenly spaced from the start,
// the last exactly at the interval end.
class KORPolynomialFunctionRep : public KORPrimaryFunctionRep
{
public:
  explicit KORPolynomialFunctionRep(KORPrimaryFunction* iPiece);
  void CreateGP() override;
};

#endif
