#ifndef KORListValKORIConvertEntity_var_h
#define KORListValKORIConvertEntity_var_h

#include "KORIConvertEntity.h"
#include "KORListOfVal.h"

// Elements that convert themselves, ranked from 1.
class KORListValKORIConvertEntity_var : public KORListOfVal<KORIConvertEntity_var>
{
public:
  using KORListOfVal<KORIConvertEntity_var>::KORListOfVal;
};

#endif
