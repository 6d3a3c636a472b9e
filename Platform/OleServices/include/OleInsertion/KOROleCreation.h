#ifndef KOROleCreation_h
#define KOROleCreation_h

#include "KORIContainer.h"
#include "KORISpecObject.h"
#include "KORUnicodeString.h"
#include "KOROleTypes.h"

class KORFeature;
class KOROleScriptedObject;

// The creation of embedded-object sites: features of type "KOROleSite" made outside any document
// (KORIOleInsertion adds them), with the site attributes declared ("XPos", "YPos", "Width", "Height",
// "ZoomFactor" doubles, "IconicRepresentation" an octet set to the display-as-icon choice,
// "KORInsertedObject" a feature link) and a KOROleInsertedObject on the OLE object that the current
// KOROleUIScript was given for the next creation. Without one (or without a script) the creation fails:
// a null handle. Each call is recorded in the script.
KORISpecObject_var KORCreateOleEmbeddedObject(const CLSID& iClsid, const KORIContainer_var& iContainer, int iIcon,
                                              const KORUnicodeString& iName);
KORISpecObject_var KORCreateOleEmbeddedObject(const wchar_t* iFile, const KORIContainer_var& iContainer, int iIcon,
                                              const KORUnicodeString& iName);
KORISpecObject_var KORCreateOleLinkedObject(const wchar_t* iFile, const KORIContainer_var& iContainer, int iIcon,
                                            const KORUnicodeString& iName, int iUnused);

// Declares the site attributes on a feature (those it has already are kept).
void KORDeclareOleSiteAttributes(KORFeature* iFeature);

// The host's own document classes and their file extensions: never offered as new objects, and the
// first six refused as files to insert.
struct CClassFactory
{
  static const CLSID sClassId[8];
  static const wchar_t* const sExtension[8];
};

#endif
