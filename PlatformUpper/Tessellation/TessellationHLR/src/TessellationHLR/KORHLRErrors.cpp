#include "KORHLRInputError.h"
#include "KORHLRInternalError.h"

KORImplementClass(KORHLRInputError, Implementation, KORInputError, TessellationHLR)
KORImplementClass(KORHLRInternalError, Implementation, KORInternalError, TessellationHLR)
