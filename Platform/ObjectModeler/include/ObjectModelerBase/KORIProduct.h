#ifndef KORIProduct_h
#define KORIProduct_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIProduct;

// A product of the product structure: the representation files linked to it (a mock-up of type
// "zvr", ...), its father product, the matrix its representation is drawn with and its bounding
// sphere. Matrices are given by the 12 coefficients of a transformation: the linear part by columns,
// then the translation.
class KORIProduct : public KORBaseUnknown
{
  KORDeclareInterface(KORIProduct)

public:
  // Links the file iPath of type iType under the name iName (may be empty), active when iActivate is
  // 1. oRepresentation, when given, receives the link (not referenced). 1 when linked; 0, with nothing
  // linked, for an empty type or path.
  virtual int AddRepresentation(const char* iType, const char* iPath, const char* iName,
                                KORISpecObject** oRepresentation, int iActivate) = 0;
  // The product this one is a child of; one reference, or null for a root.
  virtual KORIProduct* GetFatherProduct() = 0;
  // 1 and the matrix of its representation when it has one; 0, oMatrix untouched, otherwise.
  virtual int GetRepresentationMatrix(double oMatrix[12]) = 0;
  // 1 when the representation's matrix was set; 0 without a representation.
  virtual int SetRepresentationMatrix(const double iMatrix[12]) = 0;
  // 1, the centre and the radius of its bounding sphere in its own frame; 0 when it has none.
  virtual int GetProductBoundingSphere(double oCentre[3], double& oRadius) = 0;
};

KORDeclareHandler(KORIProduct, KORBaseUnknown);

#endif
