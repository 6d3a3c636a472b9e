#ifndef KORBRepExtensionLinks_h
#define KORBRepExtensionLinks_h

#include <vector>

class KORExtensionAdapter;
class KORMetaClass;

// The extensions linked to a B-rep object: the creation function of an extension that keeps state for
// its object (a cache, a representation) finds the one made before here instead of making another.
// Holds one reference on each; Drop gives them back (the object leaves its body, or only the links
// still hold a body).
class KORBRepExtensionLinks
{
public:
  KORBRepExtensionLinks() = default;
  KORBRepExtensionLinks(const KORBRepExtensionLinks&) = delete;
  KORBRepExtensionLinks& operator=(const KORBRepExtensionLinks&) = delete;
  ~KORBRepExtensionLinks() { Drop(); }

  // The extension of that class linked here, with one more reference; null when none is.
  KORExtensionAdapter* Find(const KORMetaClass* iClass) const;
  // Takes one more reference on the extension.
  void Link(KORExtensionAdapter* iExtension);
  void Drop();
  int GetCount() const { return static_cast<int>(_extensions.size()); }

private:
  std::vector<KORExtensionAdapter*> _extensions;
};

#endif
