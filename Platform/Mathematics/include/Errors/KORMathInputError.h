#ifndef KORMathInputError_h
#define KORMathInputError_h

#include "KORError.h"

// A failure of the mathematics layer: numerical failure of a solver, or input it cannot use (a short
// math stream among them). Callers catch it by its own class to tell it from other errors.
class KORMathInputError : public KORInputError
{
  KORDeclareErrorClass(KORMathInputError, KORInputError)
};

#endif
