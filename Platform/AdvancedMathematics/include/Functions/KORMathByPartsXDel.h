#ifndef KORMathPiecewiseXDel_h
#define KORMathPiecewiseXDel_h

#include "KORMathByPartsX.h"

// The piecewise function that owns and deletes its pieces (which must then be distinct).
class KORMathPiecewiseXDel : public KORMathPiecewiseX
{
public:
  KORMathPiecewiseXDel(long iCount, const double* iBreakPoints, const KORMathFunctionX* const* iPieces);
  KORMathPiecewiseXDel(const KORMathPiecewiseXDel&) = delete;
  KORMathPiecewiseXDel& operator=(const KORMathPiecewiseXDel&) = delete;
  ~KORMathPiecewiseXDel() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;
  int GetSize() const override;

protected:
  void DropPiece(const KORMathFunctionX* iPiece) override;
};

#endif
