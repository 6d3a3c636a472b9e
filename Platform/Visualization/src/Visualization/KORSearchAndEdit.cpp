#include "KORExtIEdit.h"
#include "KORISearchObject.h"
#include "KORPathElement.h"
#include "KORTIEBase.h"

KORImplementClass(KORExtIEdit, CodeExtension, KORExtensionAdapter, Visualization)

KORCommand* KORExtIEdit::Activate(KORPathElement*)
{
  return nullptr;
}

namespace
{
// A path of objects serves KORISearchObject by its own search.
template <class Impl, class Itf = KORISearchObject>
class KORPathSearchAdapter : public KORTIEBase<Impl, Itf>
{
public:
  explicit KORPathSearchAdapter(Impl* iPath) : KORTIEBase<Impl, Itf>(iPath) {}
  KORBaseUnknown* SearchObject(const IID& iIID) override { return this->_typedImpl->SearchElement(iIID); }
};

KORBaseUnknown* KORCreatePathSearchAdapter(KORBaseUnknown* iPath)
{
  return new KORPathSearchAdapter<KORPathElement>(static_cast<KORPathElement*>(iPath));
}

const KORRegisterAdapter pathSearchRegistration(KORPathElement::MetaObject(), KORISearchObject::MetaObject(),
                                                &KORCreatePathSearchAdapter);
} // namespace
