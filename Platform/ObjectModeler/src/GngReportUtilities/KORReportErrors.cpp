#include "KORReportErrors.h"

const char* const nlsReportConnexityError = "nlsReportConnexityError";
const char* const nlsGenericNamingErrorCatalog = "nlsGenericNamingErrorCatalog";

KORImplementClass(KORReportInputError, Implementation, KORInputError, ObjectModeler)
KORImplementClass(KORReportInternalError, Implementation, KORInternalError, ObjectModeler)
KORImplementClass(KORReportGNGraphError, Implementation, KORInternalError, ObjectModeler)
KORImplementClass(KORReportConnexityError, Implementation, KORError, ObjectModeler)
