#ifndef KORMathPiecewiseXYDel_h
#define KORMathPiecewiseXYDel_h

#include "KORMathByPartsXY.h"

// The piecewise function that owns and deletes its pieces (which must then be distinct).
class KORMathPiecewiseXYDel : public KORMathPiecewiseXY
{
public:
  KORMathPiecewiseXYDel(long iCountX, const double* iBreakPointsX, long iCountY, const double* iBreakPointsY,
                        const KORMathFunctionXY* const* iPieces);
  KORMathPiecewiseXYDel(const KORMathPiecewiseXYDel&) = delete;
  KORMathPiecewiseXYDel& operator=(const KORMathPiecewiseXYDel&) = delete;
  ~KORMathPiecewiseXYDel() override;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;
  int GetSize() const override;

protected:
  void DropPiece(const KORMathFunctionXY* iPiece) override;
};

#endif
