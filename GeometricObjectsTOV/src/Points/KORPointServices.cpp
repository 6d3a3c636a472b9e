#include "Points/KORPointServices.h"

#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORMathBox.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathTransformation.h"
#include "KORPoint.h"
#include "KORTransfoManager.h"


namespace KORPointServices
{
void CheckPointer(const void* iPointer, const char* iWhat)
{
  if (!iPointer)
    KORGeoThrowInputError(0x20001, iWhat);
}

bool ImageAndOther(KORTransfoManager& iManager, const KORMathPoint& iPosition, const KORGeometry* iOther,
                   KORMathPoint& oImage, KORMathPoint& oOther)
{
  const auto* other = dynamic_cast<const KORPoint*>(iOther);
  if (!other || !iOther->IsATypeOf(PointKind))
    return false;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  KORMathNonLinearTransformation* nonLinear = nullptr;
  if (!transformation)
    iManager.GetMathNonLinearTransformation(nonLinear);
  if (!transformation && !nonLinear)
    return false;
  oImage = transformation ? transformation->Apply(iPosition) : nonLinear->Apply(iPosition, 0.0);
  other->GetMathPoint(oOther);
  return true;
}

void BoxOf(const KORMathPoint& iPoint, KORMathBox& oBox)
{
  oBox.SetToEmpty();
  oBox.AddInside(iPoint);
}
} // namespace KORPointServices
