#ifndef KORTOVDiagnosticNames_h
#define KORTOVDiagnosticNames_h

#include <string>

class KORTOVObject;

// The class name of an object bound to its interface, or null for a null or unbound object.
const char* KORTOVBoundClassName(const KORTOVObject* iObject);

// The text without a leading "KOR" (diagnostic lines print class names so).
const char* KORTOVWithoutKOR(const char* iText);

// "<class name> <tag> " of a bound object, without a leading "KOR"; empty for an unbound object.
std::string KORTOVObjectLabel(const KORTOVObject* iObject);

#endif
