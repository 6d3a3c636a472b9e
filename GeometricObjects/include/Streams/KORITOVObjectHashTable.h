#ifndef KORITOVObjectHashTable_h
#define KORITOVObjectHashTable_h

class KORBaseUnknown;
class KORITOVObject;

// Turns the tags read from a stream into objects: the container being read installs its tag index
// as KORTOVStream::_ObjectHashTable.
class KORITOVObjectHashTable
{
public:
  KORITOVObjectHashTable() = default;
  KORITOVObjectHashTable(const KORITOVObjectHashTable&) = default;
  KORITOVObjectHashTable& operator=(const KORITOVObjectHashTable&) = default;
  virtual ~KORITOVObjectHashTable() = default;

  // The object of that tag, or null when the table does not know it.
  virtual KORITOVObject* KeyInterfaceLocate(int iTag) = 0;
  // The object's own interface, which may be no KORITOVObject (a law); by default the one above.
  virtual KORBaseUnknown* KeyObjectLocate(int iTag);
};

#endif
