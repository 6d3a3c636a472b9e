#ifndef KORSiMuProduct_h
#define KORSiMuProduct_h

#include "KORFeatureExtension.h"
#include "KORMathTransformation.h"
#include "KORSiMuSphere.h"

class KORFeatureDocument;
class KORISpecObject;
class KORIProduct;

// The kinds of movable objects.
enum KORSiMuMovableType : int
{
  KORSiMuMovableProduct = 1,
  KORSiMuMovableShuttle = 2
};

// A product of the simulation: a feature (late type "KORSiMuProduct") whose attributes hold its
// position in its father's frame ("Position", 12 doubles), its bounding sphere in its own frame
// ("Sphere": centre and radius) and its father ("Father"), all saved with the document; served as
// KORIMovable and KORIProduct. Its representation, when it has one, is drawn with a matrix kept
// while the product lives, relative to its father's representation as its position is to its
// father; it starts as the product's position.
class KORSiMuProduct : public KORFeatureExtension
{
  KORDeclareClass

public:
  explicit KORSiMuProduct(KORFeature* iFeature);
  ~KORSiMuProduct() override;

  static constexpr const char* LateType = "KORSiMuProduct";

  // A new product of the document (held by it); its representation is made when iWithRep is 1. Not
  // referenced; null without a document.
  static KORFeature* Create(KORFeatureDocument* iDocument, const char* iName, const KORMathTransformation& iPosition,
                            const KORSiMuSphere& iSphere, KORFeature* iFather, int iWithRep);
  // The product extension of a feature, null for anything else (not referenced).
  static KORSiMuProduct* Of(KORBaseUnknown* iObject);

  // KORIMovable.
  int GetPosition(KORMathTransformation& oPosition, KORBaseUnknown* iContext);
  int SetPosition(const KORMathTransformation& iPosition, KORBaseUnknown* iContext);
  int GetBoundingSphere(KORMathPoint& oCentre, double& oRadius);
  int GetMovableType() { return KORSiMuMovableProduct; }

  // KORIProduct.
  int AddRepresentation(const char* iType, const char* iPath, const char* iName, KORISpecObject** oRepresentation,
                        int iActivate);
  KORIProduct* GetFatherProduct();
  int GetRepresentationMatrix(double oMatrix[12]);
  int SetRepresentationMatrix(const double iMatrix[12]);
  int GetProductBoundingSphere(double oCentre[3], double& oRadius);

  // Gives the product a representation (at its absolute place) or takes it away.
  void SetRepresentation(int iWithRep);
  // How many times its position was written, and its representation's matrix set, since it was made.
  int GetPositionWriteCount() const { return _positionWrites; }
  int GetMatrixWriteCount() const { return _matrixWrites; }

private:
  bool _hasRep = false;
  double _repMatrix[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  int _positionWrites = 0;
  int _matrixWrites = 0;
};

#endif
