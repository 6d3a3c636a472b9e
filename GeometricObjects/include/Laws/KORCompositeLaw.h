#ifndef KORCompositeLaw_h
#define KORCompositeLaw_h

#include "KORLaw.h"

class KORMathFunctionX;

extern const IID IID_KORCompositeLaw;

// A law made of functions on consecutive intervals.
class KORCompositeLaw : public KORLaw
{
  KORDeclareInterface(KORCompositeLaw)

public:
  virtual void InsertFunction(long iCount, const double* iParameters, const KORMathFunctionX** iFunctions) = 0;
};

KORDeclareHandler(KORCompositeLaw, KORLaw);

#endif
