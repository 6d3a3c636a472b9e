#ifndef KORMathAttrExclusion2D_h
#define KORMathAttrExclusion2D_h

#include "KORMathAttribute.h"
#include "KORMathInterval2D.h"

// A box of the plane in which a two-variable solver looks for nothing.
class KORMathAttrExclusion2D : public KORMathAttribute
{
public:
  explicit KORMathAttrExclusion2D(const KORMathInterval2D& iBox);

  const char* IsA() const override;

  const KORMathInterval2D& GetBox() const { return _box; }

private:
  KORMathInterval2D _box;
};

#endif
