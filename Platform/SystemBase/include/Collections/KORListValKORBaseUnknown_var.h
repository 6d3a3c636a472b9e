#ifndef KORListValKORBaseUnknown_var_h
#define KORListValKORBaseUnknown_var_h

#include "KORBaseUnknown_var.h"
#include "KORListOfVal.h"

// Ordered list of handles, ranked from 1; each entry holds one reference. Entries compare by pointer.
class KORListValKORBaseUnknown_var : public KORListOfVal<KORBaseUnknown_var>
{
public:
  using KORListOfVal<KORBaseUnknown_var>::KORListOfVal;

  // Keeps the first occurrence of each object, in order.
  void RemoveDuplicates()
  {
    KORListOfVal<KORBaseUnknown_var> kept;
    for (const KORBaseUnknown_var& item : *this)
    {
      if (!kept.Locate(item))
        kept.Append(item);
    }
    RemoveAll();
    for (const KORBaseUnknown_var& item : kept)
      Append(item);
  }
};

#endif
