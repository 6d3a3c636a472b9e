#ifndef KORFMDirectory_h
#define KORFMDirectory_h

#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

// Lists what a folder browser shows under a folder: the full paths of its subfolders (by name), the
// drives for an empty or blank folder, and an address starting with "http://" as it is.
class KORFMDirectory
{
public:
  explicit KORFMDirectory(KORUnicodeString iDirectory);

  // Fills the list anew.
  void BuildDirList();
  const KORListValKORUnicodeString& GetDirList() const { return _list; }
  const KORUnicodeString& GetDirectory() const { return _directory; }

  // Set once the file services were first used.
  static unsigned char LibServicesOpened;

private:
  void ListSubdirectories();
  void ListDrives();

  KORUnicodeString _directory;
  KORListValKORUnicodeString _list;
};

#endif
