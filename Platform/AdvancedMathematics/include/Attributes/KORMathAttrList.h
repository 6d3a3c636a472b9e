#ifndef KORMathAttrList_h
#define KORMathAttrList_h

#include <vector>

class KORMathAttribute;

// The options of one solve. The list refers to attributes that the caller keeps alive (and may
// change between solves); it owns none. An attribute replaces an earlier one of the same name, in
// its place. Lookups by name see active attributes only; unknown names are simply absent.
class KORMathAttrList
{
public:
  KORMathAttrList() = default;
  explicit KORMathAttrList(const KORMathAttribute* iFirst);
  explicit KORMathAttrList(const KORMathAttribute& iFirst)
    : KORMathAttrList(&iFirst)
  {
  }
  // The list would outlive a temporary.
  explicit KORMathAttrList(const KORMathAttribute&&) = delete;

  // A null attribute is ignored.
  void AddAttribute(const KORMathAttribute* iAttribute);
  void AddAttribute(const KORMathAttribute& iAttribute) { AddAttribute(&iAttribute); }
  void AddAttribute(const KORMathAttribute&&) = delete;
  void RemoveAttribute(const char* iName);

  long GetNumberOfAttributes() const { return static_cast<long>(_attributes.size()); }
  const KORMathAttribute* GetAttribute(long iIndex) const;
  // The active attribute of that name, null when there is none.
  const KORMathAttribute* GetAttribute(const char* iName) const;

  bool IsActive(const char* iName) const { return GetAttribute(iName) != nullptr; }
  // The value of an active integer or real attribute of that name (a real one is rounded to the
  // nearest integer); false and no change when there is none.
  bool GetIntegerValue(const char* iName, long& oValue) const;
  bool GetDoubleValue(const char* iName, double& oValue) const;
  // The object of an active pointer attribute of that name, null when there is none.
  void* GetPointerValue(const char* iName) const;

private:
  std::vector<const KORMathAttribute*> _attributes;
};

#endif
