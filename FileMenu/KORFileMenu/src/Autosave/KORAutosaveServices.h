#ifndef KORAutosaveServices_h
#define KORAutosaveServices_h

class KORDocument;
class KORIBackup;

// The KORIBackup of the session or of a document (by its type), one reference; null when none.
KORIBackup* KORAutosaveSessionBackup();
KORIBackup* KORAutosaveDocumentBackup(KORDocument* iDocument);
// A line on the roll trace when there is one.
void KORAutosaveTrace(const char* iFormat, const char* iText = "");

#endif
