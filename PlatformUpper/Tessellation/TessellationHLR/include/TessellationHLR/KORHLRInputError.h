#ifndef KORHLRInputError_h
#define KORHLRInputError_h

#include "KORError.h"

// Hidden lines were asked of an object the computer cannot take (not a B-rep body), or of an
// identifier it never gave.
class KORHLRInputError : public KORInputError
{
  KORDeclareErrorClass(KORHLRInputError, KORInputError)
};

#endif
