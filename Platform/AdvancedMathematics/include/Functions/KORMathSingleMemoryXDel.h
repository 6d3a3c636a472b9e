#ifndef KORMathSingleMemoryXDel_h
#define KORMathSingleMemoryXDel_h

#include "KORMathSingleMemoryX.h"

// The memory wrapper that owns and deletes its function.
class KORMathSingleMemoryXDel : public KORMathSingleMemoryX
{
public:
  KORMathSingleMemoryXDel(const KORMathFunctionX* iFunction, double iStart);
  KORMathSingleMemoryXDel(const KORMathSingleMemoryXDel&) = delete;
  KORMathSingleMemoryXDel& operator=(const KORMathSingleMemoryXDel&) = delete;
  ~KORMathSingleMemoryXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;
};

#endif
