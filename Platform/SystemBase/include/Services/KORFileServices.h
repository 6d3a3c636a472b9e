#ifndef KORFileServices_h
#define KORFileServices_h

class KORUnicodeString;
class KORListValKORUnicodeString;

// What KORGetFileInfo tells of an entry; mode holds the system's type and permission bits.
struct KORFileInfo
{
  unsigned int mode = 0;
  long long size = 0;
  long long modified = 0;
};

// Type bits of KORFileInfo::mode.
constexpr unsigned int KORFileInfoDirectory = 0x4000;
constexpr unsigned int KORFileInfoRegular = 0x8000;

// 0 with the information of an existing entry (a link is followed), -1 when there is none.
int KORGetFileInfo(const char* iPath, KORFileInfo& oInfo);
// Removes a file (not a folder): 0, or -1 when it could not be removed.
int KORDeleteFile(const char* iPath);
// The roots in which files are found; on this system one, "/". 0, or -1 with nothing appended.
int KORGetDrivesList(KORListValKORUnicodeString& oDrives);

// The folder part of a path (up to and including its last "\" or "/", empty when none) and its file
// name (the rest). Both outputs are replaced.
void KORSplitPath(const KORUnicodeString& iPath, KORUnicodeString& oDirectory, KORUnicodeString& oName);
// The folder and the name joined by the separator the folder uses ("/" when it holds none); a folder
// already ending in a separator, or an empty one, adds none.
void KORMakePath(const KORUnicodeString& iDirectory, const KORUnicodeString& iName, KORUnicodeString& oPath);

#endif
