#ifndef KORTransfoNonLinear_h
#define KORTransfoNonLinear_h

#include "KORTransfoUnknown.h"

#include <memory>
#include <vector>

class KORCloneManager;
class KORGeoFactory;
class KORMathNonLinearTransformation;

// Kinds 5 and 6, a non-linear transformation: every surface reached is replaced by the surface
// that the transformation makes of it; clouds of points, Cartesian points and curves that are
// neither curves on surfaces nor edge curves stay as they are (kind 5) or are copied unchanged into
// the target factory (kind 6); anything else is copied and follows its links' images. Nothing is
// tested for invariance and the set is only searched, not analysed.
//
// Across factories a transformed surface stands on an unchanged copy of its surface in its own
// factory (links never cross factories); the copies that nothing uses go with the variant.
class KORTransfoNonLinear : public KORTransfoUnknown
{
public:
  // iTransformation stays the manager's; transformed surfaces are created in iFactory.
  KORTransfoNonLinear(KORTransfoManager& iManager, int iKind, int iImagesExplicit,
                      KORMathNonLinearTransformation& iTransformation, KORGeoFactory* iFactory);
  ~KORTransfoNonLinear() override;

  void Run(KORMapGeoToAssoc& ioMap, int iRerun) override;
  // The plain search of the clone manager: every geometry reached joins the set.
  void FindLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode) override;
  // Refused: nothing is invariant or analysed under a non-linear transformation.
  short IsInvariant(KORGeometry* iObject, KORMapGeoToAssoc& ioMap) override;
  short IsInvariantW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap, KORMathTransformation1D* oTransformation) override;
  short IsInvariantUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap,
                      KORMathTransformation2D* oTransformation) override;
  short CheckInvarianceOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap) override;
  void AnalysisOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode) override;

protected:
  bool TestsInvariance() const override { return false; }
  KORITOVObject* ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation) override;
  KORITOVObject* ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                              Form iForm) override;

private:
  // Added or found, an object gets the same image.
  KORITOVObject* ImageOf(KORITOVObject* iObject, KORAssociation& ioAssociation);
  KORITOVObject* TransformedSurface(KORSurface* iSurface);
  // The surface itself in one factory; across factories its unchanged copy.
  KORSurface* ReferenceOf(KORSurface* iSurface);
  // Removes the copies that nothing uses; reports errors instead of raising them.
  void RemoveUnusedCopies() noexcept;

  KORMathNonLinearTransformation& _transformation;
  KORGeoFactory* _factory;
  std::unique_ptr<KORCloneManager> _copier;
  std::vector<KORITOVObject*> _copies;
};

#endif
