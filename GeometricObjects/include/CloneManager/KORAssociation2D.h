#ifndef KORAssociation2D_h
#define KORAssociation2D_h

#include "KORAssociation.h"

#include <memory>

// The association of a surface: adds the transformation of the parameter plane from the surface to
// its image and the box of the surface parameters used inside the set, both owned.
class KORAssociation2D : public KORAssociation
{
public:
  KORAssociation2D(KORITOVObject* iObject, KORITOVObject* iImage, KORInputType iInputType, unsigned long iCount,
                   short iInvariance, short iInvarianceOfLinks);
  KORAssociation2D(const KORAssociation2D& iOther);
  KORAssociation2D& operator=(const KORAssociation2D& iOther);
  ~KORAssociation2D() override;

  void GetTransfoUV(KORMathTransformation2D*& oTransformation) const override;
  void GetTransfoW(KORMathTransformation1D*& oTransformation) const override;
  void SetTransfoUV(const KORMathTransformation2D& iTransformation) override;
  void SetTransfoW(const KORMathTransformation1D& iTransformation) override;
  void GetBoxUV(KORSurLimits*& oBox) const override;
  void GetBoxW(KORCrvLimits*& oBox) const override;
  void AddToBoxUV(const KORSurParam& iParam) override;
  void AddToBoxUV(const KORSurLimits& iLimits) override;
  void AddToBoxW(const KORCrvParam& iParam) override;
  void AddToBoxW(const KORCrvLimits& iLimits) override;
  // Also drops the transformation on ResetAnalysis and the box on ResetBox.
  void Reset(int iFlags) override;

private:
  std::unique_ptr<KORMathTransformation2D> _transformation;
  std::unique_ptr<KORSurLimits> _box;
};

#endif
