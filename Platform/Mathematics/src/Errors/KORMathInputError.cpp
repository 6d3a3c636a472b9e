#include "KORMathInputError.h"

KORImplementClass(KORMathInputError, DataExtension, KORInputError, Mathematics)
