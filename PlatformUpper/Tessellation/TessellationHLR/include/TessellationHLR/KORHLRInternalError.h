#ifndef KORHLRInternalError_h
#define KORHLRInternalError_h

#include "KORError.h"

// A body the computer took could not be tessellated.
class KORHLRInternalError : public KORInternalError
{
  KORDeclareErrorClass(KORHLRInternalError, KORInternalError)
};

#endif
