#ifndef KORPrdSessionProduct_h
#define KORPrdSessionProduct_h

#include "KORClassMacros.h"
#include "KORListValKORBaseUnknown_var.h"

#include <string>

class KORISpecObject;
class KORIProduct;

// A product of the session's product structure: its children (held), a representation or none, and
// the kind of its shape representation ("MechanicalPart", "model", ...; empty: no shape loaded).
// Served as KORIProduct and KORIProductInSession.
class KORPrdSessionProduct : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORPrdSessionProduct() = default;

  // Adds a child and makes this product its father; null or itself adds nothing.
  void AddChildProduct(KORPrdSessionProduct* iChild);
  void SetRepresentation(int iHasRep, const char* iShapeKind);

  // KORIProductInSession.
  void GetChildProducts(KORListValKORBaseUnknown_var& oChildren);
  int HasRepresentation(int iMode);
  KORBaseUnknown* GetShapeRepresentation();

  // KORIProduct.
  int AddRepresentation(const char* iType, const char* iPath, const char* iName, KORISpecObject** oRepresentation,
                        int iActivate);
  KORIProduct* GetFatherProduct();
  int GetRepresentationMatrix(double oMatrix[12]);
  int SetRepresentationMatrix(const double iMatrix[12]);
  int GetProductBoundingSphere(double oCentre[3], double& oRadius);

private:
  ~KORPrdSessionProduct() override;

  KORListValKORBaseUnknown_var _children;
  KORPrdSessionProduct* _father = nullptr;
  int _hasRep = 0;
  std::string _shapeKind;
  double _matrix[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};

#endif
