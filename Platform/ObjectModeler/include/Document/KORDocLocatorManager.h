#ifndef KORDocLocatorManager_h
#define KORDocLocatorManager_h

#include "KORBaseUnknown_var.h"

#include <vector>

class KORListValKORBaseUnknown_var;
class KORRawCollint;
class KORUnicodeString;

// Finds the documents that links point to by trying its locator strategies (objects answering
// KORIDocLocator), the active ones, in its order. Positions count from 1. One manager for the
// process, made by the session's owner; none before.
class KORDocLocatorManager
{
public:
  static KORDocLocatorManager* GetDocLocatorManager();
  static KORDocLocatorManager* CreateDocLocatorManager();
  static void DeleteDocLocatorManager();

  // Appends a strategy (a reference is kept). 0, or -1 for a null one.
  int AddLocator(KORBaseUnknown* iLocator, int iActive);
  // The strategies and their activation flags (1 active, 0 not), in order. 0.
  int GetResolutionLocators(KORListValKORBaseUnknown_var& oLocators, KORRawCollint& oActive) const;
  // 1 when the strategy at the position can be configured by the user (it, or an extension of its
  // late type, answers KORVAConfigureDocLocator), else 0.
  int IsConfigurable(int iPosition) const;
  // Configures the strategy at the position at once: 0, or -1 when it cannot be.
  int Configure(int iPosition);
  // Puts the strategy at position iOrder[i] in place i with the flag iActive[i]. The order must name
  // every position once and the flags be 0 or 1; otherwise -1 and nothing changes. 0 when done.
  int ChangeLocators(const KORRawCollint& iOrder, const KORRawCollint& iActive);
  // The file of the document a link names: the answer of the first active strategy, in order, that
  // finds one (S_OK); E_FAIL when none does.
  HRESULT LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const;

private:
  struct Entry
  {
    KORBaseUnknown_var locator;
    int active;
  };
  KORBaseUnknown* ConfigurationOf(int iPosition) const;

  std::vector<Entry> _entries;
};

#endif
