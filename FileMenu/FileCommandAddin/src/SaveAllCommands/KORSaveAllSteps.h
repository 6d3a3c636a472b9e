#ifndef KORSaveAllSteps_h
#define KORSaveAllSteps_h

#include "KORSysTypes.h"

class KORListPtrKORDocument;
class KORListPtrKORSaveDocEntry;
class KORSaveReport;

// The steps that the Save All and Save All As commands share. Each save starts with no error pending
// and files what it left in the report.

// Whether the session can tell what a save left (a session with its save/load-error interface).
bool KORSaveAllCanReport();
// Saves each document of the list in its file, in order.
void KORSaveAllSimpleList(const KORListPtrKORDocument& iDocuments, KORSaveReport& ioReport);
// An entry saved in its own type takes its new name before anything is saved, and the documents
// pointing at it follow. An entry whose new name is another document's of the session is filed as an
// error and left unsaved (E_FAIL).
HRESULT KORSaveAllRenameBeforeSave(const KORListPtrKORSaveDocEntry& iEntries, KORSaveReport& ioReport);
// Saves the entries to save (Save or Auto Save), in order, under their new name when they have one,
// else under their storage name, in their format.
void KORSaveAllEntries(const KORListPtrKORSaveDocEntry& iEntries, KORSaveReport& ioReport);
// The windows of the saved documents take their names; the names join the recent files.
void KORSaveAllRefreshAfterSave();
// Deletes the entries and the list; null afterwards.
void KORSaveAllDeleteEntries(KORListPtrKORSaveDocEntry*& ioEntries);

#endif
