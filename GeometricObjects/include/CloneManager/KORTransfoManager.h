#ifndef KORTransfoManager_h
#define KORTransfoManager_h

#include "KORCloneManager.h"
#include "KORMathTransformation.h"

#include <memory>

class KORCurve;
class KORGeometry;
class KORMathNonLinearTransformation;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORSurface;
class KORTransfoUnknown;

// A clone manager whose images are the added geometry under a transformation of space. For every
// object reached it decides, through a variant chosen at the first Add, whether the object stays as
// it is (invariant), moves in place, is copied unchanged into another factory, is copied and moved,
// or is replaced; it carries the parameter transformations from each curve or surface to its image.
// Geometry classes consult it from Move3D and CloneAndMove3D (Compute, ComputeUV, ComputeW).
//
// Kinds: 0 simplification; 1 sharing (type 0), 3 across factories; 8 duplicate-all (type 1), 9 across
// factories; 2 replacement under a similitude (type 2), 7 under another transformation, 4 either
// across factories; 5 non-linear transformation, 6 across factories.
class KORTransfoManager : public KORCloneManager
{
public:
  enum KORTransfoManagerType
  {
    KORTransfoShareInvariant = 0,
    KORTransfoDuplicateAll = 1,
    KORTransfoReplaceAll = 2
  };

  KORTransfoManager(const KORMathTransformation& iTransformation, KORGeoFactory* iTarget, KORTransfoManagerType iType);
  // Keeps a duplicate of iTransformation; such a manager has no affine transformation.
  KORTransfoManager(const KORMathNonLinearTransformation& iTransformation, KORGeoFactory* iTarget);
  // Removes the images of found objects that nothing uses any more.
  ~KORTransfoManager() override;

  // Geometry only; an imposed image must be confused with the transformed object.
  void Add(KORITOVObject* iObject, KORITOVObject* iImage) override;
  void Run() override;
  KORITOVObject* ComputeImage(KORITOVObject* iObject) override;

  // The image of an object of the set and the parameter transformation of its association (null
  // when none); asked by Move3D and CloneAndMove3D of the geometry classes.
  void Compute(KORGeometry* iObject, KORGeometry*& oImage);
  void ComputeUV(KORSurface* iSurface, KORSurface*& oImage, KORMathTransformation2D*& oTransformation);
  void ComputeW(KORCurve* iCurve, KORCurve*& oImage, KORMathTransformation1D*& oTransformation);
  // 1 when the image (computed when needed) is the unchanged object itself.
  int IsInvariant(KORGeometry* iObject);

  // The manager keeps ownership of what these give.
  void GetMathTransformation(KORMathTransformation*& oTransformation) const;
  // Computed on the first call; null when the transformation cannot be inverted.
  void GetMathTransformationInverse(KORMathTransformation*& oInverse) const;
  // Null for a manager built on an affine transformation.
  void GetMathNonLinearTransformation(KORMathNonLinearTransformation*& oTransformation) const;
  // Non-zero for a similitude; then writes its ratio (absolute value) when iRatio is given.
  unsigned char IsSimilitude(double* oRatio) const;
  unsigned char IsIdentity() const;
  // 1 keeps the orientation, -1 reverses it, 0 for a degenerate transformation.
  void GetOrientationChange(long& oOrientation) const;
  int GetKind() const { return _kind; }

  // Stores a parameter transformation in the association of an object of the set (a copy).
  void SetTransfoW(KORCurve* iCurve, const KORMathTransformation1D& iTransformation);
  void SetTransfoUV(KORSurface* iSurface, const KORMathTransformation2D& iTransformation);
  // 1 and the parameter transformation when the curve is in the set or is the image of a curve of the
  // set (as the images stood at the first call that needed that search); else 0.
  int RetrieveTransfoW(KORCurve* iCurve, KORMathTransformation1D*& oTransformation);

  // Kinds 1 and 8 only: the next Run recomputes the images that were not imposed.
  void SetTransformation(const KORMathTransformation& iTransformation);

protected:
  // The simplification manager: identity, no target factory, kind 0.
  KORTransfoManager();
  // Fixes the kind and creates the variant; called at the first Add.
  virtual void CreateTransformation();
  void SetVariant(std::unique_ptr<KORTransfoUnknown> iVariant);
  // Removes the images (and, for replacements across factories, the replaced objects) that nothing
  // uses any more.
  void Clear();

private:
  void Classify(const KORMathTransformation& iTransformation);
  KORAssociation* NewAssociation(KORITOVObject* iObject, KORITOVObject* iImage);
  // Reports errors instead of raising them.
  void ClearQuietly(const char* iWhere) noexcept;

  std::unique_ptr<KORMathTransformation> _transformation;
  mutable std::unique_ptr<KORMathTransformation> _inverse;
  std::unique_ptr<KORMathNonLinearTransformation> _nonLinear;
  int _kind = 0;
  unsigned char _identity = 0;
  unsigned char _similitude = 0;
  double _ratio = 1.0;
  long _orientationChange = 1;
  std::unique_ptr<KORTransfoUnknown> _variant;
  std::unique_ptr<KORMapGeoToAssoc> _imageIndex;
  int _transformationChanged = 0;
  int _runState = 0;
};

#endif
