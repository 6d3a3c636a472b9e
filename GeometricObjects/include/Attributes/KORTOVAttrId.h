#ifndef KORTOVAttrId_h
#define KORTOVAttrId_h

// Identifier of an attribute class: class name, domain name (the library that serves the class),
// parent identifier (null for the root) and a number that is written with the class's definition and
// compared when reading. Identifiers are static objects of the attribute classes, compared by address.
class KORTOVAttrId
{
public:
  constexpr KORTOVAttrId(const char* iClassName, const char* iDomainName, const KORTOVAttrId* iParent,
                         long iNumber) noexcept
    : _className(iClassName), _domainName(iDomainName), _parent(iParent), _number(iNumber)
  {
  }

  const char* GetClassName() const { return _className; }
  const char* GetDomainName() const { return _domainName; }
  const KORTOVAttrId* GetParent() const { return _parent; }
  long GetNumber() const { return _number; }

  // The identifier of the registered definition of that class and domain, or null.
  static const KORTOVAttrId* FindAttrId(const char* iClassName, const char* iDomainName);

private:
  const char* _className;
  const char* _domainName;
  const KORTOVAttrId* _parent;
  long _number;
};

#endif
