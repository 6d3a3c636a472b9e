#ifndef KORDirectory_h
#define KORDirectory_h

class KORUnicodeString;

// An enumeration of the entries of a folder ("." and ".." left out), opened by KOROpenDirectory and
// ended by KORCloseDirectory.
class KORDirectory;

// 0 with a new enumeration, -1 with null when the folder cannot be opened.
int KOROpenDirectory(const char* iPath, KORDirectory*& oDirectory);
// 0 with the next entry's name, 1 at the end, -1 on an error or a null enumeration.
int KORReadDirectory(KORDirectory* iDirectory, KORUnicodeString& oName);
// Ends an enumeration (null is accepted): 0, or -1 when the system reported an error.
int KORCloseDirectory(KORDirectory* iDirectory);

#endif
