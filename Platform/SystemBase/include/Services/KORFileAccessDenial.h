#ifndef KORFileAccessDenial_h
#define KORFileAccessDenial_h

#include <string>

// While it lives, KORFileAccess refuses the given modes (4 read, 2 write, 1 search) on one path, as
// the system would for a file of other rights: tests run as a user whom modes deny nothing. Paths
// are compared in absolute, lexically normal form; denials of several objects add up.
class KORFileAccessDenial
{
public:
  KORFileAccessDenial(const char* iPath, int iModes);
  ~KORFileAccessDenial();
  KORFileAccessDenial(const KORFileAccessDenial&) = delete;
  KORFileAccessDenial& operator=(const KORFileAccessDenial&) = delete;

private:
  std::string _path;
  int _modes;
};

#endif
