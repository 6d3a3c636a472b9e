#ifndef KOREarlySpecAttr_h
#define KOREarlySpecAttr_h

#include "KOREarlySpecDescription.h"
#include "KORFeature.h"

#include <memory>

class KOREasyEarlyData;

// A feature whose attributes are described and held by early data objects, one per attribute name:
// each value a data describes is an attribute of that name; octets (10), referenced objects (23) and
// components (26) go to the data's own lists, integers and external objects to the base's lists.
// One attribute is current at a time (the last added, until another is made current); served as
// KORIEarlySpec by query. Subclasses give their type's description.
class KOREarlySpecAttr : public KORFeature
{
  KORDeclareClass

public:
  // Joins the container when one is given.
  KOREarlySpecAttr(const char* iTypeName, KORBaseUnknown* iContainer);
  ~KOREarlySpecAttr() override;

  // Adds the early data as the attribute iName, takes ownership of it and makes it current; the flags
  // are kept for the host's record. 1 when added, 0 (the data left to the caller) for a null data or a
  // name used already.
  int AddAttribute(const char* iName, KOREasyEarlyData* iData, int iFlag1, int iFlag2, int iFlag3);
  KOREasyEarlyData* GetData(const char* iName) const;
  // The data in the order added, with their attribute names.
  int GetDataCount() const { return static_cast<int>(_data.size()); }
  KOREasyEarlyData* GetDataAt(int iIndex) const;
  virtual int GetSize() const;
  const KOREarlySpecDescription& GetDescription() const { return _description; }

  // KORIEarlySpec: the current attribute's values (see there). Raises KORError without a current
  // attribute, or for a name the feature lacks.
  void SetCurrentAttribute(const char* iName);
  long GetCurrentInteger(int iIndex) const;
  int SetCurrentInteger(long iValue, int iIndex);
  int GetCurrentSpecObjectCount() const;
  KORISpecObject* GetCurrentSpecObject(int iPosition) const;
  int SetCurrentSpecObject(KORISpecObject* iObject, int iPosition);
  int RemoveCurrentSpecObject(int iPosition);
  int GetCurrentExternalCount() const;
  KORBaseUnknown* GetCurrentExternal(int iPosition) const;
  int SetCurrentExternal(KORBaseUnknown* iObject, int iPosition);

  KORISpecAttrKey* GetAttrKey(const char* iName) const override;
  int TestAttrKey(const KORISpecAttrKey* iKey) const override;
  int GetListSize(const KORISpecAttrKey* iKey) const override;
  int RemoveAll(const KORISpecAttrKey* iKey) override;
  long GetInteger(const KORISpecAttrKey* iKey, int iIndex) const override;
  int SetInteger(const KORISpecAttrKey* iKey, long iValue, int iIndex) override;
  unsigned char GetOctet(const KORISpecAttrKey* iKey, int iIndex) const override;
  int SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex) override;
  KORISpecObject* GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const override;
  int SetSpecObject(const KORISpecAttrKey* iKey, KORISpecObject* iValue, int iIndex) override;
  KORBaseUnknown* GetExternal(const KORISpecAttrKey* iKey, int iIndex) const override;
  int SetExternal(const KORISpecAttrKey* iKey, KORBaseUnknown* iValue, int iIndex) override;

  // The data are kept as copies (their referenced objects and external links shared).
  std::shared_ptr<const State> SaveState() const override;
  void RestoreState(const State& iState) override;

protected:
  // The data go too: referenced objects in them may name the feature itself or features naming it.
  void DropValues() override;

private:
  struct Held
  {
    std::string name;
    std::unique_ptr<KOREasyEarlyData> data;
  };
  struct EarlyState;
  const KOREarlySpecDescription::Value* Describe(const KORISpecAttrKey* iKey) const;
  KOREasyEarlyData* DataOf(const KOREarlySpecDescription::Value& iValue) const;
  KOREasyEarlyData& Current() const;
  // Makes the data at iIndex current (none for an index out of range).
  void MakeCurrent(int iIndex);

  // The current data, reached without going through the list (read on every value access).
  KOREasyEarlyData* _currentData = nullptr;
  int _current = -1;
  std::vector<Held> _data;
  KOREarlySpecDescription _description;
  std::vector<KORISpecAttrKey_var> _keys;
};

#endif
