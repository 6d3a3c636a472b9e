#ifndef KORNonLinearManagerTestGeometry_h
#define KORNonLinearManagerTestGeometry_h

#include "KORGeoFactoryTOV.h"
#include "KORManagerTestGeometry.h"
#include "KORMathNonLinearTransformation.h"
#include "KORNonLinearTransfoSurface.h"

#include <memory>

class KORRootContainerTOV;

// A reference surface under a non-linear transformation: its one link is the reference, and it
// keeps its own duplicate of the transformation.
class KORManagerTestNonLinearSurface : public KORManagerTestGeometry, public KORManagerTestSurfaceDefaults
{
  KORDeclareClass

public:
  KORManagerTestNonLinearSurface();

  KORNonLinearTransfoSurface* Itf() const { return static_cast<KORNonLinearTransfoSurface*>(GetInterface()); }
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 245; }

  void GetTransformation(KORMathNonLinearTransformation*& oTransformation) const;
  KORSurface* GetReference() const;
  // Once in a container.
  void Set(KORMathNonLinearTransformation& iTransformation, KORSurface* iReference);

protected:
  KORManagerTestGeometry* NewCopy() const override;
  void MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D* iOnCurve) override;

private:
  std::unique_ptr<KORMathNonLinearTransformation> _transformation;
};

// A factory of a root's working container whose non-linear transformed surfaces are test surfaces.
class KORManagerTestFactory : public KORGeoFactoryTOV
{
public:
  KORNonLinearTransfoSurface* CreateNonLinearTransfoSurfaceBasic(KORMathNonLinearTransformation& iTransformation,
                                                                 KORSurface* iReference) override;
};

// The interface of a test factory bound to iRoot's working container: it is equal to the root's
// own factories. Released with the handle, which must end before the root is closed.
class KORManagerTestFactoryHandle
{
public:
  explicit KORManagerTestFactoryHandle(KORRootContainerTOV* iRoot);
  ~KORManagerTestFactoryHandle();
  KORManagerTestFactoryHandle(const KORManagerTestFactoryHandle&) = delete;
  KORManagerTestFactoryHandle& operator=(const KORManagerTestFactoryHandle&) = delete;

  KORGeoFactory* Get() const { return _factory; }

private:
  KORGeoFactory* _factory;
};

#endif
