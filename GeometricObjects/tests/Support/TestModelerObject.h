#ifndef TestModelerObject_h
#define TestModelerObject_h

#include "KORBaseUnknown.h"
#include "KORTOVLinkType.h"
#include "KORTOVMode.h"

class KORCloneManager;
class KORGeoFactory;
class KORITOVObject;
class KORListPtrKORGeometry;
class KORListPtrKORITOVObject;
class KORListPtrKORTOVAttribute;
class KORListValKORString;
class KORRawCollint;
class KORTOVAttrId;
class KORTOVAttribute;

// The modeler-object operations of a test-only implementation: a fixed tag, a mode, and no links
// or attributes. Test implementations of the geometry and law interfaces derive from it.
class TestModelerObject : public KORBaseUnknown
{
public:
  explicit TestModelerObject(unsigned long iTag) : _tag(iTag) {}

  void Completed(unsigned char, const char* const) {}
  short IsModifiable() const { return 1; }
  unsigned long GetUseCount() const { return 0; }
  unsigned long GetPersistentTag() const { return _tag; }
  KORGeoFactory* GetContainer() const { return nullptr; }
  void SetMode(KORTOVMode iMode) { _mode = iMode; }
  long IsExplicit() const { return _mode == KORTOVExplicit; }
  int IsATypeOf(unsigned int) const { return 0; }
  void GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}
  int Check() { return 0; }
  int PutAttribute(int, void*, int, int) { return 0; }
  long PutAttribute(KORTOVAttribute*) { return 0; }
  const void* GetAttribute(int, int& oLength) const
  {
    oLength = 0;
    return nullptr;
  }
  KORTOVAttribute* GetAttribute(const KORTOVAttrId*) const { return nullptr; }
  long ReleaseAttribute(KORTOVAttribute*) { return 0; }
  void GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
  void GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*& oNext) const { oNext = nullptr; }
  KORITOVObject* Clone(KORCloneManager&) const { return nullptr; }
  void GetAllLinks(KORListPtrKORGeometry&) const {}
  void SetExplicit() { _mode = KORTOVExplicit; }
  int DeleteAttribute(int) { return 0; }
  void DeleteAllAttribute() {}

  KORTOVMode GetMode() const { return _mode; }

private:
  unsigned long _tag;
  KORTOVMode _mode = KORTOVImplicit;
};

#endif
