#include "KORAssociation2D.h"

#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

KORAssociation2D::KORAssociation2D(KORITOVObject* iObject, KORITOVObject* iImage, KORInputType iInputType,
                                   unsigned long iCount, short iInvariance, short iInvarianceOfLinks)
  : KORAssociation(iObject, iImage, iInputType, iCount, iInvariance, iInvarianceOfLinks)
{}

KORAssociation2D::KORAssociation2D(const KORAssociation2D& iOther) : KORAssociation(iOther)
{
  if (iOther._transformation)
    _transformation = std::make_unique<KORMathTransformation2D>(*iOther._transformation);
  if (iOther._box)
    _box = std::make_unique<KORSurLimits>(*iOther._box);
}

KORAssociation2D& KORAssociation2D::operator=(const KORAssociation2D& iOther)
{
  if (this == &iOther)
    return *this;
  KORAssociation::operator=(iOther);
  _transformation =
    iOther._transformation ? std::make_unique<KORMathTransformation2D>(*iOther._transformation) : nullptr;
  _box = iOther._box ? std::make_unique<KORSurLimits>(*iOther._box) : nullptr;
  return *this;
}

KORAssociation2D::~KORAssociation2D() = default;

void KORAssociation2D::GetTransfoW(KORMathTransformation1D*&) const { Refuse("KORAssociation2D::GetTransfoW"); }
void KORAssociation2D::SetTransfoW(const KORMathTransformation1D&) { Refuse("KORAssociation2D::SetTransfoW"); }
void KORAssociation2D::GetBoxW(KORCrvLimits*&) const { Refuse("KORAssociation2D::GetBoxW"); }
void KORAssociation2D::AddToBoxW(const KORCrvParam&) { Refuse("KORAssociation2D::AddToBoxW"); }
void KORAssociation2D::AddToBoxW(const KORCrvLimits&) { Refuse("KORAssociation2D::AddToBoxW"); }

void KORAssociation2D::GetTransfoUV(KORMathTransformation2D*& oTransformation) const
{
  oTransformation = _transformation.get();
}

void KORAssociation2D::SetTransfoUV(const KORMathTransformation2D& iTransformation)
{
  if (_transformation)
    *_transformation = iTransformation;
  else
    _transformation = std::make_unique<KORMathTransformation2D>(iTransformation);
}

void KORAssociation2D::GetBoxUV(KORSurLimits*& oBox) const { oBox = _box.get(); }

void KORAssociation2D::AddToBoxUV(const KORSurParam& iParam)
{
  if (!_box)
    _box = std::make_unique<KORSurLimits>();
  _box->AddInside(iParam);
}

void KORAssociation2D::AddToBoxUV(const KORSurLimits& iLimits)
{
  if (!_box)
    _box = std::make_unique<KORSurLimits>(iLimits);
  else
    _box->AddInside(iLimits);
}

void KORAssociation2D::Reset(int iFlags)
{
  KORAssociation::Reset(iFlags);
  if (iFlags & ResetAnalysis)
    _transformation.reset();
  if (iFlags & ResetBox)
    _box.reset();
}
