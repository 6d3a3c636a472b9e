#ifndef KORMathCompositionXDel_h
#define KORMathCompositionXDel_h

#include "KORMathCompositionX.h"

// The composition that owns and deletes its two functions.
class KORMathCompositionXDel : public KORMathCompositionX
{
public:
  KORMathCompositionXDel(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner);
  KORMathCompositionXDel(const KORMathCompositionXDel&) = delete;
  KORMathCompositionXDel& operator=(const KORMathCompositionXDel&) = delete;
  ~KORMathCompositionXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;
};

#endif
