#ifndef KORMapMathFunctionX_h
#define KORMapMathFunctionX_h

#include "KORMathFunctionX.h"

class KORMapX;

// A mapping seen as a function of one variable: from reference-curve parameters to curve parameters
// when the direction is non-zero, back otherwise. It keeps a duplicate of the mapping.
class KORMapMathFunctionX : public KORMathFunctionX
{
public:
  KORMapMathFunctionX(const KORMapX* iMap, short iDirection);
  KORMapMathFunctionX(const KORMapMathFunctionX&) = delete;
  KORMapMathFunctionX& operator=(const KORMapMathFunctionX&) = delete;
  ~KORMapMathFunctionX() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  // Refused: the mathematics library's input error 0x20009 ("Duplicate", " ").
  KORMathFunctionX* Duplicate() const override;

private:
  KORMapX* _map;
  short _direction;
};

#endif
