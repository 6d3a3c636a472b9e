#ifndef KORMRUManager_h
#define KORMRUManager_h

#include "KORUnicodeString.h"

#include <vector>

// The recently used files, most recent first, each once, at most GetMaxCount of them.
class KORMRUManager
{
public:
  // The current frame's (null without a frame).
  static KORMRUManager* GetMRUManager();
  // An empty path is ignored.
  void SetMRU(const KORUnicodeString& iPath);
  const std::vector<KORUnicodeString>& GetEntries() const { return _entries; }
  static int GetMaxCount() { return 10; }

private:
  std::vector<KORUnicodeString> _entries;
};

#endif
