#ifndef KORMathSingleMemoryXYDel_h
#define KORMathSingleMemoryXYDel_h

#include "KORMathSingleMemoryXY.h"

// The memory wrapper that owns and deletes its function.
class KORMathSingleMemoryXYDel : public KORMathSingleMemoryXY
{
public:
  KORMathSingleMemoryXYDel(const KORMathFunctionXY* iFunction, double iStartX, double iStartY);
  KORMathSingleMemoryXYDel(const KORMathSingleMemoryXYDel&) = delete;
  KORMathSingleMemoryXYDel& operator=(const KORMathSingleMemoryXYDel&) = delete;
  ~KORMathSingleMemoryXYDel() override;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;
  int GetSize() const override;
};

#endif
