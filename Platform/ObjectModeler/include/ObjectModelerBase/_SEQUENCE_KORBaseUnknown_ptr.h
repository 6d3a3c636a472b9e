#ifndef _SEQUENCE_KORBaseUnknown_ptr_h
#define _SEQUENCE_KORBaseUnknown_ptr_h

#include <vector>

class KORBaseUnknown;

// A sequence of object pointers, indexed from 0; it holds no reference on them.
class _SEQUENCE_KORBaseUnknown_ptr
{
public:
  unsigned long length() const { return static_cast<unsigned long>(_objects.size()); }
  KORBaseUnknown*& operator[](unsigned long iIndex) { return _objects[iIndex]; }
  KORBaseUnknown* operator[](unsigned long iIndex) const { return _objects[iIndex]; }
  void Append(KORBaseUnknown* iObject) { _objects.push_back(iObject); }

private:
  std::vector<KORBaseUnknown*> _objects;
};

#endif
