#include "KORSiMuProduct.h"

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIMovable.h"
#include "KORIProduct.h"
#include "KORSiMuServices.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIMovable.h"
#include "TIE_KORIProduct.h"

#include <algorithm>

KORImplementClass(KORSiMuProduct, DataExtension, KORFeatureExtension, Simulation)
KORImplementTIE(KORIMovable, KORSiMuProduct)
KORImplementTIE(KORIProduct, KORSiMuProduct)

namespace
{
constexpr const char* KORSiMuPosition = "Position";
constexpr const char* KORSiMuSphereAttr = "Sphere";
constexpr const char* KORSiMuFather = "Father";

KORISpecAttrKey_var KORSiMuKey(const KORFeature* iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature ? iFeature->GetAttrKey(iName) : nullptr;
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

struct KORSiMuProductRegistration
{
  KORSiMuProductRegistration()
  {
    KORFeatureExtension::Register<KORSiMuProduct>(KORSiMuProduct::LateType, KORIMovable::MetaObject());
    KORFeatureExtension::Register<KORSiMuProduct>(KORSiMuProduct::LateType, KORIProduct::MetaObject());
  }
};
const KORSiMuProductRegistration SiMuProductRegistration;
} // namespace

KORSiMuProduct::KORSiMuProduct(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiMuProduct::~KORSiMuProduct() = default;

KORFeature* KORSiMuProduct::Create(KORFeatureDocument* iDocument, const char* iName,
                                   const KORMathTransformation& iPosition, const KORSiMuSphere& iSphere,
                                   KORFeature* iFather, int iWithRep)
{
  if (!iDocument)
    return nullptr;
  KORFeature* feature = iDocument->CreateFeature(LateType, iName ? iName : "");
  if (!feature)
    return nullptr;
  feature->AddAttribute(KORSiMuPosition, tk_double, 1);
  feature->AddAttribute(KORSiMuSphereAttr, tk_double, 1);
  feature->AddAttribute(KORSiMuFather, tk_specobject, 0);
  double coefficients[12];
  iPosition.GetCoef(coefficients);
  const KORISpecAttrKey_var position = KORSiMuKey(feature, KORSiMuPosition);
  for (int i = 0; i < 12; ++i)
    feature->SetDouble(position, coefficients[i], i + 1);
  if (!iSphere.IsEmpty())
  {
    const KORISpecAttrKey_var sphere = KORSiMuKey(feature, KORSiMuSphereAttr);
    const double values[4] = {iSphere.centre.GetX(), iSphere.centre.GetY(), iSphere.centre.GetZ(), iSphere.radius};
    for (int i = 0; i < 4; ++i)
      feature->SetDouble(sphere, values[i], i + 1);
  }
  if (iFather)
    feature->SetSpecObject(KORSiMuKey(feature, KORSiMuFather), iFather, 0);
  if (iWithRep)
    if (KORSiMuProduct* product = Of(feature))
      product->SetRepresentation(1);
  return feature;
}

KORSiMuProduct* KORSiMuProduct::Of(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature") ||
      static_cast<KORFeature*>(implementation)->GetType() != KORUnicodeString(LateType))
    return nullptr;
  KORFeatureExtension* extension =
    FindOrMake(implementation, MetaObject(), [](KORFeature* iFeature) -> KORFeatureExtension* {
      return new KORSiMuProduct(iFeature);
    });
  if (!extension)
    return nullptr;
  extension->Release();
  return static_cast<KORSiMuProduct*>(extension);
}

int KORSiMuProduct::GetPosition(KORMathTransformation& oPosition, KORBaseUnknown* iContext)
{
  KORFeature* feature = GetFeature();
  const KORISpecAttrKey_var key = KORSiMuKey(feature, KORSiMuPosition);
  if (feature->GetListSize(key) < 12)
    return 0;
  double coefficients[12];
  for (int i = 0; i < 12; ++i)
    coefficients[i] = feature->GetDouble(key, i + 1);
  oPosition.SetCoef(coefficients);
  if (!iContext)
    return 1;
  // In the context's absolute frame.
  KORIMovable_var context(iContext);
  KORMathTransformation inverse;
  if (!context || !KORSiMuGetAbsolutePosition(context, 0).Inverse(inverse))
    return 0;
  KORIMovable_var self(static_cast<KORBaseUnknown*>(feature));
  oPosition = inverse * KORSiMuGetAbsolutePosition(self, 0);
  return 1;
}

int KORSiMuProduct::SetPosition(const KORMathTransformation& iPosition, KORBaseUnknown* iContext)
{
  KORFeature* feature = GetFeature();
  KORMathTransformation local = iPosition;
  if (iContext)
  {
    KORIMovable_var context(iContext);
    KORIMovable_var self(static_cast<KORBaseUnknown*>(feature));
    KORMathTransformation fathersInverse;
    if (!context || !KORSiMuGetAbsolutePosition(self, 1).Inverse(fathersInverse))
      return 0;
    local = fathersInverse * KORSiMuGetAbsolutePosition(context, 0) * iPosition;
  }
  const KORISpecAttrKey_var key = KORSiMuKey(feature, KORSiMuPosition);
  if (!key)
    return 0;
  double coefficients[12];
  local.GetCoef(coefficients);
  for (int i = 0; i < 12; ++i)
    feature->SetDouble(key, coefficients[i], i + 1);
  ++_positionWrites;
  KORSiMuModifyModelEvent(feature, nullptr);
  return 1;
}

int KORSiMuProduct::GetBoundingSphere(KORMathPoint& oCentre, double& oRadius)
{
  double centre[3];
  double radius = 0.;
  if (!GetProductBoundingSphere(centre, radius))
    return 0;
  oCentre = KORMathPoint(centre[0], centre[1], centre[2]);
  oRadius = radius;
  return 1;
}

int KORSiMuProduct::AddRepresentation(const char*, const char*, const char*, KORISpecObject** oRepresentation, int)
{
  // Representation files are the part modeler's; a simulation product links none.
  if (oRepresentation)
    *oRepresentation = nullptr;
  return 0;
}

KORIProduct* KORSiMuProduct::GetFatherProduct()
{
  KORISpecObject* father = GetFeature()->GetSpecObject(KORSiMuKey(GetFeature(), KORSiMuFather), 0);
  if (!father)
    return nullptr;
  // A deleted father no longer holds its children.
  KORIProduct_var product(father->IsNull() ? nullptr : static_cast<KORBaseUnknown*>(father));
  father->Release();
  if (!product)
    return nullptr;
  KORIProduct* answer = product;
  answer->AddRef();
  return answer;
}

int KORSiMuProduct::GetRepresentationMatrix(double oMatrix[12])
{
  if (!_hasRep || !oMatrix)
    return 0;
  std::copy(_repMatrix, _repMatrix + 12, oMatrix);
  return 1;
}

int KORSiMuProduct::SetRepresentationMatrix(const double iMatrix[12])
{
  if (!_hasRep || !iMatrix)
    return 0;
  std::copy(iMatrix, iMatrix + 12, _repMatrix);
  ++_matrixWrites;
  return 1;
}

int KORSiMuProduct::GetProductBoundingSphere(double oCentre[3], double& oRadius)
{
  KORFeature* feature = GetFeature();
  const KORISpecAttrKey_var key = KORSiMuKey(feature, KORSiMuSphereAttr);
  if (!oCentre || feature->GetListSize(key) < 4)
    return 0;
  for (int i = 0; i < 3; ++i)
    oCentre[i] = feature->GetDouble(key, i + 1);
  oRadius = feature->GetDouble(key, 4);
  return 1;
}

void KORSiMuProduct::SetRepresentation(int iWithRep)
{
  _hasRep = iWithRep != 0;
  if (!_hasRep)
    return;
  KORMathTransformation local;
  GetPosition(local, nullptr);
  local.GetCoef(_repMatrix);
}
