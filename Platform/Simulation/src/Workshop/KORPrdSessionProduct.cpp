#include "KORPrdSessionProduct.h"

#include "KORIProduct.h"
#include "KORIProductInSession.h"
#include "TIE_KORIProduct.h"
#include "TIE_KORIProductInSession.h"

#include <algorithm>
#include <cstring>

KORImplementClass(KORPrdSessionProduct, Implementation, KORBaseUnknown, Simulation)
KORImplementTIE(KORIProduct, KORPrdSessionProduct)
KORImplementTIE(KORIProductInSession, KORPrdSessionProduct)

namespace
{
// A shape representation object, of the kind its product gives.
class KORPrdShapeRepresentation : public KORBaseUnknown
{
public:
  explicit KORPrdShapeRepresentation(const std::string& iKind) : _kind(iKind) {}
  int IsAKindOf(const char* iClassName) const override
  {
    return (iClassName && _kind == iClassName) || KORBaseUnknown::IsAKindOf(iClassName);
  }

private:
  std::string _kind;
};
} // namespace

KORPrdSessionProduct::~KORPrdSessionProduct()
{
  for (const KORBaseUnknown_var& child : _children)
    static_cast<KORPrdSessionProduct*>(static_cast<KORBaseUnknown*>(child))->_father = nullptr;
}

void KORPrdSessionProduct::AddChildProduct(KORPrdSessionProduct* iChild)
{
  if (!iChild || iChild == this)
    return;
  _children.Append(KORBaseUnknown_var(static_cast<KORBaseUnknown*>(iChild)));
  iChild->_father = this;
}

void KORPrdSessionProduct::SetRepresentation(int iHasRep, const char* iShapeKind)
{
  _hasRep = iHasRep ? 1 : 0;
  _shapeKind = iShapeKind ? iShapeKind : "";
}

void KORPrdSessionProduct::GetChildProducts(KORListValKORBaseUnknown_var& oChildren) { oChildren = _children; }

int KORPrdSessionProduct::HasRepresentation(int) { return _hasRep; }

KORBaseUnknown* KORPrdSessionProduct::GetShapeRepresentation()
{
  if (!_hasRep || _shapeKind.empty())
    return nullptr;
  return new KORPrdShapeRepresentation(_shapeKind);
}

int KORPrdSessionProduct::AddRepresentation(const char* iType, const char* iPath, const char*, KORISpecObject**, int)
{
  if (!iType || !*iType || !iPath || !*iPath)
    return 0;
  _hasRep = 1;
  return 1;
}

KORIProduct* KORPrdSessionProduct::GetFatherProduct()
{
  if (!_father)
    return nullptr;
  void* father = nullptr;
  return _father->QueryInterface(IID_KORIProduct, &father) == S_OK ? static_cast<KORIProduct*>(father) : nullptr;
}

int KORPrdSessionProduct::GetRepresentationMatrix(double oMatrix[12])
{
  if (!_hasRep || !oMatrix)
    return 0;
  std::copy(_matrix, _matrix + 12, oMatrix);
  return 1;
}

int KORPrdSessionProduct::SetRepresentationMatrix(const double iMatrix[12])
{
  if (!_hasRep || !iMatrix)
    return 0;
  std::copy(iMatrix, iMatrix + 12, _matrix);
  return 1;
}

int KORPrdSessionProduct::GetProductBoundingSphere(double[3], double&) { return 0; }
