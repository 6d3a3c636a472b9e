#include "KORMathConstants.h"

static_assert(KORSqrtEpsg * KORSqrtEpsg > 0.99999999e-13 && KORSqrtEpsg * KORSqrtEpsg < 1.00000001e-13);
