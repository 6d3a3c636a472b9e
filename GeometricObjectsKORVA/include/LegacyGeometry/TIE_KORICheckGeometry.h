#ifndef TIE_KORICheckGeometry_h
#define TIE_KORICheckGeometry_h

#include "KORICheckGeometry.h"
#include "KORTIEBase.h"

// The adapter serving the geometry check for an implementation class: each operation forwarded to the
// implementation's operation of the same name.
template <class Impl>
class TIEKORICheckGeometry : public KORTIEBase<Impl, KORICheckGeometry>
{
public:
  explicit TIEKORICheckGeometry(Impl* iImplementation) : KORTIEBase<Impl, KORICheckGeometry>(iImplementation) {}
  KORStatusOutPut GetGeometryStatus(const KORFormat* iFormat, KORListValKORUnicodeString& oMessages) override
  {
    return this->_typedImpl->GetGeometryStatus(iFormat, oMessages);
  }
  KORStatusOutPut GetGeometryStatus(KORListPtrKORFormat& iFormats, KORFormat* iFormat,
                                    KORUnicodeString& oMessage) override
  {
    return this->_typedImpl->GetGeometryStatus(iFormats, iFormat, oMessage);
  }
  KORBaseUnknown_var GetRootGeometry() override { return this->_typedImpl->GetRootGeometry(); }
};

#endif
