#include "Modeler/KORMmMovable.h"

#include "KORISpecAttrKey.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KORSpecAttrKind.h"

#include <cmath>

KORImplementClass(KORMmMovable, Implementation, KORFeature, MechanicalModeler)

namespace
{
constexpr const char* PlacementKey = "Placement";
constexpr int PlacementCount = 12;
} // namespace

KORMmMovable::KORMmMovable(const char* iType, const char* iName)
  : KORFeature(KORUnicodeString(iType), KORUnicodeString(iName))
{
  AddAttribute(PlacementKey, tk_double, 1);
}

bool KORMmMovable::GetPlacement(KORMathTransformation& oPlacement) const
{
  KORISpecAttrKey_var key(GetAttrKey(PlacementKey));
  if (key.GetPointer())
    key->Release();
  if (!key.GetPointer() || GetListSize(key) != PlacementCount)
    return false;
  double coefficients[PlacementCount];
  for (int i = 0; i < PlacementCount; ++i)
    coefficients[i] = GetDouble(key, i + 1);
  oPlacement = KORMathTransformation(coefficients);
  return true;
}

int KORMmMovable::Move(const KORMathTransformation& iTransformation)
{
  double coefficients[PlacementCount];
  iTransformation.GetCoef(coefficients);
  for (double value : coefficients)
    if (!std::isfinite(value))
      return 0;
  const double determinant = iTransformation.GetMatrix().Determinant();
  if (!std::isfinite(determinant) || determinant == 0.0)
    return 0;
  KORMathTransformation placement;
  GetPlacement(placement);
  (iTransformation * placement).GetCoef(coefficients);
  KORISpecAttrKey_var key(GetAttrKey(PlacementKey));
  if (key.GetPointer())
    key->Release();
  for (int i = 0; i < PlacementCount; ++i)
    SetDouble(key, coefficients[i], i + 1);
  return 1;
}
