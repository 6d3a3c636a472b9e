#ifndef KORTOVJournalTools_h
#define KORTOVJournalTools_h

#include <string>

class KORBaseUnknown;
class KORGeometry;
class KORITOVObject;
class KORListPtrKORGeometry;
class KORTOVOutput;

namespace KORTOVJournalTools
{
// The object behind an interface (the object itself when it serves no other).
const KORBaseUnknown* IdentityOf(const KORBaseUnknown* iObject);
// The class name of the object behind the interface.
const char* ClassNameOf(const KORBaseUnknown* iObject);
// The class name without a leading "KOR" (kept when the name has no more than three characters).
std::string ShortClassNameOf(const KORBaseUnknown* iObject);
// A body of the topology (an object of kind "KORBody").
bool IsBody(const KORBaseUnknown* iObject);
// The object as a geometry, or as a modeler object; null for a body, which the log book and the
// labels treat as an object of their own.
const KORGeometry* AsGeometry(const KORBaseUnknown* iObject);
KORITOVObject* AsModelerObject(const KORBaseUnknown* iObject);
// Takes a reference on every non-null object of the list, or releases them.
void AddRefAll(const KORListPtrKORGeometry& iObjects);
void ReleaseAll(const KORListPtrKORGeometry& iObjects);
// "[", the objects as "Class tag" (or "?"), separated by ", ", "]".
std::string TagForm(const KORListPtrKORGeometry& iObjects);
} // namespace KORTOVJournalTools

// The call stack of the journal traces: a line feed and two spaces before each frame, a line feed
// at the end.
void KORTOVJournalPrintCallStack(KORTOVOutput& oOutput);

#endif
