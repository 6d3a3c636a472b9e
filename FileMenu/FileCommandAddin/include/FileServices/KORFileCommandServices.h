#ifndef KORFileCommandServices_h
#define KORFileCommandServices_h

#include "KORSysTypes.h"

class KORDocument;
class KORListPtrKORDocument;
class KORListValKORUnicodeString;
class KORSaveLoadError;
class KORSaveReport;
class KORUnicodeString;

// What the file commands check and do when a document is saved under a new name. Problems go to the
// report as save/load errors of the catalog "KORFileServices" (type 2 an error, 3 a warning).

// Checks a Save As target: an unwritable folder ("ERR_0001", nothing else checked), the document's own
// file or an existing one ("ERR_0003"), a document of the session ("ERR_0004"), an existing file over
// a read-only document ("ERR_0005"). A target whose extension is none of the offered formats gets
// "." and the format appended. 0; E_UNEXPECTED for a null document or report, an empty target or one
// without a file name.
HRESULT CheckSaveAsPath(KORDocument* iDocument, KORUnicodeString& ioTarget, const KORUnicodeString& iFormat,
                        const KORListValKORUnicodeString& iFormats, KORSaveReport* iReport);
// Fills the save list (the document, then those it pulls in that need saving) and warns of what the
// save touches beyond the document ("ERR_0006" to "ERR_0011"). 0, or E_FAIL for a null argument.
HRESULT AnalyseSaveAsImpact(KORDocument* iDocument, const KORUnicodeString& iTarget,
                            KORListPtrKORDocument*& ioSaveList, KORSaveReport* iReport);
// Saves the save list from its last document to its first, the document under the target (in place
// when the target is its own file). Failures are filed in the report; a document that could not be
// saved under the target keeps its name and the documents pointing at it keep pointing at that name.
// 0, or E_FAIL for a null argument or an empty target.
HRESULT SaveDocumentsAs(KORDocument* iDocument, const KORUnicodeString& iTarget, KORListPtrKORDocument* iSaveList,
                        KORSaveReport* iReport);
// Appends the format to the list when an export manager "<document type>_<format>" is registered.
// 0, or E_FAIL for a null document.
HRESULT ListExportFormats(const KORUnicodeString& iFormat, KORListValKORUnicodeString& oFormats,
                          KORDocument* iDocument);
// Clears the session's pending save/load error and its save-failure flag. 0, or E_FAIL without a
// session or its error interface.
HRESULT ResetSaveErrors();
// Files what the last save left in the session (its pending error, or a failure it flagged without
// one, named after iName) in the report; 1 when something was filed.
int FileSaveErrors(KORSaveReport* iReport, const KORUnicodeString& iName);
// The same after a write that answered iWritten: a failed write is filed even when no session
// flagged it.
int FileSaveErrors(KORSaveReport* iReport, const KORUnicodeString& iName, HRESULT iWritten);
// A new error telling that the save of the file failed, for a failure that left no reason.
KORSaveLoadError* MakeSaveFailure(const KORUnicodeString& iName);
// A new save/load error of the catalog "KORFileServices" with one parameter and its type.
KORSaveLoadError* MakeFileServicesError(unsigned int iId, const char* iKey, const KORUnicodeString& iParameter,
                                        int iType);

#endif
