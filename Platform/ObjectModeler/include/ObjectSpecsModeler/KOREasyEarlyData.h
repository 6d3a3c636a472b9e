#ifndef KOREasyEarlyData_h
#define KOREasyEarlyData_h

#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORISpecObject_var.h"
#include "KORUnicodeString.h"

#include <cstddef>
#include <vector>

class KOREarlySpecAttr;
class KOREarlySpecDescription;

// The values of an early-data feature. The base holds the integer, real, string, boolean and external
// object lists (empty unless a subclass fills them); a subclass adds the octet, referenced-object and
// component lists it describes, through the virtual get, set and allocate operations below (the base
// answers none). A set operation takes ownership of what it is given.
class KOREasyEarlyData
{
public:
  KOREasyEarlyData();
  KOREasyEarlyData(const KOREasyEarlyData& iOther);
  KOREasyEarlyData& operator=(const KOREasyEarlyData&) = delete;
  virtual ~KOREasyEarlyData();

  // Copy modes: 0 a deep copy, 1 shares the components, others per subclass.
  virtual KOREasyEarlyData* Copy(KOREarlySpecAttr* iSpec, const char* iAttribute, int iMode) const = 0;
  virtual const char* GetName() const = 0;
  virtual int GetSizeInBytes() const;
  virtual void StoreValueDescriptions(const char* iAttribute, KOREarlySpecDescription& ioDescription) = 0;

  virtual unsigned char* GetOctets(int& oCount) const;
  virtual void SetOctets(unsigned char* iOctets, int iCount);
  virtual void AllocateOctets(int iCount);
  virtual KORListValKORISpecObject_var* GetSpecObjects() const;
  virtual void SetSpecObjects(KORListValKORISpecObject_var* iList);
  virtual void AllocateSpecObjects(int iCount);
  virtual KORListValKORISpecObject_var* GetComponents() const;
  virtual void SetComponents(KORListValKORISpecObject_var* iList);
  virtual void AllocateComponents(int iCount);
  virtual int OctetAsList() const { return 0; }
  virtual int ComponentAsList() const { return 0; }
  // 0 for values that live in memory only: the document's file leaves them out.
  virtual int IsPersistent() const { return 1; }

  // The integer and external-object lists the base holds (external entries may be null).
  std::vector<long>& GetIntegers() const { return _integers; }
  KORListValKORBaseUnknown_var& GetExternals() const { return _externals; }

  // The memory an object of iSize bytes costs (its size rounded up to 4).
  static int RealMemCost(size_t iSize);
  // Copies of the lists that a copy of the feature holds: new lists with the same handles.
  KORListValKORBaseUnknown_var* CopyExternals(KOREarlySpecAttr* iSpec) const;
  static KORListValKORISpecObject_var* CopySpecObjects(const KORListValKORISpecObject_var* iList, const char* iAttribute);
  static KORListValKORISpecObject_var* CopyComponents(const KORListValKORISpecObject_var* iList);

protected:
  // Held inline, the lists read most first: a reader reaches the values from the data itself, not
  // through list objects of their own (empty lists allocate nothing).
  mutable std::vector<long> _integers;
  mutable KORListValKORBaseUnknown_var _externals;
  mutable std::vector<double> _reals;
  mutable std::vector<KORUnicodeString> _strings;
  mutable std::vector<int> _booleans;
};

#endif
