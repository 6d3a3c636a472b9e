#ifndef KORSession_h
#define KORSession_h

#include "KORBaseUnknown_var.h"

#include <memory>
#include <string>
#include <vector>

class KORDocument;
class KORISaveLoadError;
class KORSessionErrors;

// The session of the host: there is none until one is made (Create_Session) and the current one ends
// with its Delete_Session. It records the temporary geometry factory that a library hands it, holds
// the loaded documents (one reference each) and what the last save or read of a document left: the
// save-failure flag and the pending error.
class KORSession
{
public:
  KORSession(const KORSession&) = delete;
  KORSession& operator=(const KORSession&) = delete;

  // The current session, null when none.
  static KORSession* GetPtrSession();
  // Makes the current session (the one there is, when there is one already).
  static KORSession* Create_Session(const char* iName);
  // Ends the current session and what it holds.
  static void Delete_Session();
  // Ends the current session when it has that name (any name for null): 0 when it ended, 1 when there
  // was none of that name. With iKeepDocuments the documents survive it (each keeps the session's
  // reference, which the caller then owns).
  static int Delete_Session(const char* iName, int iUnused, int iKeepDocuments);

  const std::string& GetName() const { return _name; }
  // Keeps one reference on the factory until the session ends; a later factory replaces it.
  void SetTemporaryFactory(KORBaseUnknown* iFactory) { _temporaryFactory = iFactory; }
  KORBaseUnknown* GetTemporaryFactory() const { return _temporaryFactory; }

  // The loaded documents, in the order they were loaded.
  const std::vector<KORDocument*>& ListDocuments() const { return _documents; }
  // Takes one reference; 0 (nothing done) for null or a document already loaded.
  int AddDocument(KORDocument* iDocument);
  // Drops the session's reference; 0 when the document was not loaded.
  int RemoveDocument(KORDocument* iDocument);
  // The loaded document with that storage name, null when none.
  KORDocument* FindDocument(const char* iStorageName) const;
  // The loaded documents that the document links to, directly or through others, nearest first, each
  // once and never the document itself.
  std::vector<KORDocument*> GetListOfPointedDocument(const KORDocument* iDocument) const;

  // Set by the persistence layer when a document failed to save or read.
  unsigned char GetErrorFlag() const { return _errorFlag; }
  void SetErrorFlag(unsigned char iFlag) { _errorFlag = iFlag; }
  // The pending error of the last save or read (the session's, not referenced).
  KORISaveLoadError* GetSaveLoadError() const;

  // What the last copy put on the clipboard (a clipboard element), one reference held until the next
  // copy or the session's end; null when nothing was copied.
  KORBaseUnknown* GetClipboard() const { return _clipboard; }
  void SetClipboard(KORBaseUnknown* iObject) { _clipboard = iObject; }

  // Links that a read document names and that lead to no file; the opening command shows and clears them.
  std::vector<std::string>& GetBrokenLinks() { return _brokenLinks; }

private:
  explicit KORSession(const char* iName);
  ~KORSession();

  std::string _name;
  KORBaseUnknown_var _temporaryFactory;
  KORBaseUnknown_var _clipboard;
  std::vector<KORDocument*> _documents;
  std::vector<std::string> _brokenLinks;
  unsigned char _errorFlag = 0;
  KORSessionErrors* _errors;
};

#endif
