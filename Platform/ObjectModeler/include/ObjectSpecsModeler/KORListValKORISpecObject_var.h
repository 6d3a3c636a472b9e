#ifndef KORListValKORISpecObject_var_h
#define KORListValKORISpecObject_var_h

#include "KORISpecObject.h"
#include "KORListOfVal.h"

class KORListValKORISpecObject_var : public KORListOfVal<KORISpecObject_var>
{
public:
  using KORListOfVal<KORISpecObject_var>::KORListOfVal;
};

#endif
