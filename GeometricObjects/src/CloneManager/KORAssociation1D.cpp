#include "KORAssociation1D.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathTransformation1D.h"

KORAssociation1D::KORAssociation1D(KORITOVObject* iObject, KORITOVObject* iImage, KORInputType iInputType,
                                   unsigned long iCount, short iInvariance, short iInvarianceOfLinks)
  : KORAssociation(iObject, iImage, iInputType, iCount, iInvariance, iInvarianceOfLinks)
{}

KORAssociation1D::KORAssociation1D(const KORAssociation1D& iOther) : KORAssociation(iOther)
{
  if (iOther._transformation)
    _transformation = std::make_unique<KORMathTransformation1D>(*iOther._transformation);
  if (iOther._box)
    _box = std::make_unique<KORCrvLimits>(*iOther._box);
}

KORAssociation1D& KORAssociation1D::operator=(const KORAssociation1D& iOther)
{
  if (this == &iOther)
    return *this;
  KORAssociation::operator=(iOther);
  _transformation =
    iOther._transformation ? std::make_unique<KORMathTransformation1D>(*iOther._transformation) : nullptr;
  _box = iOther._box ? std::make_unique<KORCrvLimits>(*iOther._box) : nullptr;
  return *this;
}

KORAssociation1D::~KORAssociation1D() = default;

void KORAssociation1D::GetTransfoUV(KORMathTransformation2D*&) const { Refuse("KORAssociation1D::GetTransfoUV"); }
void KORAssociation1D::SetTransfoUV(const KORMathTransformation2D&) { Refuse("KORAssociation1D::SetTransfoUV"); }
void KORAssociation1D::GetBoxUV(KORSurLimits*&) const { Refuse("KORAssociation1D::GetBoxUV"); }
void KORAssociation1D::AddToBoxUV(const KORSurParam&) { Refuse("KORAssociation1D::AddToBoxUV"); }
void KORAssociation1D::AddToBoxUV(const KORSurLimits&) { Refuse("KORAssociation1D::AddToBoxUV"); }

void KORAssociation1D::GetTransfoW(KORMathTransformation1D*& oTransformation) const
{
  oTransformation = _transformation.get();
}

void KORAssociation1D::SetTransfoW(const KORMathTransformation1D& iTransformation)
{
  if (_transformation)
    *_transformation = iTransformation;
  else
    _transformation = std::make_unique<KORMathTransformation1D>(iTransformation);
}

void KORAssociation1D::GetBoxW(KORCrvLimits*& oBox) const { oBox = _box.get(); }

void KORAssociation1D::AddToBoxW(const KORCrvParam& iParam)
{
  if (!_box)
    _box = std::make_unique<KORCrvLimits>();
  _box->AddInside(iParam);
}

void KORAssociation1D::AddToBoxW(const KORCrvLimits& iLimits)
{
  if (!_box)
    _box = std::make_unique<KORCrvLimits>(iLimits);
  else
    _box->AddInside(iLimits);
}

void KORAssociation1D::Reset(int iFlags)
{
  KORAssociation::Reset(iFlags);
  if (iFlags & ResetAnalysis)
    _transformation.reset();
  if (iFlags & ResetBox)
    _box.reset();
}
