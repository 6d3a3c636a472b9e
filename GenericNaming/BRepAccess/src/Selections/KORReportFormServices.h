#ifndef KORReportFormServices_h
#define KORReportFormServices_h

#include "KORIContainer.h"
#include "KORISpecAttrAccess.h"
#include "KORISpecObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORNamingEtiquette.h"

#include <string>

// The pieces the selections share to read and write their naming-reference and feature forms.

// The reference as an etiquette; the input error when it is null or no etiquette.
const KORNamingEtiquette* KORReportEtiquetteOf(const KORNamingReference* iReference);
// The name of the etiquette's atom; the input error when it has none.
std::string KORReportAtomOf(const KORNamingEtiquette& iEtiquette);
// The attribute key of the feature; the input error when the feature has no such attribute.
KORISpecAttrKey_var KORReportAttrKeyOf(const KORISpecAttrAccess_var& iFeature, const char* iName);
// The feature held by the attribute at iIndex; the input error when there is none.
KORISpecObject_var KORReportAttrFeatureOf(const KORISpecAttrAccess_var& iFeature, const KORISpecAttrKey_var& iKey,
                                          int iIndex);
// The start-up iType of the selections' catalog in the container, loading the catalog when needed;
// null when it cannot be found.
KORISpecObject_var KORReportFindBrpStartUp(const char* iType, KORIContainer_var& ioContainer);
// A new list with the same cells.
KORListValKORBaseUnknown_var* KORReportCopyCells(const KORListValKORBaseUnknown_var& iCells);

#endif
