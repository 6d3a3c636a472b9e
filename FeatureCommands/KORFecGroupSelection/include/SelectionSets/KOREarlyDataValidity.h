#ifndef KOREarlyDataValidity_h
#define KOREarlyDataValidity_h

#include "KOREasyEarlyData.h"

// The validity of a member path ("Validity"): an integer list of one integer. It lives in memory only:
// the document's file leaves it out, and nothing re-creates it.
class KOREarlyDataValidity : public KOREasyEarlyData
{
public:
  static KOREarlyDataValidity* Create();
  static void Erase(KOREarlyDataValidity* iData) { delete iData; }
  KOREarlyDataValidity(const KOREarlyDataValidity& iOther);
  ~KOREarlyDataValidity() override;

  KOREasyEarlyData* Copy(KOREarlySpecAttr* iSpec, const char* iAttribute, int iMode) const override;
  int IsPersistent() const override { return 0; }
  const char* GetName() const override { return "Validity"; }
  int GetSizeInBytes() const override;
  void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) override;

private:
  KOREarlyDataValidity();
};

#endif
