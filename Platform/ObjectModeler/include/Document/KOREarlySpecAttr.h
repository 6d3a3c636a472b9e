#ifndef KOREarlySpecAttr_h
#define KOREarlySpecAttr_h

#include "KOREarlySpecDescription.h"
#include "KORFeature.h"

#include <memory>

class KOREasyEarlyData;

// A feature whose attributes are described and held by an early data object: each value the data
// describes is an attribute of that name; octets (10), spec objects (23) and components (26) go to the
// data's own lists. Subclasses give their type's description.
class KOREarlySpecAttr : public KORFeature
{
  KORDeclareClass

public:
  // Joins the container when one is given.
  KOREarlySpecAttr(const char* iTypeName, KORBaseUnknown* iContainer);
  ~KOREarlySpecAttr() override;

  // Adds the early data as the attribute iName and takes ownership of it; the flags are kept for the
  // host's record. 1 when added, 0 for a null data or a name already used.
  int AddAttribute(const char* iName, KOREasyEarlyData* iData, int iFlag1, int iFlag2, int iFlag3);
  KOREasyEarlyData* GetData(const char* iName) const;
  virtual int GetSize() const;
  const KOREarlySpecDescription& GetDescription() const { return _description; }

  KORISpecAttrKey* GetAttrKey(const char* iName) const override;
  int TestAttrKey(const KORISpecAttrKey* iKey) const override;
  int GetListSize(const KORISpecAttrKey* iKey) const override;
  int RemoveAll(const KORISpecAttrKey* iKey) override;
  unsigned char GetOctet(const KORISpecAttrKey* iKey, int iIndex) const override;
  int SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex) override;
  KORISpecObject* GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const override;
  int SetSpecObject(const KORISpecAttrKey* iKey, KORISpecObject* iValue, int iIndex) override;

protected:
  // The data goes too: spec objects in it may name the feature itself or features naming it.
  void DropValues() override;

private:
  const KOREarlySpecDescription::Value* Describe(const KORISpecAttrKey* iKey) const;

  std::string _dataName;
  std::unique_ptr<KOREasyEarlyData> _data;
  KOREarlySpecDescription _description;
  std::vector<KORISpecAttrKey_var> _keys;
};

#endif
