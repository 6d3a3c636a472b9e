#ifndef KORStorageManager_h
#define KORStorageManager_h

#include "_SEQUENCE_octet.h"

#include <string>
#include <vector>

class KORDocument;
class KORFeatureDocument;
class KORStorageData;

// What a document file holds before it is read: the types of its documents, the document to read it
// into, and the storages asked for. Managers are kept by path until removed.
class KORStorageManager
{
public:
  KORStorageManager(const KORStorageManager&) = delete;
  KORStorageManager& operator=(const KORStorageManager&) = delete;

  // The manager of the path, made when there is none.
  static KORStorageManager* CreateStorageManager(const char* iPath);
  // The manager of the path, null when none.
  static KORStorageManager* GetStorageManager(const char* iPath, int iUnused);
  // Ends a manager made by CreateStorageManager.
  static void RemoveStorageManager(KORStorageManager* iManager);

  const std::string& GetPath() const { return _path; }
  // The types of the documents in the file: none for a file without a document (missing, a
  // directory, empty, another kind of file, a later version).
  std::vector<std::string> GetListIdUnderlyingDoc() const;
  // The document to read the file into, new and empty, loaded in the current session under the path;
  // none without a session or a document in the file.
  std::vector<KORDocument*> ProvideDocToLoad() const;
  void AddStorageToLoad(const char* iName);
  const std::vector<std::string>& GetStoragesToLoad() const { return _storagesToLoad; }
  void ResetStoragesToLoad() { _storagesToLoad.clear(); }
  // The document of the file at the path read apart from the session (to look at its property sets or
  // storages), new and referenced by the caller; null for anything but a readable document file.
  static KORFeatureDocument* ReadDocumentApart(const char* iPath);
  // The storages of the file's document as a tree (KORStorageData::CreateRoot), new and referenced by
  // the caller; null for a file without a readable document. Reads the file, not the session.
  KORStorageData* GetRootStorageData() const;

private:
  explicit KORStorageManager(const char* iPath) : _path(iPath ? iPath : "") {}
  ~KORStorageManager() = default;

  std::string _path;
  std::vector<std::string> _storagesToLoad;
};

// The UUID of the document in the file: 0 with it, 1 when the file holds no readable document.
int GetRootContainerUUIDFromPath(const char* iPath, _SEQUENCE_octet& oUuid);

#endif
