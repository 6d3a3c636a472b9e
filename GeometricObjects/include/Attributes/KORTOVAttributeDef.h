#ifndef KORTOVAttributeDef_h
#define KORTOVAttributeDef_h

#include <atomic>

class KORTOVAttrId;
class KORTOVAttribute;

// Creation function of an attribute class: a new attribute, or null.
typedef KORTOVAttribute* (*KORTOVAttrFunc)();

// Definition of a registered attribute class: its identifier, creation function and parent definition,
// with the flags the container stream uses. The activity number is the definition's position (from 1)
// in the definitions section being written, 0 otherwise. -1 marks a flag not set yet.
class KORTOVAttributeDef
{
public:
  KORTOVAttributeDef() = default;
  KORTOVAttributeDef(const KORTOVAttrId* iId, KORTOVAttrFunc iFunc, KORTOVAttributeDef* iParent);
  KORTOVAttributeDef(const KORTOVAttributeDef& iOther);
  KORTOVAttributeDef& operator=(const KORTOVAttributeDef& iOther);

  // 1 when the class is a stream attribute class (computed on the first call), else 0.
  int IsPersistent();
  // The activity number; 0 while unset or when the definition is local.
  int IsActive();
  int IsLocal();
  int Activate(unsigned long iNumber);
  int Inactivate();

  // True when iId is the definition's identifier or one of its ancestors; the root identifier
  // KORTOVAttribute::_UAID always matches.
  int IsATypeOf(const KORTOVAttrId* iId) const;

  const KORTOVAttrId* GetTOVAttrId() const { return _id; }
  KORTOVAttrFunc GetAttrFunc() const { return _func; }
  KORTOVAttributeDef* GetParentDef() const { return _parent; }

private:
  // Threads writing containers side by side set the activity; the other flags are set on first use.
  std::atomic<int> _activity{-1};
  std::atomic<int> _persistent{-1};
  std::atomic<int> _local{-1};
  const KORTOVAttrId* _id = nullptr;
  KORTOVAttrFunc _func = nullptr;
  KORTOVAttributeDef* _parent = nullptr;
};

// Registers an attribute class at load and returns its definition; the first registration of a
// (domain, class) pair wins. Definitions live for the process.
KORTOVAttributeDef* LoadAttributeDef(const KORTOVAttrId* iId, KORTOVAttrFunc iFunc);

// The registered definition of a class, or null. A domain not registered yet is asked for its binder
// through the dictionary, which brings in the library that serves it, and searched again.
void SearchAttributeDef(const char* iDomainName, const char* iClassName, const KORTOVAttributeDef*& oDef);

#endif
