#ifndef KORReloadedContainer_h
#define KORReloadedContainer_h

#include "KORGeoFactory.h"
#include "KORITOVObject.h"
#include "KORTOVEntryPoints.h"

#include <sstream>

// A container saved to a stream and read back into a new one, closed at the end of the test: geometry
// that operators made must come back from it.
class KORReloadedContainer
{
public:
  explicit KORReloadedContainer(const KORGeoFactory* iSaved)
  {
    std::stringstream stream;
    KORSaveTOVContainer(iSaved, stream);
    _factory = KORLoadTOVContainer(stream);
  }
  ~KORReloadedContainer()
  {
    if (_factory)
      KORCloseTOVContainer(_factory);
  }
  KORReloadedContainer(const KORReloadedContainer&) = delete;
  KORReloadedContainer& operator=(const KORReloadedContainer&) = delete;

  KORGeoFactory* Factory() const { return _factory; }
  // The object read back for one of the saved container, as the interface asked; null when absent.
  template <class Interface>
  Interface* Find(const KORITOVObject* iOriginal) const
  {
    return _factory ? dynamic_cast<Interface*>(_factory->FindObjectFromTag(iOriginal->GetPersistentTag())) : nullptr;
  }

private:
  KORGeoFactory* _factory = nullptr;
};

#endif
