#ifndef KORFileMenuNames_h
#define KORFileMenuNames_h

class KORUnicodeString;

// The File menu's functions on file names. "\" and "/" both separate folders; names of any length.

// Splits a path into its folder (ending in its separator) and its base name without what follows
// its last "."; both outputs are emptied first.
void ExploseUnicodeName(KORUnicodeString& iPath, KORUnicodeString& oName, KORUnicodeString& oDirectory);
// The folder joined with name + "." + extension.
void ImploseUnicodeName(KORUnicodeString& iExtension, KORUnicodeString& iName, KORUnicodeString& iDirectory,
                        KORUnicodeString& oPath);
// 1 when the file exists; a name holding "ISTO:" (a storage address) is 1 and one starting with
// "http://" is 0, both without asking the file system. Traces "==> ExistUnicodeName".
short ExistUnicodeName(KORUnicodeString& iPath);
// One past the start of the last occurrence of the pattern, 0 when there is none (or it is empty).
int FindLastPosition(KORUnicodeString& iText, const KORUnicodeString& iPattern);
// Removes one trailing separator; a lone separator (the root) stays.
void GetOnlyPath(KORUnicodeString& ioPath);
// The path up to and including its last separator; without one the output is left as it was.
void GetPath(KORUnicodeString& iPath, KORUnicodeString& oDirectory);
// The folder of the first path (GetPath, empty when none) followed by the file name of the second.
void ReplaceName(KORUnicodeString& iPath, KORUnicodeString& iOtherPath, KORUnicodeString& oResult);

#endif
