#ifndef KORDocumentTestData_h
#define KORDocumentTestData_h

#include "KOREarlySpecAttr.h"
#include "KOREarlySpecDescription.h"
#include "KOREasyEarlyData.h"
#include "KORSpecAttrKind.h"

// Early data with octets, one spec object and components, as a label feature keeps them.
class KORDocumentTestData : public KOREasyEarlyData
{
public:
  ~KORDocumentTestData() override
  {
    delete[] _octets;
    delete _specs;
    delete _components;
  }
  KOREasyEarlyData* Copy(KOREarlySpecAttr*, const char*, int) const override { return new KORDocumentTestData; }
  const char* GetName() const override { return "Test"; }
  void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) override
  {
    ioDescription.AddAttributeName(iAttribute);
    ioDescription.AddValueDescription(iAttribute, tk_specobject, 1, "_Creating_Spec", 0);
    ioDescription.AddValueDescription(iAttribute, tk_component, 1, "_Idents", 1);
    ioDescription.AddValueDescription(iAttribute, tk_octet, 1, "_Name", 1);
  }
  unsigned char* GetOctets(int& oCount) const override
  {
    oCount = _count;
    return _octets;
  }
  void SetOctets(unsigned char* iOctets, int iCount) override
  {
    delete[] _octets;
    _octets = iOctets;
    _count = iCount;
  }
  KORListValKORISpecObject_var* GetSpecObjects() const override { return _specs; }
  void AllocateSpecObjects(int iCount) override
  {
    delete _specs;
    _specs = new KORListValKORISpecObject_var;
    for (int i = 0; i < iCount; ++i)
      _specs->Append(KORISpecObject_var());
  }
  KORListValKORISpecObject_var* GetComponents() const override { return _components; }
  void SetComponents(KORListValKORISpecObject_var* iList) override
  {
    delete _components;
    _components = iList;
  }
  void AllocateComponents(int) override { SetComponents(new KORListValKORISpecObject_var); }

private:
  unsigned char* _octets = nullptr;
  int _count = 0;
  KORListValKORISpecObject_var* _specs = nullptr;
  KORListValKORISpecObject_var* _components = nullptr;
};

#endif
