#ifndef KORBodyIdentificators_h
#define KORBodyIdentificators_h

#include <vector>

class KORBaseUnknown;

// Identificator types of the cells a body representation shows.
enum KORIdentType : int
{
  KORIdentFace = 0,
  KORIdentBoundaryEdge = 1,
  KORIdentInternalEdge = 2,
  KORIdentEndPoint = 4,
  KORIdentSharpPoint = 5,
  KORIdentSurfacicPoint = 7,
  KORIdentFreePoint = 8,
  KORIdentFreeEdge = 9,
  KORIdentPlaneFace = 10,
  KORIdentIsoFace = 11
};

// The table of the objects a body representation shows, in the order they were added, each with its
// identificator type. An index without type is the position in the whole table (the sub-element number
// of the element added with it); a typed index the position among the entries of that type. The table
// holds a reference to each object.
class KORBodyIdentificators
{
public:
  KORBodyIdentificators() = default;
  KORBodyIdentificators(const KORBodyIdentificators&) = delete;
  KORBodyIdentificators& operator=(const KORBodyIdentificators&) = delete;
  ~KORBodyIdentificators();

  // A null object adds nothing.
  void AddIdent(int iType, KORBaseUnknown* iObject);
  void Empty();

  int GetCount() const { return static_cast<int>(_entries.size()); }
  int GetCount(int iType) const;
  // -1 when the object is not in the table (with that type).
  int GetIndex(int iType, const KORBaseUnknown* iObject) const;
  int GetIndex(const KORBaseUnknown* iObject) const;
  // Null out of range.
  KORBaseUnknown* GetIdent(int iIndex) const;
  KORBaseUnknown* GetIdent(int iType, int iIndex) const;
  int GetType(int iIndex) const;

private:
  struct Entry
  {
    int type;
    KORBaseUnknown* object;
  };
  std::vector<Entry> _entries;
};

#endif
