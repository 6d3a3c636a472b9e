#ifndef KORAssociation1D_h
#define KORAssociation1D_h

#include "KORAssociation.h"

#include <memory>

// The association of a curve: adds the parameter transformation from the curve to its image and
// the box of the curve parameters used inside the set, both owned.
class KORAssociation1D : public KORAssociation
{
public:
  KORAssociation1D(KORITOVObject* iObject, KORITOVObject* iImage, KORInputType iInputType, unsigned long iCount,
                   short iInvariance, short iInvarianceOfLinks);
  KORAssociation1D(const KORAssociation1D& iOther);
  KORAssociation1D& operator=(const KORAssociation1D& iOther);
  ~KORAssociation1D() override;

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
  std::unique_ptr<KORMathTransformation1D> _transformation;
  std::unique_ptr<KORCrvLimits> _box;
};

#endif
