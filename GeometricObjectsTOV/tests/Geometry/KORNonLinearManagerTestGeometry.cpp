#include "KORNonLinearManagerTestGeometry.h"

#include "KORRootContainerTOV.h"
#include "KORTOVTypeCodes.h"
#include "TIE_KORGeoFactory.h"
#include "TIE_KORNonLinearTransfoSurface.h"

KORImplementClass(KORManagerTestNonLinearSurface, DataExtension, KORGeometryTOV, GeometricObjectsTOVTests)
KORImplementTIE(KORNonLinearTransfoSurface, KORManagerTestNonLinearSurface)

namespace
{
// As the library's own factory adapter, it keeps the factory's creation reference until it ends.
class KORManagerTestFactoryAdapter : public TIEKORGeoFactory<KORGeoFactoryTOV>
{
public:
  explicit KORManagerTestFactoryAdapter(KORGeoFactoryTOV* iFactory) : TIEKORGeoFactory<KORGeoFactoryTOV>(iFactory) {}
  ~KORManagerTestFactoryAdapter() override
  {
    if (_typedImpl)
      _typedImpl->Release();
  }
};
} // namespace

// ---- Non-linear transformed surface ----

KORManagerTestNonLinearSurface::KORManagerTestNonLinearSurface()
{
  SetInterface(CreateTIEKORNonLinearTransfoSurfaceKORManagerTestNonLinearSurface(this));
}

int KORManagerTestNonLinearSurface::IsATypeOf(unsigned int iTypeCode) const
{
  return KORTOVIsATypeOf(0x06110004u, iTypeCode);
}

void KORManagerTestNonLinearSurface::GetTransformation(KORMathNonLinearTransformation*& oTransformation) const
{
  oTransformation = _transformation.get();
}

KORSurface* KORManagerTestNonLinearSurface::GetReference() const
{
  return Links().empty() ? nullptr : dynamic_cast<KORSurface*>(Links().front());
}

void KORManagerTestNonLinearSurface::Set(KORMathNonLinearTransformation& iTransformation, KORSurface* iReference)
{
  _transformation.reset(iTransformation.Duplicate());
  Link(iReference);
}

KORManagerTestGeometry* KORManagerTestNonLinearSurface::NewCopy() const
{
  auto* copy = new KORManagerTestNonLinearSurface;
  if (_transformation)
    copy->_transformation.reset(_transformation->Duplicate());
  return copy;
}

void KORManagerTestNonLinearSurface::MoveSelf(const KORMathTransformation&, const KORMathTransformation1D*)
{
  KORManagerTestUnused("MoveSelf");
}

// ---- Factory ----

KORNonLinearTransfoSurface*
KORManagerTestFactory::CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation& iTransformation,
                                                         KORSurface* iReference)
{
  auto* surface = new KORManagerTestNonLinearSurface;
  Drop(surface->GetInterface());
  surface->Set(iTransformation, iReference);
  return surface->Itf();
}

KORManagerTestFactoryHandle::KORManagerTestFactoryHandle(KORRootContainerTOV* iRoot)
{
  auto* factory = new KORManagerTestFactory;
  factory->SetImpl(iRoot->GetImplicitContainer());
  _factory = new KORManagerTestFactoryAdapter(factory);
}

KORManagerTestFactoryHandle::~KORManagerTestFactoryHandle() { _factory->Release(); }
