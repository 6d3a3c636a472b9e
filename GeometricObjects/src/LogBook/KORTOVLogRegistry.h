#ifndef KORTOVLogRegistry_h
#define KORTOVLogRegistry_h

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class KORBaseUnknown;
class KORITOVObject;

// The names under which the log book declared objects. A modeler object carries the mark itself, an
// attribute under the registry's own key that holds the number of its entry; any other object
// (bodies, factories) is kept in two parallel arrays. Objects are identified by their implementation,
// so every interface of an object shares its entry.
class KORTOVLogRegistry
{
public:
  KORTOVLogRegistry();
  KORTOVLogRegistry(const KORTOVLogRegistry&) = delete;
  KORTOVLogRegistry& operator=(const KORTOVLogRegistry&) = delete;
  // Takes its marks off the objects.
  ~KORTOVLogRegistry();

  // A null name marks the object without a name.
  void Store(const KORBaseUnknown* iObject, const char* iName);
  bool IsLogged(const KORBaseUnknown* iObject) const;
  // The empty text when none.
  std::string NameOf(const KORBaseUnknown* iObject) const;
  void Forget(KORBaseUnknown* iObject);
  int GetKey() const { return _key; }
  // Whether a name was declared for an object other than iObject (an object gone included): a
  // program declares each name once.
  bool IsTakenByAnother(const std::string& iName, const KORBaseUnknown* iObject) const;

private:
  struct Entry
  {
    const KORBaseUnknown* identity;
    std::optional<std::string> name;
  };
  struct Marked
  {
    KORITOVObject* object;
    std::uint32_t entry;
  };

  // The entry of the mark the object carries, when it is one of this registry's for this object.
  const Entry* EntryOf(const KORITOVObject* iObject) const;

  int _key;
  std::uint32_t _lastEntry = 0;
  std::unordered_map<std::uint32_t, Entry> _entries;
  std::unordered_map<const KORBaseUnknown*, Marked> _marked;
  std::vector<const KORBaseUnknown*> _others;
  std::vector<std::string> _otherNames;
  // Every name declared, with the object it names; null once that object is forgotten.
  std::unordered_map<std::string, const KORBaseUnknown*> _declared;
};

#endif
