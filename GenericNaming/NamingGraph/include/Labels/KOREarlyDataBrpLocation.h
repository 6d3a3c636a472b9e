#ifndef KOREarlyDataBrpLocation_h
#define KOREarlyDataBrpLocation_h

#include "KOREasyEarlyData.h"

// The values of a "BrpLocation" feature: the label's name octets ("_Name"), its creating feature
// ("_Creating_Spec", one element) and one sub-feature per sub-label ("_Idents").
class KOREarlyDataBrpLocation : public KOREasyEarlyData
{
public:
  static const int _Name;
  static const int _Idents;

  static KOREarlyDataBrpLocation* Create() { return new KOREarlyDataBrpLocation(); }
  void Erase() { delete this; }

  KOREasyEarlyData* Copy(KOREarlySpecAttr* iSpec, const char* iAttribute, int iMode) const override;
  const char* GetName() const override { return "BrpLocation"; }
  int GetSizeInBytes() const override;
  void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) override;

  unsigned char* GetOctets(int& oCount) const override;
  void SetOctets(unsigned char* iOctets, int iCount) override;
  void AllocateOctets(int iCount) override;
  KORListValKORISpecObject_var* GetSpecObjects() const override { return _specObjects; }
  void SetSpecObjects(KORListValKORISpecObject_var* iList) override;
  void AllocateSpecObjects(int iCount) override;
  KORListValKORISpecObject_var* GetComponents() const override { return _components; }
  void SetComponents(KORListValKORISpecObject_var* iList) override;
  void AllocateComponents(int iCount) override;
  int OctetAsList() const override { return _Name; }
  int ComponentAsList() const override { return _Idents; }

  ~KOREarlyDataBrpLocation() override;

private:
  KOREarlyDataBrpLocation();
  KOREarlyDataBrpLocation(const KOREarlyDataBrpLocation& iOther);

  unsigned char* _octets = nullptr;
  int _octetCount = 0;
  KORListValKORISpecObject_var* _specObjects;
  KORListValKORISpecObject_var* _components = nullptr;
};

#endif
